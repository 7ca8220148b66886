/*
 * Decodes text to code points, breaks it into lines and lays its glyphs out on a quad. The
 * constructor fills letters_, wrap turns them into index ranges with widths, and draw walks those
 * ranges, so wrap has to come before size and draw.
 */
#include "platform/graphics/text_block.h"

#include <bit>

namespace kb {
namespace {

/// What is malformed becomes a question mark.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    letters.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i++]);
        const int length = std::countl_one(lead);
        // For the bytes C3 A9 length is 2, the mask leaves 3, and the second byte makes it E9. An
        // ASCII byte has length 0 and keeps its value.
        char32_t letter = lead & (0x7f >> length);
        int read = 1;
        // Stops before a byte that does not continue the letter, so the next letter is still read
        // from its start.
        for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
            letter = letter << 6 | (text[i++] & 0x3f);
        }
        letters += length == 0 || (length > 1 && read == length && letter <= 0x10ffff) ? letter : U'?';
    }
    return letters;
}

}  // namespace

float shareToTheLeft(Align align) {
    return align == Align::Left ? 0 : align == Align::Right ? 1 : 0.5F;
}

TextBlock::TextBlock(Font& font, std::string_view text) : font_(font), letters_(decodeUtf8(text)) {
    while (letters_.ends_with(U'\n')) letters_.pop_back();
}

void TextBlock::wrap(float width) {
    lines_.clear();
    widest_ = 0;
    for (std::size_t begin = 0; begin < letters_.size();) {
        Line line{begin, begin, 0};
        float pen = 0;
        for (std::size_t i = begin; i <= letters_.size(); ++i) {
            const char32_t letter = i < letters_.size() ? letters_[i] : U'\n';
            if (letter == U' ' || letter == U'\n') {
                // line holds the last break that fitted. At width 5, with 1 for each letter, "ab
                // cd ef" reaches 8 and falls back to "ab cd". A first word that is too wide has
                // nothing to fall back to and stays whole.
                if (pen > width && line.end > begin) break;
                line = {begin, i, pen};
                if (letter == U'\n') break;
            }
            pen += font_.advance(letter);
        }
        lines_.push_back(line);
        widest_ = std::max(widest_, line.width);
        begin = line.end + 1;
    }
}

void TextBlock::draw(QuadCanvas& canvas, const Quad& frame, Align align, Ink ink, bool outline) const {
    const Vec2 pixels{length(frame.across), length(frame.up)};
    if (ink.color == Texel{} || !isFinite(pixels) || pixels.y < 1) return;
    float baseline = size().y - font_.ascent();
    for (const Line& line : lines_) {
        float pen = (widest_ - line.width) * shareToTheLeft(align);
        for (std::size_t i = line.begin; i < line.end; pen += font_.advance(letters_[i++])) {
            const Font::Glyph& glyph = font_.glyph(letters_[i], pixels.y, outline);
            // A glyph without a picture still moves the pen, as the loop header does that.
            if (!glyph.sprite) continue;
            const Vec2 low = glyph.place.min + Vec2(pen, baseline), extent = glyph.place.size();
            canvas.quad(canvas.patch(glyph.sprite, extent * pixels),
                        frame.corner + frame.across * low.x + frame.up * low.y, frame.across * extent.x,
                        frame.up * extent.y, ink);
        }
        baseline -= 1;
    }
}

}  // namespace kb
