/*
 * Paints wounds into a private copy of the part's skin and passes them to neighbouring parts,
 * while contacts, broken joints, fire and explosions decide how bad they are. `addskincolors` has
 * to run before a wound can show, either at creation or later when `costem` is set. Injuries reach
 * the rest of the body through the shared `player`, whose `live` and `dmg` are set here. Bursting
 * goes through `explog`, which replaces the object by its pieces.
 */
#include "bodies/human/human_part.h"

#include "bodies/human/human.h"
#include "bodies/shared/wound_disc.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr DrawLines::Rings bruiseRings{0, 0, 3, 9}, tearRings{1, 3, 5, 12};
constexpr int bruiseSize = 5, tearSize = 8;
constexpr int decals = 2;
constexpr float faintestPaintable = 0.1F, faintestBruise = 0.2F, faintestChar = 0.6F;
constexpr Color soot{0, 0, 0, 1};

bool isHuman(const Collider& collider) {
    return collider.object().tag == "p";
}

}  // namespace

void DrawLines::describe(Type<DrawLines>& type) {
    using T = DrawLines;
    type.field("player", &T::player).field("_othergame", &T::_othergame);
    type.field("_bonst", &T::_bonst).field("blodtex", &T::blodtex).field("reng", &T::reng).field("alr", &T::alr);
    type.field("_filte", &T::_filte).field("piv", &T::piv).field("nam", &T::nam);
    type.field("part", &T::part).field("part2", &T::part2).field("colp", &T::colp).field("mtparts", &T::mtparts);
    type.field("powrcollede", &T::powrcollede).field("collexp", &T::collexp);
    type.method("setMainTex", &T::setMainTex).method("hitcolleder", &T::hitcolleder).method("hitoters", &T::hitoters);
    type.method("bomdmg", &T::bomdmg).method("firedmg", &T::firedmg);
    type.method("explog", &T::explog).method("colldestroy", &T::colldestroy).method("addskincolors", &T::addColors);
}

void DrawLines::onCreate() {
    player = above<playerV>();
    if (!player->costem) setMainTex();
}

void DrawLines::onDestroy() {
    // Losing a part kills the human however it was destroyed, which covers a call to `explog`
    // alone.
    if (player) player->live = false;
}

void DrawLines::addskincolors(std::span<const Texel> colors) {
    Sprite& sprite = get<SpriteRenderer>()->sprite;
    if (!sprite) return;
    // The sheet is copied twice: `_orginal` stays unwounded for `paint` to compare with, and
    // `m_Texture` takes the wounds. Painting the sprite's first sheet directly would mark whatever
    // else shows it.
    _orginal = sprite.texture->copy();
    _orginal->write(_orginal->region(), colors);
    m_Texture = _orginal->copy();
    m_Texture->setFilter(_filte);
    sprite.texture = m_Texture;
    sprite.pivot = piv;
    toqob = decals;
}

void DrawLines::addColors(const std::vector<Color>& colors) {
    std::vector<Texel> texels(colors.size());
    std::ranges::transform(colors, texels.begin(), Texel::of);
    addskincolors(texels);
}

void DrawLines::paint(Vec2 point, const Rings& rings, int size, Rim rim) {
    // Before the skin is set up there is nothing to paint on, but callers still spawn their
    // effects.
    if (!m_Texture || !_bonst || !blodtex) return;
    walkWoundDisc(*m_Texture, get<SpriteRenderer>()->texelAt(point), size, [&](int x, int y, float distance) {
        // The limits are drawn anew for each texel, which frays the edges. With the tear rings 1,
        // 3, 5 and 12, a texel at distance 4 is never bone, since that ends by 3; it is blood if
        // the blood's limit falls above 4, and otherwise rim.
        const float boneEnd = random().real(rings[0], rings[1]);
        const float rimEnd = random().real(rings[2], rings[3]);
        const float bloodEnd = random().real(rings[1], rings[2]);

        const Texel texel = m_Texture->get(x, y), bone = _bonst->get(x, y);
        // Nearly transparent texels are left alone, which keeps the part's outline, and exposed
        // bone is never covered again by blood or a bruise.
        if (texel.color().a <= faintestPaintable || texel == bone || distance == boneEnd) return;
        if (distance < boneEnd) {
            m_Texture->set(x, y, bone);
        } else if (distance < bloodEnd) {
            m_Texture->set(x, y, blodtex->get(x, y));
        } else if (distance < rimEnd && texel == _orginal->get(x, y)) {
            const bool charred = rim == Rim::Charred;
            const float share = charred ? random().real(faintestChar, 1) : random().real(faintestBruise, alr);
            m_Texture->set(x, y, tinted(texel, charred ? soot : reng, share));
        }
    });
}

