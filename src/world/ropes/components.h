#pragma once

namespace kb {

class Registry;

void addRopeComponents(Registry& registry);

}  // namespace kb
