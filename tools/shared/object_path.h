#pragma once

#include "platform/scene/object.h"

namespace kb {

/// The names from the top of the scene down to the object.
inline std::string pathOf(const Object& object) {
    return object.parent() ? pathOf(*object.parent()) + '/' + object.name : object.name;
}

}  // namespace kb
