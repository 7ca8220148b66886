/*
 * Runs beams that stay on until a flag is cleared. In each frame while it is on, a BeamPower casts
 * a ray from its own object toward the aim point, has its subclass draw the line, and then lets it
 * strike what was hit. The subclasses share flare for the effect and the rate limit, and harm for
 * the damage, but differ in how they treat their owner. GODZELLALISER stands apart: it casts no
 * ray itself and fires a gun at a limited rate.
 */
#include "powers/beams.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"
#include "powers/lightning.h"
#include "weapons/guns/ray_guns.h"
#include "world/terrain/terrain.h"

namespace kb {
namespace {

constexpr int woundSize = 14;    // Texels.
constexpr float skyReach = 100;  // How far a beam that meets nothing is drawn, in units.

}  // namespace

void BeamPower::describe(Type<BeamPower>& type) {
    using T = BeamPower;
    type.base<RayFan>().field("dir", &T::dir).field("fireRate", &T::fireRate).field("pow_hit", &T::pow_hit);
    type.field("a", &T::a).field("b", &T::b);
    type.method("on", &T::on).method("shoot", &T::shoot).method("liser", &T::liser);
    type.method("power", &T::power);
}

void BeamPower::onFrame() {
    a->setActive(pow_hit);
    line().setEnabled(pow_hit);
    // The marker is hidden here as well, because power, which would otherwise hide it on a miss,
    // does not run while the beam is off.
    pow_hit ? power() : b->setActive(false);
}

void BeamPower::power() {
    const Vec2 way = unit(dir->position() - position());
    const auto hit = physics().rayCast(position(), way);
    // Drawn before the miss is handled, so a beam that meets nothing still shows, ending 100 units
    // away.
    liser(position(), hit ? hit->point : position() + way * skyReach);
    if (!hit) return b->setActive(false);
    // The marker follows the hit in every frame, but only flare shows it, so it appears with the
    // first hit that the rate allows.
    b->setPosition3({hit->point, 0});
    strike(*hit);
}

bool BeamPower::flare(const Template& effect, Vec2 point) {
    // Callers do harm only when this returns true, so the effect and the damage keep to the same
    // rate.
    if (!clock().claim(lastshot, fireRate)) return false;
    spawn(effect, point);
    b->setActive(true);
    return true;
}

void BeamPower::harm(const RayHit& hit) {
    if (const auto terrain = hit.get<tilemapexp>()) terrain->exptile(hit.point, 5, 1);
    if (const auto part = hit.get<AlineParts>()) {
        part->hit(hit.point, woundSize, 1);
        part->_alin->minesdmeg(1);
    }
}

void superpowwr::describe(Type<superpowwr>& type) {
    type.base<BeamPower>().field("dameffct", &superpowwr::dameffct).method("satrtbool", &superpowwr::satrtbool);
}

Component& superpowwr::line() const {
    return *get<LineRenderer>();
}

void superpowwr::liser(Vec2 p1, Vec2 p2) {
    const auto lin = get<LineRenderer>();
    lin->setEnabled(true);
    lin->points = {p1, p2};
}

void superpowwr::strike(const RayHit& hit) {
    // The owner is tested first, so resting on it shows no effect and does not use up the time
    // until the next hit.
    if (onOwner(hit) || !flare(dameffct, hit.point)) return;
    harm(hit);
    run(DelayForce(hit.point));
}

void litningpower::describe(Type<litningpower>& type) {
    type.base<BeamPower>().field("lin", &litningpower::lin).field("shell", &litningpower::shell);
}

void litningpower::on(bool pra) {
    // While the object is inactive the switch is ignored, for off as well as for on.
    if (object().active()) pow_hit = pra;
}

Component& litningpower::line() const {
    return *lin;
}

void litningpower::liser(Vec2 p1, Vec2 p2) {
    lin->DrawLightning(p1, p2);
}

void litningpower::strike(const RayHit& hit) {
    // Here flare runs first, so a hit on the owner shows the effect and uses up the interval, but
    // does no harm.
    if (flare(shell, hit.point) && !onOwner(hit)) harm(hit);
}

void GODZELLALISER::describe(Type<GODZELLALISER>& type) {
    using T = GODZELLALISER;
    type.field("da", &T::da).field("laser", &T::laser).field("fireffect", &T::fireffect).field("b", &T::b);
    type.field("fireRate", &T::fireRate).method("On", &T::On).method("OnF", &T::OnF).method("power", &T::power);
}

void GODZELLALISER::breathe(bool breathing) {
    da = breathing;
    laser->setActive(breathing);
    fireffect->setActive(breathing);
}

void GODZELLALISER::onFrame() {
    if (da) power();
}

void GODZELLALISER::power() {
    if (clock().claim(lastshot, fireRate)) b->shoot();
}

}  // namespace kb
