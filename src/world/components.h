#pragma once

namespace kb {

class Registry;

void addWorldComponents(Registry& registry);

}  // namespace kb
