#pragma once

#include <string>

namespace kb {

class Engine;

/// Has the system open a web address. Any other kind of link is refused, and without a window it is only logged.
void openLink(Engine& engine, const std::string& link);

}  // namespace kb
