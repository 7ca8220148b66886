#pragma once

namespace kb {

class Registry;

void addWeaponComponents(Registry& registry);

}  // namespace kb
