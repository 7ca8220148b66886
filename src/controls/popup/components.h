#pragma once

namespace kb {

class Registry;

void addPopupComponents(Registry& registry);

}  // namespace kb
