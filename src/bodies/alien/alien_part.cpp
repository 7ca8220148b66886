/*
 * Sets a body part up from its alien, ends the alien's life when the part is destroyed, and
 * mirrors the part together with its hinge limits. The start copies the alien's effects and
 * thresholds and keeps the hinge that onJointBreak() later compares with the broken joint. `_alin`
 * must be set by then, because it is read without a check.
 */
#include "bodies/alien/alien_part.h"

#include "bodies/alien/alien.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void AlineParts::describe(Type<AlineParts>& type) {
    using Part = AlineParts;
    type.field("_alin", &Part::_alin);
    type.field("x", &Part::x).field("y", &Part::y).field("w", &Part::w).field("h", &Part::h).field("piv", &Part::piv);
    type.field("erSize", &Part::erSize).field("xxx", &Part::xxx).field("reng", &Part::reng).field("alr", &Part::alr);
    type.field("_packblood", &Part::_packblood).field("dmgpart", &Part::dmgpart).field("ichnb", &Part::ichnb);
    type.field("SPLASH", &Part::SPLASH).field("expart", &Part::expart).field("powr", &Part::powr);
    type.field("brick", &Part::brick).field("hingj", &Part::hingj).field("uslimet", &Part::uslimet);
    type.field("flw", &Part::flw).field("fup", &Part::fup).field("lw", &Part::lw).field("up", &Part::up);

    type.method("hit", &Part::hit).method("sowrdhit", &Part::sowrdhit).method("hitcostem", &Part::hitcostem);
    type.method("otrsdmg", &Part::otrsdmg).method("cinterdmge", &Part::cinterdmge);
    type.method("injector", &Part::injector).method("v", &Part::v).method("heling", &Part::heling);
    type.method("uploadtextur", &Part::uploadtextur).method("TextureSpaceCoord", &Part::TextureSpaceCoord);
    type.method("UpdateTexture", &Part::UpdateTexture).method("Updatecostem", &Part::Updatecostem);
    type.method("colorIndix", &Part::colorIndix).method("applaycolor", &Part::applaycolor);
    type.method("blodcolor", &Part::blodcolor).method("bonscolor", &Part::bonscolor);
    type.method("faceA", &Part::faceA).method("faceB", &Part::faceB);
}

// A part that is not `brick` keeps whatever break force its hinge already has.
void AlineParts::onStart() {
    SPLASH = _alin->splash;
    expart = _alin->expparts;
    powr = _alin->colpower;
    hingj = get<HingeJoint>();
    if (hingj && brick) hingj->setBreakForce(_alin->brickforc);
}

// Clears `live` whatever the reason for the destruction, and without asking whether the alien is
// `super`. Aline::onFrame() then slackens the joints.
void AlineParts::onDestroy() {
    if (_alin) _alin->live = false;
}

// Looks the hinge up afresh, so it does not depend on onStart() having filled `hingj`. A part
// without a hinge is just mirrored.
void AlineParts::turnTo(float scale, float lower, float upper) {
    object().setScaleX(scale);
    if (const Ref<HingeJoint> hinge = get<HingeJoint>()) {
        hinge->setLimits({lower, upper});
        hinge->setUseLimits(uslimet);
    }
}

}  // namespace kb
