/*
 * Turns blows, cuts, contacts and torn hinges into wounds on a part. The entry points paint the
 * wound, then spread() passes it to the neighbours and leaves a decal. Contacts compare their
 * impulse with two thresholds to choose between a bruise and a burst. A burst destroys a mortal
 * part, while a part of a `super` alien is wounded instead and heals later.
 */
#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/alien/flying_pieces.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"

namespace kb {
namespace {

// Sizes of wounds, in texels.
constexpr int bruiseSize = 12, tearSize = 10, stumpSize = 8, immortalBurstSize = 6;
// Scales of the splash of a burst.
constexpr Vec3 slamSplash{7, 7, 0}, crushSplash{9, 9, 0};
constexpr float secondsToHeal = 8, secondsBetweenCrushes = 0.5F;

}  // namespace

void AlineParts::hit(Vec2 point, int size, int md) {
    // Counted before painting, because xhit() reads `xxx` to choose flesh or bone. From 5, with
    // `md` 1, the fifth hit reaches 0 and already shows bone.
    xxx -= md;
    spawn(_packblood, point);
    paintThrough(point, size);
    spread(point, size);
    healIfImmortal();
}

void AlineParts::sowrdhit(Vec2 point, int size) {
    paint(point, size);
    spread(point, size);
}

void AlineParts::hitcostem(Vec2 point, int size) {
    spawn(_packblood, point);
    erSize = size;
    Updatecostem(TextureSpaceCoord(point));
    spread(point, size);
}

// Does not call spread(), so a wound travels one neighbour far. Two parts that list each other
// would otherwise pass it back and forth without end.
void AlineParts::otrsdmg(Vec2 point, int size) {
    paintThrough(point, size);
    healIfImmortal();
}

// `erSize` has to be set first, as UpdateTexture() takes the radius from it.
void AlineParts::paint(Vec2 point, int size) {
    erSize = size;
    UpdateTexture(TextureSpaceCoord(point));
}

/// The wound, and one of half its size at the same height on the other side.
void AlineParts::paintThrough(Vec2 point, int size) {
    paint(point, size);
    // For a part at x = 4 hit at x = 3 with size 10, the second wound lies at x = 5 with size 5.
    paint({2 * position().x - point.x, point.y}, size / 2);
}

/// Shares a wound with the neighbours, and leaves a decal on it.
void AlineParts::spread(Vec2 point, int size) {
    for (const Ref<AlineParts>& neighbour : dmgpart) {
        if (neighbour) neighbour->otrsdmg(point, size);
    }
    // A point outside the collider, such as one shifted by a neighbour's shape, uses up no decal.
    if (ichnb > 0 && get<Collider>()->contains(point)) {
        spawn(_alin->spblod, point, 0, &object());
        --ichnb;
    }
}

void AlineParts::cinterdmge(Vec2 point) {
    // Contacts can still arrive for a part that is already on its way out, and it must not burst
    // twice.
    if (doomed()) return;
    for (const Ref<AlineParts>& neighbour : dmgpart) {
        // Wounds the neighbour at the spot on this part's collider nearest to it, where the two
        // were joined. The 0 keeps it from counting toward bone.
        if (neighbour) neighbour->hit(get<Collider>()->closestPoint(neighbour->position()), stumpSize, 0);
    }
    if (_alin->super) {
        hit(point, immortalBurstSize, 1);
        return;
    }
    object().destroy();
    _alin->live = false;
    // The pieces appear where the part was, then doExplosion() moves them to the point of the
    // blow.
    if (const Ref<Object> pieces = spawn(expart, position())) {
        if (const Ref<ExplosionForce> push = pieces->get<ExplosionForce>()) push->doExplosion({point, 0});
    }
}

void AlineParts::injector(const TexturePtr& sheet, bool spray) {
    if (spray) spawn(_packblood, position(), object().angle());
    show(sheet);
}

void AlineParts::v(const std::vector<TexturePtr>& sheets) {
    // The routines all start now with delays of 0, 1, 2 and so on, so an empty list does nothing.
    for (std::size_t i = 0; i < sheets.size(); ++i) run(injectLater(sheets[i], static_cast<float>(i)));
}

// Takes the sheet by value, since the coroutine resumes after v() has returned and a reference
// into the caller's list might no longer hold.
Routine AlineParts::injectLater(TexturePtr sheet, float delay) {
    co_await seconds(delay);
    injector(sheet, true);
}

void AlineParts::healIfImmortal() {
    if (_alin->super) run(healLater());
}

// Heals the whole part, not one wound. With wounds at 0 and 5 seconds, the first timer clears both
// at 8.
Routine AlineParts::healLater() {
    co_await seconds(secondsToHeal);
    heling();
}

void AlineParts::onContactBegin(const Contact& contact) {
    // Read again here, so a changed `colpower` counts from the next contact on; onContactStay()
    // uses the same copy.
    powr = _alin->colpower;
    const float impulse = contact.impulse();
    log().info("{}", impulse);
    // With `colpower` at (10, 20), an impulse of 5 does nothing, 15 bruises and 25 bursts.
    if (impulse > powr.y) {
        if (const Ref<Object> splash = splashOn(contact.other)) splash->setLocalScale(slamSplash);
        cinterdmge(contact.point());
    } else if (impulse > powr.x && impulse < powr.y) {
        hit(contact.point(), bruiseSize, 0);
        _alin->minesdmeg(1);
        splashOn(contact.other);
    }
}

void AlineParts::onContactStay(const Contact& contact) {
    if (contact.impulse() <= powr.y || doomed()) return;
    // An immortal part outlasts the crush, and would shed pieces in every step of it.
    if (_alin->super && !clock().claim(_alin->lastCrushed, secondsBetweenCrushes)) return;
    if (const Ref<Object> splash = splashOn(contact.other)) splash->setLocalScale(crushSplash);
    spawn(expart, position());
    cinterdmge(contact.point());
}

Ref<Object> AlineParts::splashOn(const Collider& other) {
    return spawn(SPLASH, other.closestPoint(position()), random().turn(), find("world"));
}

void AlineParts::onJointBreak(Joint& joint) {
    if (hingj.get() != &joint) return;  // Only ice, or something that was tied to it, has come loose.
    const Vec2 point = hingj->worldAnchor();
    hit(point, tearSize, 0);

    const Ref<Body> body = hingj->connectedBody();
    const Ref<AlineParts> other = body ? body->get<AlineParts>() : nullptr;
    // If the hinge held something other than an alien's part, this part is wounded but the alien
    // lives on.
    if (!other) return;
    other->hit(point, tearSize, 0);
    _alin->live = false;
    _alin->stylbody = false;
}

}  // namespace kb
