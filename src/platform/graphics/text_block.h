#pragma once

#include "platform/graphics/font.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/quad_canvas.h"

namespace kb {

/// UTF-8 text broken into lines. Its measures are in line heights.
class TextBlock {
public:
    TextBlock(Font& font, std::string_view text);

    /// Breaks the lines anew: where the text says so, and at spaces to stay within the width if it can.
    void wrap(float width);
    Vec2 size() const { return {widest_, lines_.size()}; }

    /// The quad's corner is the block's lower left, and its sides are one line height long.
    void draw(QuadCanvas& canvas, const Quad& frame, Align align, Ink ink, bool outline) const;

private:
    struct Line {
        std::size_t begin, end;
        float width;
    };

    Font& font_;
    std::u32string letters_;
    std::vector<Line> lines_;
    float widest_ = 0;
};

/// How much of the spare room lies to the left of aligned text.
float shareToTheLeft(Align align);

}  // namespace kb
