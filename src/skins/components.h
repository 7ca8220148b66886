#pragma once

namespace kb {

class Registry;

void addSkinComponents(Registry& registry);

}  // namespace kb
