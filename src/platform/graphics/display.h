#pragma once

#include "platform/graphics/texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace kb {

struct EngineOptions;

/// Starts SDL and owns what pictures are drawn on: the window, or else a hidden stand-in that is made when first used.
class Display {
public:
    /// Throws `std::runtime_error` when a window is wanted and none can be had.
    explicit Display(const EngineOptions& options);
    ~Display();

    Int2 size() const;
    /// A stand-in is made anew, with another renderer.
    void resize(Int2 size);
    SDL_Renderer* renderer();
    void present();
    /// What has been drawn since the last `present`.
    TexturePtr readPixels();

private:
    /// Holds parts of SDL open. SDL counts the holders, so engines may come and go.
    class Subsystem {
    public:
        explicit Subsystem(std::uint32_t flags);
        Subsystem(const Subsystem&) = delete;
        ~Subsystem();

        bool started() const { return flags_ != 0; }

    private:
        std::uint32_t flags_;
    };
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void openWindow(bool fullscreen);
    bool openHiddenWindow();
    void openSurface();
    /// With that driver, unless it is null or the player has chosen one.
    bool startVideo(const char* driver);

    Int2 size_;
    bool shown_;
    std::optional<Subsystem> events_, video_;
    Owned<SDL_Window> window_;
    Owned<SDL_Surface> surface_;
    Owned<SDL_Renderer> renderer_;
};

}  // namespace kb
