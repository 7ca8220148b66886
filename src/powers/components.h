#pragma once

namespace kb {

class Registry;

void addPowerComponents(Registry& registry);

}  // namespace kb
