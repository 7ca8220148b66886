/*
 * Declares the one call that registers the joystick components.
 */
#pragma once

namespace kb {

class Registry;

void addJoystickComponents(Registry& registry);

}  // namespace kb
