#pragma once

namespace kb {

class Registry;

void addSoundComponents(Registry& registry);

}  // namespace kb
