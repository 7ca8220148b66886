#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace kb {

class Camera;
class Object;
struct Touch;

// The camera hangs under a parent, the rig. Panning moves the rig; a shake moves the camera within it.

/// The bounds that content gives as a list of the lowest and the highest corner. A shorter list ends the handler.
Bounds boundsOf(const std::vector<Vec2>& corners);
/// Moves the object in the world, as far as the bounds allow.
void shiftWithin(Object& object, Vec2 shift, const Bounds& bounds);
/// Moves the camera's rig within its parent as far as the bounds allow, and to depth 0.
void panRig(const Camera& camera, Vec2 shift, const Bounds& bounds);
/// Takes the increment off the camera's size, so that a positive one zooms in.
void zoomWithin(Camera& camera, float increment, float smallest, float largest);
/// The zoom increment of this frame's pinch; none unless exactly two fingers are down.
std::optional<float> pinchOf(std::span<const Touch> touches);

}  // namespace kb
