/*
 * Sets up an alien and carries out what is done to it from outside: damage, postures, turning,
 * skins, outfits, fire and shocks. Most of these work by passing a call on to the parts in
 * _alinpart, which upcosteskin collects. Postures go through adopt, which picks the skeleton's
 * animation and sets standing. The muscles follow the skeleton's angles while live is true, so
 * clearing live lets the body go limp.
 */
#include "bodies/alien/alien.h"

#include "bodies/alien/alien_part.h"
#include "bodies/shared/hand.h"
#include "bodies/takeover/takeover.h"
#include "platform/animation/animator.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

// The skeleton's horizontal scale. turnTo writes it with either sign, so the size stays the same
// and only the side changes.
constexpr float skeletonScale = 5;

}  // namespace

void Aline::describe(Type<Aline>& type) {
    type.base<Creature>();
    type.field("up_targ", &Aline::up_targ).field("HP", &Aline::HP).field("live", &Aline::live);
    type.field("super", &Aline::super).field("titen", &Aline::titen).field("stylbody", &Aline::stylbody);
    type.field("catsh", &Aline::catsh).field("standing", &Aline::standing).field("ground", &Aline::ground);

    type.field("_alinpart", &Aline::_alinpart).field("_MainTex", &Aline::_MainTex).field("_blod", &Aline::_blod);
    type.field("_bons", &Aline::_bons).field("filt", &Aline::filt).field("iscostem", &Aline::iscostem);
    type.field("_mss", &Aline::_mss).field("colpower", &Aline::colpower).field("brickforc", &Aline::brickforc);
    type.field("splash", &Aline::splash).field("expparts", &Aline::expparts).field("spblod", &Aline::spblod);
    type.field("wall", &Aline::wall).field("alidmg", &Aline::alidmg).field("alineexp", &Aline::alineexp);

    type.field("_hedtargit", &Aline::_hedtargit).field("fot", &Aline::fot).field("fot2", &Aline::fot2);
    type.field("ahlig", &Aline::ahlig).field("_hedrey", &Aline::_hedrey).field("rey", &Aline::rey);
    type.field("layer", &Aline::layer).field("adarfrection", &Aline::adarfrection).field("f", &Aline::f);
    type.field("desredduraction", &Aline::desredduraction).field("elapsedtim", &Aline::elapsedtim);

    type.field("grab", &Aline::grab).field("anitra", &Aline::anitra).field("center", &Aline::center);
    type.field("wapen", &Aline::wapen).field("tighrad", &Aline::tighrad).field("smochfire", &Aline::smochfire);
    type.field("_animelxtrsty", &Aline::_animelxtrsty);

    type.method("minesdmeg", &Aline::minesdmeg).method("heel", &Aline::heel).method("grabing", &Aline::grabing);
    type.method("uistand", &Aline::uistand).method("uiwoling", &Aline::uiwoling).method("uisit", &Aline::uisit);
    type.method("uiflat", &Aline::uiflat).method("fireanime", &Aline::fireanime);
    type.method("shengfaceA", &Aline::shengfaceA).method("shengfaceb", &Aline::shengfaceb);
    type.method("upcosteskin", &Aline::upcosteskin).method("admonster", &Aline::admonster);
    type.method("ignorcolider", &Aline::ignorcolider).method("ignetfire", &Aline::ignetfire);
    type.method("elxtrsty", &Aline::elxtrsty).method("alininjector", &Aline::alininjector);
    type.method("expdmg", &Aline::expdmg);
}

void Aline::onCreate() {
    df_up = up_targ;
    _anim = get<Animator>();
    // Health and animator are taken before this return because an alien with a supplied skin needs
    // them too: heel restores df_up, and adopt plays nothing without _anim. Such an alien gets
    // neither skin nor part masses here.
    if (iscostem) return;
    // This also fills _alinpart, so it has to come before the loop over the masses.
    upcosteskin(_MainTex);
    for (const Ref<AlineParts>& part : _alinpart) {
        if (const Ref<Body> body = part->get<Body>()) body->setMass(_mss);
    }
}

