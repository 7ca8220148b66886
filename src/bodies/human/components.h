#pragma once

namespace kb {

class Registry;

void addHumanComponents(Registry& registry);

}  // namespace kb
