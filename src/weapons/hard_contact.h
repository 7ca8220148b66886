#pragma once

#include <algorithm>

#include "platform/physics/contact.h"

namespace kb {

/// Whether any of the contact's points, and not just the first, took more than that impulse.
inline bool anyPointAbove(const Contact& contact, float impulse) {
    return std::ranges::any_of(contact.points, [&](const auto& point) { return point.impulse > impulse; });
}

}  // namespace kb
