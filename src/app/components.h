#pragma once

namespace kb {

class Registry;

void addAppComponents(Registry& registry);

}  // namespace kb
