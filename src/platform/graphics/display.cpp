/*
 * Starts SDL and gives out one renderer, drawing to a visible window, a hidden one or a surface in
 * memory. With a window wanted, the constructor opens it at once or throws. Otherwise nothing is
 * opened until `renderer` is first called, which tries the hidden window and falls back to the
 * surface. Pictures read back have the size that `size` reports, whichever of the three they were
 * drawn on.
 */
#include "platform/graphics/display.h"

#include <SDL.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

/// SDL talks to the desktop through D-Bus, and never shuts it down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
#endif

#include "platform/engine.h"

namespace kb {
namespace {

constexpr const char* title = "Knockabout";
constexpr const char* driverHint = "SDL_VIDEODRIVER";
constexpr Int2 smallestWindow{480, 270};
/// The software renderer does not filter, so it draws this much larger and the result is averaged.
constexpr int supersampling = 2;

/// Graphics drivers never free what they set up at their start, and leave no name to excuse them by once unloaded.
#ifdef __SANITIZE_ADDRESS__
using DriverStart = __lsan::ScopedDisabler;
#else
struct DriverStart {};
#endif

// Call it straight after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// Drivers put off part of their start until something is drawn.
void warmUp(SDL_Renderer* renderer) {
    // Drawing is only queued until the flush, which makes the driver do its work while the
    // caller's `DriverStart` is still in scope.
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderFlush(renderer);
}

/// Left to itself on a desktop without a display, SDL settles for a driver that shows nothing.
const char* visibleDrivers() {
    // Null leaves the choice to SDL. On Linux the list names real displays only, so that starting
    // fails where there is none, and the caller can report it.
    if (std::string_view(SDL_GetPlatform()) != "Linux") return nullptr;
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

}  // namespace

// A failed start is kept as zero, which makes `started` false and leaves the destructor nothing to
// close.
Display::Subsystem::Subsystem(std::uint32_t flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}

Display::Subsystem::~Subsystem() {
    SDL_QuitSubSystem(flags_);
}

Display::Display(const EngineOptions& options)
    : size_(glm::max(options.size, 1)),
      shown_(options.window),
      window_(nullptr, SDL_DestroyWindow),
      surface_(nullptr, SDL_FreeSurface),
      renderer_(nullptr, SDL_DestroyRenderer) {
    // Must come before the events start, as SDL installs its signal handlers then. Without a
    // window they are left out, so an interrupt keeps its usual effect on the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown_ ? "0" : "1");
    if (!events_.emplace(SDL_INIT_EVENTS).started()) fail("cannot start SDL");
    if (shown_) openWindow(options.fullscreen);
}

// Members go in the reverse of their declaration: the renderer, then the surface and window it
// draws on, then the parts of SDL they need.
Display::~Display() = default;

bool Display::startVideo(const char* driver) {
    // At normal priority the hint gives way to an environment variable of the same name.
    if (driver) SDL_SetHintWithPriority(driverHint, driver, SDL_HINT_NORMAL);
    return video_.emplace(SDL_INIT_VIDEO).started();
}

void Display::openWindow(bool fullscreen) {
    [[maybe_unused]] const DriverStart starting;
    if (!startVideo(visibleDrivers())) fail("no display to open a window on");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const std::uint32_t flags = SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.x, size_.y, flags));
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), smallestWindow.x, smallestWindow.y);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    // Some drivers cannot wait for the screen's refresh, so a renderer without that is the second
    // choice.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) fail("cannot draw in the window");
    warmUp(renderer_.get());
}

bool Display::openHiddenWindow() {
    [[maybe_unused]] const DriverStart starting;
    if (!startVideo("offscreen")) return false;
    window_.reset(SDL_CreateWindow(title, 0, 0, size_.x, size_.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (renderer_) warmUp(renderer_.get());
    return renderer_ != nullptr;
}

void Display::openSurface() {
    const Int2 size = size_ * supersampling;
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) fail("cannot draw in memory");
    // Callers go on drawing in the coordinates of `size`; only `readPixels` has to know of the
    // larger surface.
    SDL_RenderSetScale(renderer_.get(), supersampling, supersampling);
}

Int2 Display::size() const {
    Int2 size = size_;
    // The player can resize the window, so `size_` may be out of date and SDL is asked.
    if (shown_) SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Display::resize(Int2 size) {
    size_ = glm::max(size, 1);
    if (shown_) return SDL_SetWindowSize(window_.get(), size_.x, size_.y);
    // The renderer goes before what it draws on. Pointers got from `renderer` earlier are dead
    // after this, and the next call makes a new one.
    renderer_.reset();
    surface_.reset();
    window_.reset();
}

SDL_Renderer* Display::renderer() {
    if (!renderer_ && !openHiddenWindow()) openSurface();
    return renderer_.get();
}

void Display::present() {
    SDL_RenderPresent(renderer());
}

TexturePtr Display::readPixels() {
    // Looks for the surface before `renderer` could make one, so the picture must have been drawn
    // already.
    const int factor = surface_ ? supersampling : 1;
    const Int2 drawn = size() * factor;
    std::vector<Texel> pixels(static_cast<std::size_t>(drawn.x) * drawn.y);
    const SDL_Rect all{0, 0, drawn.x, drawn.y};
    const int pitch = drawn.x * static_cast<int>(sizeof(Texel));
    if (SDL_RenderReadPixels(renderer(), &all, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch) != 0) {
        fail("cannot read the picture back");
    }

    TexturePtr picture = Texture::create(size().x, size().y);
    std::vector<Texel> row(picture->width());
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < std::ssize(row); ++x) {
            glm::ivec3 sum{0};
            for (int i = 0; i < factor * factor; ++i) {
                // SDL's rows run from the top down and the picture's from the bottom up. With a
                // factor of 2 and 4 rows drawn, y = 0 averages rows 3 and 2, and x = 1 takes
                // columns 2 and 3.
                const Texel& pixel =
                    pixels[(drawn.y - 1 - y * factor - i / factor) * drawn.x + x * factor + i % factor];
                sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
            }
            const glm::vec<3, std::uint8_t> mean = sum / (factor * factor);
            row[x] = {mean.x, mean.y, mean.z, 255};
        }
        picture->write({0, y, picture->width(), 1}, row);
    }
    return picture;
}

}  // namespace kb
