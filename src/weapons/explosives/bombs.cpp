/*
 * Bombs that give way to an effect when a call, a timer, a contact or a hard knock sets them off.
 * The paths all end in detonate, which does the swap. boground has no effect of its own: it
 * watches a line and calls the explomanger on its object.
 */
#include "weapons/explosives/bombs.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur.h"
#include "bodies/dinosaur/dinosaur_limb.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "weapons/hard_contact.h"

namespace kb {
namespace {

/// Swaps the bomb for the effect; only once, however many things set it off in one frame.
void detonate(const Component& bomb, const Template& effect) {
    if (bomb.doomed()) return;
    // Destroying comes first, so that anything the new effect sets off finds the bomb already
    // doomed. The position can still be read afterwards.
    bomb.object().destroy();
    bomb.spawn(effect, bomb.position());
}

/// Runs from 0 to 1 and back as x grows by 2.
float pingPong(float x) {
    // The remainder lies between -1 and 1: 0.5 stays 0.5, 1.5 becomes -0.5 and so 0.5 again, and 2
    // gives 0.
    return std::abs(std::remainder(x, 2.F));
}

}  // namespace

void explomanger::describe(Type<explomanger>& type) {
    type.field("eff", &explomanger::eff).field("scond", &explomanger::scond).method("explod", &explomanger::explod);
    type.method("StartEXP", &explomanger::StartEXP).method("chin", &explomanger::chin);
}

void explomanger::explod() {
    detonate(*this, eff);
}

Routine explomanger::explodeLater() {
    co_await seconds(scond);
    explod();
}

void boground::describe(Type<boground>& type) {
    type.field("t", &boground::t).field("f", &boground::f).field("layer", &boground::layer);
    type.field("hit", &boground::hit);
}

void boground::onFrame() {
    // Once true, hit stays true and the line is no longer cast, so the bomb remains armed after
    // the intruder has left.
    hit = hit || physics().lineCast(t->position(), f->position(), layer);
}

void boground::onContactBegin(const Contact& /*contact*/) {
    // The object must carry an explomanger as well.
    if (hit) get<explomanger>()->explod();
}

void Bomb2D::describe(Type<Bomb2D>& type) {
    type.field("fuseTime", &Bomb2D::fuseTime).field("autoActivate", &Bomb2D::autoActivate);
    type.field("flashSpeed", &Bomb2D::flashSpeed).field("flashColor", &Bomb2D::flashColor);
    type.field("activeSprite", &Bomb2D::activeSprite).field("explosionPrefab", &Bomb2D::explosionPrefab);
    type.method("Activate", &Bomb2D::Activate);
}

void Bomb2D::onCreate() {
    // The colour is kept before any flashing starts, since burn blends from it and puts it back at
    // the end.
    originalColor = get<SpriteRenderer>()->color;
}

void Bomb2D::onStart() {
    if (autoActivate) Activate();
}

void Bomb2D::Activate() {
    // The exchange returns the old value, so a second call leaves here and a single fuse burns.
    if (std::exchange(lit, true)) return;
    if (activeSprite) get<SpriteRenderer>()->sprite = activeSprite;
    run(burn());
}

Routine Bomb2D::burn() {
    const auto renderer = get<SpriteRenderer>();
    // A fuseTime of 0 or less skips the flashing and detonates at once.
    for (float elapsed = 0; elapsed < fuseTime;) {
        elapsed += clock().delta;
        // The phase comes from the clock, not from the fuse, so bombs of equal flashSpeed flash in
        // step. At 8 a full cycle takes a quarter of a second.
        renderer->color = lerp(originalColor, flashColor, pingPong(clock().time * flashSpeed));
        co_await nextFrame();
    }
    renderer->color = originalColor;
    detonate(*this, explosionPrefab);
}

void tokyobom::describe(Type<tokyobom>& type) {
    type.field("col", &tokyobom::col).field("size", &tokyobom::size).field("_texture", &tokyobom::_texture);
    type.field("effect", &tokyobom::effect).method("exp", &tokyobom::exp);
}

void tokyobom::onContactBegin(const Contact& contact) {
    if (anyPointAbove(contact, col)) exp();
}

void tokyobom::exp() {
    for (const auto& collider : physics().overlapCircleAll(position(), size)) {
        // This runs per limb: a dinosaur with three limbs in reach gets three calls.
        if (const auto limb = collider->get<danoani>()) limb->_daino->D2D();
        if (const auto part = collider->get<AlineParts>()) {
            part->injector(_texture, false);
            // One part in reach is enough to end the whole alien, while the new texture goes only
            // to the parts reached.
            part->_alin->live = false;
        }
    }
    detonate(*this, effect);
}

}  // namespace kb
