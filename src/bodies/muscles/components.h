#pragma once

namespace kb {

class Registry;

void addMuscleComponents(Registry& registry);

}  // namespace kb
