/*
 * Ties the display, the draw list and the interface together into pictures. `update` moves effects
 * on, while `draw` and `screenshot` both render the world through the main camera and then the
 * interface over it. They differ only in whether the result is presented or read back. What
 * drawing needs is made with the first picture, and again after a resize.
 */
#include "platform/graphics/graphics.h"

#include "platform/engine.h"
#include "platform/graphics/canvas_painter.h"
#include "platform/graphics/display.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/font.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/tile_map.h"
#include "platform/graphics/view.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui.h"

namespace kb {

/// All that is needed only when something is really drawn.
struct Graphics::Studio {
    QuadCanvas canvas;
    Font font;

    explicit Studio(SDL_Renderer* renderer) : canvas(renderer) {}
};

Graphics::Graphics(Engine& engine)
    : engine_(engine),
      display_(std::make_unique<Display>(engine.options)),
      drawList_(std::make_unique<DrawList>(engine.options.seed)) {}

Graphics::~Graphics() = default;

Int2 Graphics::screenSize() const {
    return display_->size();
}

void Graphics::resize(Int2 size) {
    studio_.reset();  // Its textures belong to a renderer that may go.
    display_->resize(size);
}

Ref<Camera> Graphics::mainCamera() const {
    return drawList_->mainCamera();
}

void Graphics::update() {
    drawList_->advance(engine_.clock);
}

void Graphics::draw() {
    render();
    display_->present();
}

TexturePtr Graphics::screenshot() {
    // Reads without presenting, since the drawn pixels need not survive a present.
    render();
    return display_->readPixels();
}

int Graphics::drawCalls() const {
    return drawCalls_;
}

int Graphics::particleCount() const {
    return drawList_->particleCount();
}

void Graphics::render() {
    if (!studio_) {
        studio_ = std::make_unique<Studio>(display_->renderer());
        if (!studio_->font.found()) engine_.log.warning("no font found, so no text is shown: install fonts-quicksand");
    }
    auto& [canvas, font] = *studio_;
    const Vec2 screen = screenSize();
    canvas.begin(screen);
    const Camera* camera = drawList_->mainCamera();
    if (camera) {
        // The shake is added to the eye alone, so the camera's object and its conversions between
        // screen and world are unaffected.
        const Vec2 eye = camera->object().drawnPosition() + camera->shakeOffset();
        // The eye lands in the middle of the screen. The last value is pixels per unit: a camera
        // of size 9 on 1920 by 1080 shows 18 units in 1080 pixels, so 60.
        drawList_->draw({canvas, font, eye, screen / 2.F, 1 / camera->unitsPerPixel()});
    }
    shownTexts_.clear();
    CanvasPainter painter(canvas, font, &shownTexts_);
    engine_.ui().draw(painter);
    // Without a camera the world is left out, but the interface is still drawn, over black.
    drawCalls_ = canvas.finish(camera ? camera->background : Color{0, 0, 0, 1});
}

void addGraphicsComponents(Registry& registry) {
    registry.add<Camera>("Camera").add<SpriteRenderer>("SpriteRenderer").add<LineRenderer>("LineRenderer");
    registry.add<TrailRenderer>("TrailRenderer").add<TextRenderer>("TextRenderer");
    registry.add<ParticleSystem>("ParticleSystem").add<TileMap>("TileMap").add<TileBackWall>("TileBackWall");
}

}  // namespace kb
