#pragma once

namespace kb {

class Registry;

/// Every component of the game and of the platform.
Registry gameComponents();

}  // namespace kb
