/*
 * Keeps a private copy of a part's skin and paints wounds into it texel by texel. uploadtextur()
 * must succeed first: it cuts the same region out of the skin, flesh and skeleton sheets, so one
 * column and row means the same spot in all three. Wounds then go from a world point through
 * TextureSpaceCoord() and UpdateTexture() to xhit(), which picks the colour by distance and by the
 * hits left in `xxx`. Healing writes the skin back over the copy.
 */
#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/shared/wound_disc.h"
#include "platform/graphics/renderer.h"

namespace kb {
namespace {

constexpr int hitsToBone = 5;
constexpr float faintestBruise = 0.2F;
constexpr float driedBlood = 1 - 0.6F;  ///< The brightness of the ring round bare bone.

// Indices run along rows: at a width of 10, index 23 is column 3, row 2. Without a texture the
// result is the colour of a default texel.
Color colorAt(const TexturePtr& texture, int index) {
    return (texture ? texture->get(index % texture->width(), index / texture->width()) : Texel()).color();
}

}  // namespace

void AlineParts::uploadtextur(const TexturePtr& skin) {
    Sprite& sprite = get<SpriteRenderer>()->sprite;
    // Once a region is known it is kept. The sprite's own region would be wrong on a second call,
    // as the sprite then shows the small copy that starts at (0, 0).
    const Region area = region().empty() ? sprite.region() : region();
    const auto covers = [&](const TexturePtr& sheet) { return sheet && sheet->contains(area); };
    // All three sheets are tested before anything is changed, so a failure leaves no half-replaced
    // set.
    if (area.empty() || !covers(skin) || !covers(_alin->_blod) || !covers(_alin->_bons)) return;

    x = area.x;
    y = area.y;
    w = area.w;
    h = area.h;
    m_blood = _alin->_blod->copy(area);
    m_bone = _alin->_bons->copy(area);
    m_mainTex = skin->copy(area);
    m_mainTex->setFilter(_alin->filt);
    // The old sprite's `ppu` is read before the assignment replaces it, which keeps the part's
    // size in the world.
    sprite = {.texture = m_mainTex, .rect = {0, 0, w, h}, .pivot = piv, .ppu = sprite.ppu};
}

Vec2 AlineParts::TextureSpaceCoord(Vec2 point) const {
    return get<SpriteRenderer>()->texelAt(point);
}

void AlineParts::UpdateTexture(Vec2 texel) {
    if (!m_mainTex) return;
    walkWoundDisc(*m_mainTex, texel, erSize, [this](int column, int row, float d) { xhit(column, row, d); });
}

// Lowers the count before painting, so the wound that brings it to 0 already shows bone.
void AlineParts::Updatecostem(Vec2 texel) {
    --xxx;
    UpdateTexture(texel);
    healIfImmortal();
}

/// One texel of a wound. At first the core shows flesh within a bruise; later, flecks of bone within dried blood.
void AlineParts::xhit(int column, int row, float distance) {
    Texel texel = m_mainTex->get(column, row);
    // Transparent texels stay as they are, so a wound cannot grow past the part's outline.
    if (texel.a == 0) return;

    // A wound of size 12 has a core of 12 / 2 + 2 = 8 texels, and the rest of the disc is the
    // ring.
    const int coreTexels = erSize / 2 + 2;
    const auto core = static_cast<float>(coreTexels);
    if (xxx >= 1) {
        texel = distance <= core ? m_blood->get(column, row) : tinted(texel, reng, random().real(faintestBruise, alr));
    } else {
        // Core texels that are not picked keep their earlier colour, so bone shows through in
        // flecks.
        if (distance <= core && random().whole(0, 2) == 0) texel = m_bone->get(column, row);
        if (distance >= core && texel.a != 0) {
            const Color blood = m_blood->get(column, row).color();
            // Opaque flesh with a red of 0.5 becomes 0.2 here. The alpha is then set to 1, since
            // the scaling may have lowered it.
            texel = Texel::of((blood * (blood.a * driedBlood)).withAlpha(1));
        }
    }
    m_mainTex->set(column, row, texel);
}

void AlineParts::show(const TexturePtr& sheet) {
    // `region()` selects the part's area of the full sheet; its own texture starts at (0, 0).
    if (m_mainTex && sheet) m_mainTex->write({0, 0}, *sheet, region());
}

void AlineParts::heling() {
    // Overwrites the wounds in place, so the sprite goes on using the same texture.
    show(_alin->_MainTex);
    xxx = hitsToBone;
    for (const Ref<Object>& below : object().tree()) {
        if (below->tag == "blod") below->destroy();
    }
}

// Is 0 until uploadtextur() has succeeded, so a loop over the texels does nothing before that.
int AlineParts::colorIndix() const {
    return m_bone ? m_bone->width() * m_bone->height() : 0;
}

Color AlineParts::blodcolor(int index) const {
    return colorAt(m_blood, index);
}

Color AlineParts::bonscolor(int index) const {
    return colorAt(m_bone, index);
}

void AlineParts::applaycolor(Color color, int index) {
    if (m_mainTex) m_mainTex->set(index % m_mainTex->width(), index / m_mainTex->width(), Texel::of(color));
}

}  // namespace kb
