#pragma once

namespace kb {

class Registry;

void addImpactComponents(Registry& registry);

}  // namespace kb
