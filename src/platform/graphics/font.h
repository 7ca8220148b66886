#pragma once

#include <map>
#include <unordered_map>

#include "platform/graphics/texture.h"

namespace kb {

/// The game's typeface. Its measures are in line heights, so text is laid out alike at every size.
class Font {
public:
    struct Glyph {
        Sprite sprite;  ///< White; none for a blank.
        Bounds place;   ///< From the pen on the baseline.
    };

    Font();
    ~Font();

    /// False when no font is installed; all glyphs are blank then.
    bool found() const;
    /// From the top of a line down to its baseline.
    float ascent() const;
    /// In ems.
    float lineHeight() const { return lineHeight_; }
    float advance(char32_t letter);
    /// The letter, or its outline, fine enough for lines so many pixels high.
    const Glyph& glyph(char32_t letter, float pixels, bool outline);

private:
    struct Faces;

    Glyph rasterise(char32_t letter, int em, bool outline);

    std::unique_ptr<Faces> faces_;
    float lineHeight_ = 1;  ///< In ems.
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<int, char32_t, bool>, Glyph> glyphs_;
};

}  // namespace kb
