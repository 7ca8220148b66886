/*
 * Turns letters into white sprites and measures, using SDL_ttf. Widths come from a face kept at
 * one large size, pictures from a second face that is resized as needed. Both results are cached
 * by letter, the pictures also by size and outline, so each is worked out once. Without a font the
 * measures fall back to fixed values and the glyphs stay blank.
 */
#include "platform/graphics/font.h"

#include <SDL_ttf.h>

#include "platform/graphics/picture_formats.h"

namespace kb {
namespace {

constexpr const char* fontFiles[] = {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr int measuringEm = 1000;      // Pixels: large, so that rounding does not matter.
constexpr float outlineWidth = 0.09F;  // Ems.

/// Glyphs are made at a few sizes only, each up to twice as fine as the screen: then they stay sharp and evenly
/// spaced wherever they fall between pixels.
int emToRasterise(float pixels) {
    constexpr float sizesToAnOctave = 4;
    // Rounds down to a quarter of an octave. For 20 pixels, log2(40) × 4 is 21.3, cut to 21, and
    // 2^(21/4) gives an em of 38.
    const float step = std::floor(std::log2(std::clamp(2 * pixels, 8.F, 256.F)) * sizesToAnOctave);
    return static_cast<int>(std::exp2(step / sizesToAnOctave));
}

/// The region that holds all texels that are not clear.
Region inkedRegion(const Texture& texture) {
    // These starts lie outside the texture, so one without ink yields a negative size: a width of
    // -10 if it is 10 wide.
    Int2 low{texture.width(), texture.height()}, high{-1};
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            if (texture.get(x, y).a > 0) low = glm::min(low, {x, y}), high = glm::max(high, {x, y});
        }
    }
    return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

}  // namespace

/// The font opened twice: changing the size of one empties its caches.
struct Font::Faces {
    TTF_Font *measuring = nullptr, *drawing = nullptr;

    Faces() {
        TTF_Init();
        for (const char* file : fontFiles) {
            // Each face takes the first file that opens.
            if (!measuring) measuring = TTF_OpenFont(file, measuringEm);
            if (!drawing) drawing = TTF_OpenFont(file, measuringEm);
        }
        if (drawing) TTF_SetFontHinting(drawing, TTF_HINTING_NONE);
    }
    ~Faces() {
        TTF_CloseFont(measuring);
        TTF_CloseFont(drawing);
        TTF_Quit();
    }
};

Font::Font() : faces_(std::make_unique<Faces>()) {
    if (found()) lineHeight_ = static_cast<float>(TTF_FontHeight(faces_->measuring)) / measuringEm;
}

Font::~Font() = default;

bool Font::found() const {
    return faces_->measuring && faces_->drawing;
}

float Font::ascent() const {
    return found() ? TTF_FontAscent(faces_->measuring) / (measuringEm * lineHeight_) : 1;
}

float Font::advance(char32_t letter) {
    const auto [known, fresh] = advances_.try_emplace(letter);
    if (fresh && found()) {
        int pixels = 0;
        TTF_GlyphMetrics32(faces_->measuring, letter, nullptr, nullptr, nullptr, nullptr, &pixels);
        // From pixels to line heights: 600 pixels at a line height of 1.25 ems is 600 / 1250 =
        // 0.48.
        known->second = pixels / (measuringEm * lineHeight_);
    }
    return known->second;
}

const Font::Glyph& Font::glyph(char32_t letter, float pixels, bool outline) {
    const int em = emToRasterise(pixels / lineHeight_);
    // The key holds the rounded em, so nearby sizes share a picture. Entries of a map do not move,
    // so references handed out stay valid as more are added.
    const auto [known, fresh] = glyphs_.try_emplace({em, letter, outline});
    if (fresh && found()) known->second = rasterise(letter, em, outline);
    return known->second;
}

Font::Glyph Font::rasterise(char32_t letter, int em, bool outline) {
    TTF_Font* face = faces_->drawing;
    // The face still has the outline of the last glyph made. It is cleared so that the metrics
    // below are those of the bare letter.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, em);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
    const int stroke = outline ? std::max(1, static_cast<int>(std::lround(em * outlineWidth))) : 0;
    // The pen lies further right when the letter reaches left of it, and lower when the letter
    // rises above the ascent. The stroke widens the picture on all sides, hence its share in both.
    const Int2 penFromTopLeft = Int2(std::max(-left, 0), std::max(top, TTF_FontAscent(face))) + stroke;
    TTF_SetFontOutline(face, stroke);

    std::optional<Bitmap> bitmap = takeSurface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}));
    if (!bitmap) return {};
    const Texture drawn(std::make_shared<Bitmap>(std::move(*bitmap)));
    const Region inked = inkedRegion(drawn);
    if (inked.empty()) return {};

    // A clear margin lets the edges fade out.
    const TexturePtr cropped = Texture::create(inked.w + 2, inked.h + 2);
    cropped->write({1, 1}, drawn, inked);
    // The pen's height is turned round to count from the bottom, as the region does. The 1 taken
    // off is the clear margin.
    const Vec2 low = Vec2(inked.x - penFromTopLeft.x, inked.y - (drawn.height() - penFromTopLeft.y)) - 1.F;
    const float line = em * lineHeight_;
    return {{cropped}, {low / line, (low + Vec2(cropped->width(), cropped->height())) / line}};
}

}  // namespace kb
