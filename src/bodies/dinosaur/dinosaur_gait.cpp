/*
 * Looks for ground below the dinosaur each frame and sets its animation, skeleton angle and
 * strength to match. On the ground fr() rebuilds the strength; in the air the ramp's time is held
 * at 0, so the next landing starts it anew.
 */
#include "bodies/dinosaur/dinosaur_gait.h"

#include "bodies/dinosaur/dinosaur.h"
#include "bodies/shared/ground_probe.h"
#include "platform/animation/animator.h"
#include "platform/scene/type.h"

namespace kb {

void BODYMANGER::describe(Type<BODYMANGER>& type) {
    type.field("hd", &BODYMANGER::hd).field("ry", &BODYMANGER::ry).field("layer", &BODYMANGER::layer);
    type.field("gh", &BODYMANGER::gh).field("rot", &BODYMANGER::rot).field("animbody", &BODYMANGER::animbody);
    type.method("hedrey", &BODYMANGER::hedrey);
}

// Reads `hd` unchecked, so a caller must know that it still exists.
Ref<Collider> BODYMANGER::hedrey() const {
    const std::optional<RayHit> ground = probeGround(*this, hd->position(), ry, layer);
    return ground ? ground->collider : nullptr;
}

void BODYMANGER::onCreate() {
    animator_ = get<Animator>();
    dinosaur_ = get<dainomanger>();
}

void BODYMANGER::onFrame() {
    if (!hd || !gh || !animbody) return;          // Lava takes a dinosaur part by part.
    animbody->setActive(dinosaur_->orgforc > 0);  // Its roar is played there too.
    if (hedrey()) {
        // The z of the rotation is the sine of half the tilt: a `rot` of 0.5 means running beyond
        // 60 degrees to either side.
        animator_->play(std::abs(gh->localPose().rotation.z) > rot ? "foword" : "walk");
        animbody->setAngle(0);
        dinosaur_->fr();
    } else {
        dinosaur_->elapsedtim = 0;
        animator_->play("jump");
        animbody->setRotation(gh->rotation());
    }
}

}  // namespace kb
