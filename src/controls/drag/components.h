#pragma once

namespace kb {

class Registry;

void addDragComponents(Registry& registry);

}  // namespace kb
