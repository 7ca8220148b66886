#pragma once

namespace kb {

class Registry;

void addSpawnComponents(Registry& registry);

}  // namespace kb
