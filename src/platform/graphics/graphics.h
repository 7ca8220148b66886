#pragma once

#include "platform/graphics/painter.h"
#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

class Display;
class DrawList;

/// The window, or a surface in memory, and all that is drawn to it.
class Graphics {
public:
    /// Throws `std::runtime_error`, with one line for the player, when a window is wanted and none can be had.
    explicit Graphics(Engine& engine);
    ~Graphics();

    /// In pixels.
    Int2 screenSize() const;
    void resize(Int2 size);
    Ref<Camera> mainCamera() const;

    /// Moves particles, trails and shakes on by the frame's time, whether or not anything is drawn.
    void update();
    /// Draws the world and then the interface; without a window, where nobody sees it.
    void draw();
    /// Draws the same now and returns the pixels.
    TexturePtr screenshot();

    int drawCalls() const;  ///< Of the last picture drawn.
    /// The interface's texts in the last picture drawn.
    const std::vector<ShownText>& shownTexts() const { return shownTexts_; }
    int particleCount() const;

    /// For cameras and renderers.
    DrawList& drawList() const { return *drawList_; }

private:
    struct Studio;

    void render();

    Engine& engine_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<DrawList> drawList_;
    std::unique_ptr<Studio> studio_;  ///< Made for the first picture.
    int drawCalls_ = 0;
    std::vector<ShownText> shownTexts_;
};

void addGraphicsComponents(Registry& registry);

}  // namespace kb