void Aline::minesdmeg(float amount) {
    if (super) return;
    // The blow that uses up the health does not kill; the next one does. From 5, blows of 3 leave
    // 2, then -1 with the alien still alive, and the third clears live. The size of that last blow
    // does not matter, and the health stays at -1.
    if (up_targ > 0) {
        up_targ -= amount;
    } else {
        live = false;
    }
}

void Aline::uiwoling() {
    adopt("wolking", true);
    log().info("wolking");
}

// The animation and the balance are set apart from each other because one state can serve two
// postures: uiwoling and fireanime both play "wolking", but only the first keeps the alien on its
// feet.
void Aline::adopt(std::string_view state, bool balanced) {
    if (_anim) _anim->play(state);
    standing = balanced;
}

void Aline::turnTo(bool right) {
    // The holder and the skeleton take opposite signs: facing right is -1 for the holder and 5 for
    // the skeleton, facing left 1 and -5. The values are set outright, so turning the same way
    // twice changes nothing.
    if (wapen) wapen->setScaleX(right ? -1 : 1);
    if (anitra) anitra->setScaleX(right ? skeletonScale : -skeletonScale);
    for (const Ref<AlineParts>& part : allUnder<AlineParts>()) right ? part->faceA() : part->faceB();
}

void Aline::posik(Vec2 point) {
    // Muscles read only angles, so the skeleton stays behind as the body moves. Only aiming needs it in place.
    if (anitra && center) anitra->setPosition(center->position());
    Creature::posik(point);
}

void Aline::grabing() {
    if (grab) grab->hand();
}

// The parts are gathered afresh on each call, so a part that has since been added under the alien
// is dressed too, and the methods that go through _alinpart reach it from then on.
void Aline::upcosteskin(const TexturePtr& skin) {
    _alinpart = allUnder<AlineParts>();
    for (const Ref<AlineParts>& part : _alinpart) part->uploadtextur(skin);
    IGNO();
}

void Aline::admonster(const Template& outfit) {
    // With no template or no body to wear it, the alien keeps the outfit it has on.
    if (!outfit || !tighrad) return;
    if (mons) mons->destroy();
    mons = spawn(outfit, tighrad->position(), tighrad->angle(), tighrad);
    // Being a child of tighrad is not relied on to hold the outfit in place; a fixed joint ties it
    // to that body in the simulation.
    mons->add<FixedJoint>()->setConnectedBody(tighrad->get<Body>());
    IGNO();
}

void Aline::ignorcolider(const Ref<Collider>& collider) {
    physics().ignoreAll(*collider, object());
}

void Aline::ignetfire() {
    // This clears standing, so a burning alien loses its balance while its legs go on moving.
    fireanime();
    for (const Ref<AlineParts>& part : _alinpart) {
        // A part may be gone by now, as the list is refreshed only by upcosteskin; hence the test
        // for each entry.
        if (part) part->get<ignoet>()->setIgnor(true);
    }
    for (const Ref<Object>& flames : smochfire) {
        if (flames) flames->setActive(true);
    }
}

void Aline::elxtrsty() {
    // Without this animator the shock has no effect at all, and the health is not halved either.
    if (!_animelxtrsty) return;
    _animelxtrsty->setEnabled(true);
    log().info("{}", object().name);
    _animelxtrsty->play("elextrs");
    // As up_targ is also the height of the head, the shock makes the alien sag as well as
    // weakening it: 5 becomes 2.5.
    up_targ /= 2;
}

void Aline::alininjector(const std::vector<TexturePtr>& sheets) {
    for (const Ref<AlineParts>& part : _alinpart) {
        if (part) part->v(sheets);
    }
}

void Aline::expdmg(const std::vector<TexturePtr>& sheets) {
    // The pick can come up empty, for instance when the chosen part is gone. Nothing is torn off
    // then, but the alien still dies.
    if (const Ref<AlineParts> part = random().pick(_alinpart)) {
        part->injector(random().pick(sheets), true);
        // With a break force of 0 the joint gives way under the slightest load, and the physics
        // does the tearing.
        if (const Ref<Joint> joint = part->get<Joint>()) joint->setBreakForce(0);
    }
    live = false;
}

}  // namespace kb
