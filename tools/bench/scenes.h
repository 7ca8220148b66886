#pragma once

namespace kb {

class Summary;

// Each adds the scenes of one file, and their rows of the table.
void addMemoryScenes(Summary& summary);
void addStartScenes(Summary& summary);
void addCrowdScenes(Summary& summary);
void addBareCrowdScenes();  ///< The yardstick of the lawn, without rows of its own.
void addDamageScenes(Summary& summary);

}  // namespace kb
