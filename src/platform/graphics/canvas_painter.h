#pragma once

#include "platform/graphics/painter.h"

namespace kb {

class QuadCanvas;
class Font;

/// The painter that puts the interface on the screen.
class CanvasPainter final : public Painter {
public:
    CanvasPainter(QuadCanvas& canvas, Font& font) : canvas_(canvas), font_(font) {}

    void image(const Sprite& sprite, const Quad& quad, Color color, float borderScale) override;
    void text(std::string_view text, const Bounds& box, const TextStyle& style) override;
    void clip(const std::optional<Bounds>& area) override;

private:
    QuadCanvas& canvas_;
    Font& font_;
};

}  // namespace kb
