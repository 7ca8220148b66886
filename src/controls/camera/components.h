#pragma once

namespace kb {

class Registry;

void addCameraComponents(Registry& registry);

}  // namespace kb
