/*
 * Declares the one call that registers the control components.
 */
#pragma once

namespace kb {

class Registry;

void addControlComponents(Registry& registry);

}  // namespace kb
