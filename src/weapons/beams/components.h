#pragma once

namespace kb {

class Registry;

void addBeamComponents(Registry& registry);

}  // namespace kb
