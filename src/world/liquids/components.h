#pragma once

namespace kb {

class Registry;

void addLiquidComponents(Registry& registry);

}  // namespace kb
