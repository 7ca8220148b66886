#pragma once

namespace kb {

class Registry;

void addTimeComponents(Registry& registry);

}  // namespace kb
