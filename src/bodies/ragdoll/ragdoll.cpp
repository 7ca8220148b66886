/*
 * Runs a ragdoll's life, from the skin and weapon it gets at creation to the moment it lets go at
 * death. Hits lead to `death`, at once or after a spell of bleeding, and that sets `DMG` to 0, at
 * which the muscles of parts and torso stop pulling. `super`, set by `addskin`, makes both ways to
 * die return early. Postures set a mode on `XXXX` for the torso's muscle to read, and `setAiming`
 * decides whether the aim or the animated pose moves the arm.
 */
#include "bodies/ragdoll/ragdoll.h"

#include "bodies/muscles/muscles.h"
#include "bodies/ragdoll/locomotion.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "bodies/shared/hand.h"
#include "bodies/shared/object_marker.h"
#include "bodies/shared/world_holders.h"
#include "platform/cutting/cuttable_sprite.h"
#include "platform/cutting/damage.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

/// Whether an unbroken chain of hinges leads from the part to the torso.
bool hangsFrom(const Object& part, const Object& torso) {
    constexpr int longestChain = 8;  // Hinges that a player has added may run in a ring.
    const Object* link = &part;
    for (int i = 0; i < longestChain; ++i) {
        const auto hinge = link->get<HingeJoint>();
        // A part three hinges from the torso gives true on the third pass, while a severed limb
        // meets a missing hinge or body first.
        if (!hinge || !hinge->connectedBody()) return false;
        link = &hinge->connectedBody()->object();
        if (link == &torso) return true;
    }
    return false;
}

/// Puts a part at its mirror image in the torso's middle line.
void mirrorPose(Object& part, const Object& torso) {
    const Vec2 fromTorso = torso.toLocal(part.position());
    part.setPosition(torso.toWorld({-fromTorso.x, fromTorso.y}));
    // This lands as far to the other side of the torso's angle: with the torso at 10 degrees, a
    // part at 40 goes to 2 * 10 - 40 = -20.
    part.setAngle(2 * torso.angle() - part.angle());
}

}  // namespace

void RagdollManag::describe(Type<RagdollManag>& type) {
    using T = RagdollManag;
    type.base<Creature>().field("DMG", &T::DMG).field("imot", &T::imot).field("super", &T::super);
    type.field("titen", &T::titen).field("monster", &T::monster).field("fixbreak", &T::fixbreak);
    type.field("punshpower", &T::punshpower).field("immortal", &T::immortal).field("superpow", &T::superpow);
    type.field("powrs", &T::powrs).field("upskin", &T::upskin).field("Skine", &T::Skine).field("randwap", &T::randwap);
    type.field("_grab", &T::_grab).field("XXXX", &T::XXXX).field("torc", &T::torc).field("animtra", &T::animtra);
    type.field("hire", &T::hire).field("blood", &T::blood).field("watblod", &T::watblod).field("exp", &T::exp);
    type.field("stempshap", &T::stempshap);
    type.method("death", &T::death).method("HalfDHath", &T::HalfDHath).method("addskin", &T::addskin);
    type.method("flip", &T::flip).method("wolk", &T::wolk).method("stand", &T::stand).method("site", &T::site);
    type.method("flat", &T::flat).method("grab", &T::grab).method("Onwapp", &T::Onwapp).method("IK", &T::IK);
    type.method("expeffect", &T::expeffect);
}

void RagdollManag::onCreate() {
    XXXX->rb->setMass(torc->get<Body>()->mass());
    if (upskin) addskin(Skine);
    if (randwap) armWithOneOf(find("world")->get<worledvars>()->wapeans);
}

void RagdollManag::death() {
    if (super) return;
    DMG = 0;
    // A second death, say from bleeding that ends after a fatal hit, stops here, so a weld made
    // since then is left alone.
    if (std::exchange(imot, true)) return;
    if (fixbreak) {
        for (const auto& weld : allUnder<FixedJoint>()) weld->setBreakForce(0);
        setAiming(false);
        wapp = nullptr;
    }
    // The walker's own weld goes even when `fixbreak` is false and the others hold.
    if (const auto weld = XXXX->rb->get<FixedJoint>()) weld->setBreakForce(0);
}

void RagdollManag::HalfDHath() {
    if (!super) run(bleedOut());
}

Routine RagdollManag::bleedOut() {
    // Several wounds may wait side by side: the first to finish kills, and the rest find `imot`
    // set. `death` tests `super` again, so immortality gained meanwhile still counts.
    co_await seconds(7);
    death();
}

void RagdollManag::addskin(const TexturePtr& SK, int) {
    if (monster) return;
    for (const auto& part : allUnder<damgeparts>()) part->uploadtextur(SK);
    super = immortal == 1;
    // An index outside the list or an empty slot switches nothing on, yet a `superpow` other than
    // 0 still raises the arm below.
    if (superpow >= 0 && superpow < std::ssize(powrs) && powrs[superpow]) powrs[superpow]->setActive(true);
    if (!super) {
        for (const auto& healer : allUnder<CutHealer>()) healer->setEnabled(false);
    }
    if (hire) hire->indestructible = super;
    if (superpow != 0) setAiming(true);
}

void RagdollManag::flip() {
    animtra->setScaleX(-animtra->localScale().x);
    for (const auto& part : allUnder<damgeparts>()) {
        if (!part->flipscal) continue;
        // Left where they are, raised limbs would be wrenched round by their new limits and throw it off its feet.
        if (torc && hangsFrom(part->object(), *torc)) mirrorPose(part->object(), *torc);
        // The sign before the turn picks the limits: 1 becomes -1, so the part is now mirrored and
        // takes the first pair, while -1 becomes 1 and takes the second.
        const float scale = part->object().localScale().x;
        part->object().setScaleX(-scale);
        scale > 0 ? part->hingfiliplift() : part->hingfilipright();
    }
}

void RagdollManag::wolk() {
    XXXX->currentMode = KINETOR::Mode::Walk;
}

void RagdollManag::stand() {
    XXXX->currentMode = KINETOR::Mode::Stand;
}

void RagdollManag::site() {
    XXXX->currentMode = KINETOR::Mode::Tatter;
}

void RagdollManag::flat() {
    XXXX->currentMode = KINETOR::Mode::Fall;
}

void RagdollManag::grab() {
    if (!_grab) return;
    _grab->hand();
    setAiming(!imot || !fixbreak);
}

void RagdollManag::armWithOneOf(const std::vector<Template>& weapons) {
    // The pick needs a list that is not empty. A hand that already holds something lets go of it
    // and gets no new weapon.
    if (_grab && !weapons.empty()) _grab->addwap(random().pick(weapons));
    setAiming(true);
}

void RagdollManag::Onwapp() {
    const auto marker = wapp ? wapp->get<OBJECTS>() : nullptr;
    if (!marker) return;
    marker->One();
    marker->Running();
}

void RagdollManag::expeffect(Vec2 pos) {
    if (clock().claim(lastshot, fireRate)) spawn(exp, pos, object().angle());
}

void RagdollManag::setAiming(bool aiming) {
    for (const auto& muscle : allUnder<ROBMECH>()) muscle->setEnabled(aiming);
}

}  // namespace kb
