/*
 * Carries out the popup's actions on the selected object: delete, flip, freeze, heal and rotate.
 * Each button reads the selection when it acts and tells by the components on it whether one
 * object or a whole creature is meant. Freezing works in two halves: the button changes the body's
 * type and adds ice, and the ice watches that type and breaks by itself once the body is no longer
 * static.
 */
#include "controls/popup/object_buttons.h"

#include <algorithm>

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur.h"
#include "bodies/dinosaur/dinosaur_limb.h"
#include "bodies/human/human.h"
#include "bodies/human/human_part.h"
#include "bodies/ragdoll/ragdoll.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "bodies/shared/object_marker.h"
#include "controls/selection/shared_state.h"
#include "platform/graphics/particles.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace kb {

void PopupButton::describe(Type<PopupButton>& type) {
    type.field("pup", &PopupButton::pup);
}

// Asked anew on each call, so a change of selection takes effect at once.
Ref<Object> PopupButton::target() const {
    return pup->game;
}

void destroyboton::describe(Type<destroyboton>& type) {
    type.base<PopupButton>().method("dest", &destroyboton::dest);
}

void destroyboton::dest() {
    // Creature parts are tried before the plain marker, so a part that also had a marker would
    // still take its whole creature along. A selection with none of the three stays.
    if (const auto part = selected<AlineParts>()) {
        part->_alin->object().destroy();
    } else if (const auto limb = selected<danoani>()) {
        limb->_daino->object().destroy();
    } else if (const auto marker = selected<OBJECTS>()) {
        marker->del();
    }
}

void FilipBOTON::describe(Type<FilipBOTON>& type) {
    type.base<PopupButton>().method("rghit", &FilipBOTON::rghit).method("lift", &FilipBOTON::lift);
}

void FilipBOTON::rghit() {
    const auto chosen = target();
    if (!chosen) return;
    const float scale = chosen->localScale().x;
    if (const auto part = chosen->get<AlineParts>()) {
        // The sign of the part's own scale tells which way the alien faces now, and so which turn
        // to ask for.
        scale > 0 ? part->_alin->shengfaceA() : part->_alin->shengfaceb();
        log().info("{}", scale > 0 ? "a" : "-a");
    } else if (const auto limb = chosen->get<damgeparts>()) {
        limb->_rg->flip();
    } else if (const auto limb = chosen->get<danoani>()) {
        limb->_daino->flipdaino();
    } else if (const auto humanPart = chosen->get<DrawLines>()) {
        Object& human = humanPart->player->object();
        // The whole human is mirrored at its root, since turning a single part would tear the
        // figure apart.
        human.setScaleX(-human.localScale().x);
    } else if (chosen->tag != "noflip" && chosen->tag != "sword") {
        // Only the sign changes: a width of 2 becomes -2.
        chosen->setScaleX(-scale);
    }
}

void freezboton::describe(Type<freezboton>& type) {
    type.base<PopupButton>().field("ice", &freezboton::ice).method("freez", &freezboton::freez);
}

void freezboton::freez() {
    const auto body = selected<Body>();
    if (!body) return;
    // Whatever is not static gets pinned, kinematic bodies included; freeing makes the body
    // dynamic in either case.
    const bool freezing = body->type() != BodyType::Static;
    body->setType(freezing ? BodyType::Static : BodyType::Dynamic);
    // Ice goes in its own frame, so a body freed and pinned again before that still has its block
    // and needs no second one.
    const bool iced = std::ranges::any_of(body->object().children(), [](const std::unique_ptr<Object>& child) {
        return static_cast<bool>(child->get<Frost>());
    });
    // Spawned under the body's object, because `Frost` takes the body from its parent.
    if (freezing && !iced) spawn(ice, body->position(), body->object().angle(), &body->object());
}

void Frost::describe(Type<Frost>& type) {
    type.field("margin", &Frost::margin, 0, 10).field("thaw", &Frost::thaw);
}

void Frost::onStart() {
    // Without a parent that has a body, the ice breaks in its first frame.
    body_ = object().parent() ? object().parent()->get<Body>() : nullptr;
    fit();
}

