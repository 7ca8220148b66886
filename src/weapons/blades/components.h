#pragma once

namespace kb {

class Registry;

void addBladeComponents(Registry& registry);

}  // namespace kb
