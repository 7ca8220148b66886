#pragma once

namespace kb {

class Registry;

void addAlienComponents(Registry& registry);

}  // namespace kb
