#pragma once

#include "platform/graphics/painter.h"

namespace kb {

class QuadCanvas;
class Font;

/// The painter that puts the interface on the screen.
class CanvasPainter final : public Painter {
public:
    /// Notes each text that it draws in `shown`, if given.
    CanvasPainter(QuadCanvas& canvas, Font& font, std::vector<ShownText>* shown = nullptr)
        : canvas_(canvas), font_(font), shown_(shown) {}

    void image(const Sprite& sprite, const Quad& quad, Color color, float borderScale) override;
    void text(std::string_view text, const Bounds& box, const TextStyle& style) override;
    void clip(const std::optional<Bounds>& area) override;

private:
    QuadCanvas& canvas_;
    Font& font_;
    std::vector<ShownText>* shown_;
};

}  // namespace kb
