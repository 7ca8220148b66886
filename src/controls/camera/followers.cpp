/*
 * Moves objects after other objects, frame by frame or step by step. CAMERAFLOW and cameramover
 * read the selection from the component they refer to, while cameraflow keeps a target of its own,
 * which flow takes from the shared sandbox state and unflow clears.
 */
#include "controls/camera/followers.h"

#include "controls/selection/shared_state.h"
#include "platform/engine.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"

namespace kb {

void CAMERAFLOW::describe(Type<CAMERAFLOW>& type) {
    type.field("_pup", &CAMERAFLOW::_pup).field("smoothSpeed", &CAMERAFLOW::smoothSpeed);
    type.field("offset", &CAMERAFLOW::offset);
}

void CAMERAFLOW::onStep() {
    if (!_pup->game) return;
    // With a speed of 0.125 and a frame of 0.02 s the share is 0.0025; the clamp at 1 keeps a long
    // frame from overshooting.
    const float share = clamp01(smoothSpeed * clock().unscaledDelta);
    object().setPosition3(lerp(object().position3(), _pup->game->position3() + offset, share));
}

void cameraflow::describe(Type<cameraflow>& type) {
    type.field("camer", &cameraflow::camer).field("targit", &cameraflow::targit).field("idle", &cameraflow::idle);
    type.method("flow", &cameraflow::flow).method("unflow", &cameraflow::unflow);
}

void cameraflow::flow() {
    // With nothing pressed the former target stays.
    if (const auto& pressed = engine().shared<SandboxState>()._selectGameobject) targit = pressed;
}

void cameraflow::onFrame() {
    constexpr float cameraDepth = -10;
    if (targit) {
        camer->setPosition3({targit->drawnPosition(), cameraDepth});
    } else {
        idle.raise();
    }
}

void cameramover::describe(Type<cameramover>& type) {
    type.field("pup", &cameramover::pup);
}

void cameramover::onStart() {
    sprite_ = get<SpriteRenderer>();
    // Hidden until a frame finds a selection.
    sprite_->setEnabled(false);
}

void cameramover::onFrame() {
    sprite_->setEnabled(static_cast<bool>(pup->game));
    if (pup->game) object().setPosition3(pup->game->drawnPose().position);
}

}  // namespace kb
