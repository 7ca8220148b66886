#pragma once

namespace kb {

class Registry;

void addGunComponents(Registry& registry);

}  // namespace kb
