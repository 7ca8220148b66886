/*
 * Runs the slow change of an alien part to flesh and then to bone. `setEating` sets the flag and
 * `wake` starts one routine, which takes a step whenever the fire rate allows. Each phase speckles
 * texels while its count runs down, then floods the part and calls a hook in which a derived class
 * adds its own effects.
 */
#include "bodies/takeover/takeover.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr int texelsPerStep = 10;
constexpr float injectionDamage = 3;

}  // namespace

void Takeover::describe(Type<Takeover>& type) {
    type.field("_tex1", &Takeover::_tex1).field("_Tex2", &Takeover::_Tex2);
    type.field("fireRate", &Takeover::fireRate).field("lastshot", &Takeover::lastshot);
    type.field("ignortime", &Takeover::ignortime).field("bontm", &Takeover::bontm);
}

void Takeover::setEating(bool on) {
    eating_ = on;
    // Otherwise only the flag is set, and `onEnable` starts the routine later.
    if (running()) wake();
}

void Takeover::onDisable() {
    stopRoutines();
    // A stopped routine never reaches its own reset. Were this left true, enabling the component
    // again would not resume the eating.
    awake_ = false;
}

void Takeover::wake() {
    // The exchange marks the routine as running and tells whether it already was, so repeated
    // calls start no second one.
    if (eating_ && !std::exchange(awake_, true)) run(eat());
}

Routine Takeover::eat() {
    co_await nextFrame();  // Whoever set it off may still be filling in the fields.
    const Ref<AlineParts> part = get<AlineParts>();
    // `speckle` reads the sheets at the part's offset, so both must cover its whole region.
    const auto covers = [&](const TexturePtr& sheet) { return sheet && sheet->contains(part->region()); };

    while (eating_ && part && part->m_mainTex && covers(_tex1) && covers(_Tex2)) {
        if (ignortime >= 0) {
            if (clock().claim(lastshot, fireRate)) fleshStep(*part);
        } else if (bonignet && bontm >= 0) {
            if (clock().claim(lastshot, fireRate)) boneStep(*part);
        } else {
            break;
        }
        co_await nextFrame();
    }
    awake_ = false;
}

void Takeover::fleshStep(AlineParts& part) {
    // A count of 8 gives eight specklings, then the flood at 0, and is left at -1, which sends the
    // loop on to bone. Counts must be whole, or they step past 0.
    if (ignortime-- != 0) return speckle(part, *_tex1);
    part.injector(_tex1, false);
    bonignet = true;
    onFlesh(part);
}

void Takeover::boneStep(AlineParts& part) {
    if (bontm-- != 0) return speckle(part, *_Tex2);
    part.injector(_Tex2, false);
    eating_ = false;
    onBone();
    part._alin->live = false;
}

/// Copies a few random texels from the sheet. Bare bone stays.
void Takeover::speckle(AlineParts& part, const Texture& sheet) {
    for (int i = 0; i < texelsPerStep; ++i) {
        const int index = random().whole(0, part.w * part.h);
        const int x = index % part.w, y = index / part.w;
        // Compared with the skeleton sheet in both phases, so flesh does not cover bone that a
        // wound has laid open.
        if (part.m_mainTex->get(x, y) == _Tex2->get(part.x + x, part.y + y)) continue;
        part.m_mainTex->set(x, y, sheet.get(part.x + x, part.y + y));
    }
}

addinject::addinject() {
    fireRate = 0.5F;
    ignortime = 8;
}

void addinject::describe(Type<addinject>& type) {
    type.base<Takeover>().field("impct", &addinject::impct);
    type.property("inject", &addinject::inject, &addinject::setInject);
    // Both names lead to the method that runs the routine.
    type.method("cracstarter", &addinject::cracstarter).method("startcrack", &addinject::cracstarter);
}

Routine addinject::startcrack(float delay) {
    co_await seconds(delay);
    // The hinge is looked up after the wait, as it may be gone by then.
    if (const Ref<HingeJoint> hinge = get<HingeJoint>()) hinge->setBreakForce(0);
}

void addinject::onFlesh(AlineParts& part) {
    part._alin->minesdmeg(injectionDamage);
    gam = spawn(impct, position(), 0, &object());
}

void addinject::onBone() {
    if (gam) gam->destroy();
}

void DormantTakeover::describe(Type<DormantTakeover>& type) {
    type.base<Takeover>().property("ignor", &DormantTakeover::ignor, &DormantTakeover::setIgnor);
}

void ignoet::describe(Type<ignoet>& type) {
    type.base<DormantTakeover>().method("settime", &ignoet::settime);
}

void ignoet::settime(float steps) {
    ignortime = steps;
    // Replaces the count that `onStart` took from `ignortime`: one speckling of bone, then the
    // flood.
    bontm = 1;
    setIgnor(true);
}

void asidscript::describe(Type<asidscript>& type) {
    type.base<DormantTakeover>().method("asi", &asidscript::asi);
}

void asidscript::asi() {
    setIgnor(true);
    get<AlineParts>()->_alin->fireanime();
}

}  // namespace kb
