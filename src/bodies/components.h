#pragma once

namespace kb {

class Registry;

void addBodyComponents(Registry& registry);

}  // namespace kb
