/*
 * Offers the ragdoll's registration call without including the registry's own header.
 */
#pragma once

namespace kb {

class Registry;

void addRagdollComponents(Registry& registry);

}  // namespace kb
