#pragma once

namespace kb {

class Registry;

void addEffectComponents(Registry& registry);

}  // namespace kb