void DrawLines::hitcolleder(Vec2 point, const Rings& rings, int size, bool parti) {
    paint(point, rings, size, Rim::Bruised);
    if (parti) spawn(part, point);
}

void DrawLines::hitoters(Vec2 point, const Rings& rings, int size) {
    for (const Ref<DrawLines>& neighbour : _othergame) {
        // This calls `hitcolleder` and not `hitoters`, so a wound spreads by one neighbour and
        // cannot bounce for ever between two parts that list each other. The effect is off because
        // the part that was struck shows it.
        if (neighbour) neighbour->hitcolleder(point, rings, size, false);
    }
}

void DrawLines::bomdmg(Vec2 point, const Rings& rings, int size, bool parti) {
    hitcolleder(point, rings, size, parti);
    player->live = false;
    hitoters(point, rings, size);
}

void DrawLines::firedmg(Vec2 point, const Rings& rings, int size) {
    spawn(part, point, object().angle());
    paint(point, rings, size, Rim::Charred);
    // The burn does not kill at once: `playerV` sees `dmg` in its next frame and starts its
    // countdown. Neighbours are not burnt from here.
    player->dmg = true;
}

void DrawLines::explog() {
    // Several contacts may ask for the same burst before the object is gone, and this keeps the
    // pieces from being spawned twice.
    if (doomed()) return;
    spawn(mtparts, position(), object().angle(), find("world"));
    object().destroy();
}

void DrawLines::colldestroy() {
    player->live = false;
    explog();
}

void DrawLines::bruise(Vec2 point) {
    hitcolleder(point, bruiseRings, bruiseSize, false);
    spawn(colp, point);
    // Only the decal is rationed, to two for each skin that is set; later bruises are still
    // painted and still show `colp`.
    if (toqob > 0) {
        --toqob;
        spawn(part2, get<Collider>()->closestPoint(point), 0, &object());
    }
    hitoters(point, bruiseRings, bruiseSize);
}

void DrawLines::onContactBegin(const Contact& contact) {
    if (isHuman(contact.other)) return;
    const float impulse = contact.impulse();
    // With `powrcollede` at 5 and `collexp` at 20, an impulse of 12 bruises and one of 25 bursts
    // the part. Left at infinity, neither limit can be exceeded.
    if (impulse > collexp) {
        colldestroy();
    } else if (impulse > powrcollede && impulse < collexp) {
        bruise(contact.point());
    }
}

void DrawLines::onContactStay(const Contact& contact) {
    // Lasting pressure can burst a part but not bruise it, so a part that rests under a load does
    // not gain a wound at each step.
    if (contact.impulse() > collexp && !isHuman(contact.other)) colldestroy();
}

void DrawLines::onJointBreak(Joint& broken) {
    player->live = false;
    const Ref<HingeJoint> hinge = get<HingeJoint>();
    // The part's own hinge is preferred, even if another joint broke, so the tear lies where this
    // part is attached.
    const Vec2 point = hinge ? hinge->worldAnchor() : broken.worldAnchor();
    hitcolleder(point, tearRings, tearSize, true);
    hitoters(point, tearRings, tearSize);
    for (const Ref<DrawLines>& neighbour : _othergame) {
        if (neighbour) spawn(part, point, neighbour->object().angle());
    }
}

}  // namespace kb
