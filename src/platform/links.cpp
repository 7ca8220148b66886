#include "platform/links.h"

#include <SDL.h>

#include "platform/engine.h"

namespace kb {

void openLink(Engine& engine, const std::string& link) {
    // The system's opener would also start programs and open files.
    if (!link.starts_with("https://") && !link.starts_with("http://")) {
        return engine.log.error("\"{}\" is not a web address.", link);
    }
    engine.log.info("Opening {}", link);
    if (engine.options.window && SDL_OpenURL(link.c_str()) != 0) {
        engine.log.error("Could not open {}: {}", link, SDL_GetError());
    }
}

}  // namespace kb
