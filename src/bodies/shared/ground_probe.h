#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace kb {

/// Looks straight down for something that the character whose root carries `root` can stand on. The farthest hit
/// decides: it is the ground unless it is the character's own, be it a part or something held or worn.
std::optional<Vec2> probeGround(const Component& root, Vec2 from, float reach, LayerMask mask);

}  // namespace kb
