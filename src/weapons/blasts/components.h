#pragma once

namespace kb {

class Registry;

void addBlastComponents(Registry& registry);

}  // namespace kb
