#pragma once

namespace kb {

/// The processor time that the calling thread has used. Unlike real time, it does not run while others have the core.
double threadSeconds();

}  // namespace kb
