/*
 * Declares the one call that registers the joint tools' components.
 */
#pragma once

namespace kb {

class Registry;

void addJointToolComponents(Registry& registry);

}  // namespace kb