void Frost::onFrame() {
    if (body_ && body_->type() == BodyType::Static) return;
    const auto block = get<SpriteRenderer>();
    if (const auto pieces = spawn(thaw, position(), object().angle()); pieces && block) {
        // The pieces have no parent to scale them, so the size is worked out here: a block 2 wide
        // at a scale of 1.5 gives 3. A mirrored object has a negative scale, hence the absolute
        // value.
        const Vec2 size = block->size * glm::abs(Vec2(object().pose().scale));
        for (const auto& burst : pieces->allUnder<ParticleSystem>()) burst->area = size;
    }
    object().destroy();
}

// Runs once, at the start, so later changes to the pictures do not resize the ice.
void Frost::fit() {
    if (!body_) return;
    const Object& frozen = body_->object();
    std::optional<Bounds> box;  // In the frozen object's space, which is also the ice's.
    for (const auto& picture : frozen.allUnder<SpriteRenderer>()) {
        const Object& holder = picture->object();
        // Leaves out the ice's own picture, pictures that move with another body further down, and
        // those without a sprite.
        if (holder.isWithin(&object()) || holder.above<Body>() != body_ || !picture->sprite) continue;
        const Vec2 natural = picture->sprite.localBounds().size();
        // A size of zero on an axis stands for the sprite's natural size there.
        const Vec2 extent{picture->size.x != 0 ? picture->size.x : natural.x,
                          picture->size.y != 0 ? picture->size.y : natural.y};
        // The pivot is a share of the extent: (0.5, 0.5) with 2 by 1 puts the low corner at (-1,
        // -0.5).
        const Vec2 low = -picture->sprite.pivot * extent;
        // Two opposite corners would not do for a turned picture: in a square at 45 degrees they
        // can lie on one vertical line and give no width.
        for (const Vec2& corner : {low, low + extent, Vec2(low.x + extent.x, low.y), Vec2(low.x, low.y + extent.y)}) {
            const Vec2 point = frozen.toLocal(holder.toWorld(corner));
            box = box ? Bounds{glm::min(box->min, point), glm::max(box->max, point)} : Bounds{point, point};
        }
    }
    if (!box) return;
    // The lower bound keeps the division below from meeting a zero scale.
    const Vec2 scale = glm::max(glm::abs(Vec2(frozen.pose().scale)), 1e-3F);
    // The margin is in world units but the box is not: 0.1 at a scale of 2 adds 0.05 on each side
    // here, which shows as 0.1.
    const Vec2 size = box->size() + 2 * margin / scale;
    object().setLocalPosition(box->center());
    object().setLocalAngle(0);
    if (const auto block = get<SpriteRenderer>()) block->size = size;
    for (const auto& glints : object().allUnder<ParticleSystem>()) glints->area = size;
}

void HelManger::describe(Type<HelManger>& type) {
    type.base<PopupButton>().field("shine", &HelManger::shine).method("hell", &HelManger::hell);
}

void HelManger::hell() {
    Ref<Object> healed, held;
    if (const auto part = selected<AlineParts>()) {
        part->_alin->heel();
        healed = &part->_alin->object();
        // Remembered because a held object may lie under the alien, and its bodies should not
        // shine.
        held = part->_alin->wapp;
    } else if (const auto humanPart = selected<DrawLines>(); humanPart && humanPart->player) {
        humanPart->player->hil();
        healed = &humanPart->player->object();
    }
    if (!healed) return;
    for (const auto& body : healed->allUnder<Body>()) {
        if (!held || !body->object().isWithin(held)) spawn(shine, body->position(), 0, &body->object());
    }
}

void ROTATIONBUTON::describe(Type<ROTATIONBUTON>& type) {
    type.base<PopupButton>().field("game", &ROTATIONBUTON::game).field("ro", &ROTATIONBUTON::ro);
    type.method("rot", &ROTATIONBUTON::rot);
}

void ROTATIONBUTON::onStart() {
    // Must be on the same object, as `onFrame` reads it without a test.
    gUI = get<inpuGUI>();
}

void ROTATIONBUTON::onFrame() {
    if (gUI->drg) rot();
}

void ROTATIONBUTON::rot() {
    if (!game) return;
    log().info("{}", game->name);
    // The handle turns first, and the body then takes the handle's angle, not the same step: with
    // the handle at 30 and `ro` 2, a body at 90 goes to 32.
    game->setAngle(game->angle() + ro);

    const auto body = selected<Body>();
    if (!body) return;
    if (body->type() == BodyType::Dynamic) {
        // A dynamic body is turned through the physics; others have their object's angle set
        // directly.
        body->moveRotation(game->angle());
    } else {
        body->object().setAngle(game->angle());
    }
}

}  // namespace kb
