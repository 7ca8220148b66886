/*
 * Keeps an alien upright by pulling its head toward a point above its support, and lets it go limp
 * when it cannot stand. Each frame checks that the alien lives and still has its four target
 * joints, then either balances or slackens. Balancing pins the feet, derives a support point from
 * them or from the ground below the head, and aims the head joint above it. `ground` carries the
 * outcome over to the next frame's animation.
 */
#include "bodies/alien/alien.h"

#include <array>

#include "bodies/shared/easing.h"
#include "bodies/shared/ground_probe.h"
#include "platform/animation/animator.h"
#include "platform/core/fetch.h"
#include "platform/physics/joint.h"

namespace kb {
namespace {

constexpr float rampAtLanding = 0.5F;  ///< Seconds into its ramp at which the head's pull starts again.

}  // namespace

void Aline::onFrame() {
    const bool whole = live && _hedtargit && fot && fot2 && ahlig;
    // balance() uses these joints without checking them, so this test has to come first.
    if (whole && standing) {
        if (_anim) {
            // The z of a quaternion is the sine of half the angle for a turn about z, so a tilt of
            // 60 degrees either way gives 0.5.
            _anim->setFloat("rota", std::abs(object().localPose().rotation.z));
            // Still the result of the previous balancing, since balance() below is what updates
            // `ground`.
            _anim->setBool("jump", ground);
        }
        balance();
    } else {
        slacken();
        // An alien that is whole but not standing goes limp without getting this tag.
        if (!whole) object().tag = "trash";
    }
}

// Balancing reads most of the alien, its four target joints, their solver states and its animator.
void Aline::fetchForHook(int stage) const {
    // Holds addresses, so no Ref is copied. Stage 0 requests what the Refs need, and later stages
    // follow them to the joints themselves.
    const std::array joints{&_hedtargit, &fot, &fot2, &ahlig};
    if (stage == 0) {
        for (const Ref<TargetJoint>* joint : joints) joint->prefetch();
        _anim.prefetch();
        fetchWhole(*this);
        return;
    }
    for (const Ref<TargetJoint>* joint : joints) {
        if (const TargetJoint* held = joint->get()) fetchWhole(*held);
    }
    if (const Animator* animator = _anim.get()) __builtin_prefetch(animator);
    object().fetchLocalPose();
}

void Aline::balance() {
    ahlig->setEnabled(false);
    const auto [first, second] = pinFeet(*this, underFeet_, *fot, *fot2, rey, layer, wapp);
    if (first) fot->setFrequency(adarfrection);
    if (second) fot2->setFrequency(adarfrection);

    // With feet at (1, 0) and (3, 0) the support is (2, 0); with one foot down it is that foot's
    // point.
    std::optional<Vec2> support = first ? first : second;
    if (first && second) support = (*first + *second) / 2.F;
    if (!support) {
        if (const auto below = probeGround(*this, _hedtargit->position(), _hedrey, layer, wapp)) support = below->point;
    }

    ground = support.has_value();
    _hedtargit->setEnabled(ground);
    if (ground) {
        _hedtargit->setFrequency(rampUp(elapsedtim, clock().delta, desredduraction, 0, f));
        _hedtargit->setTarget(*support + Vec2(0, up_targ));
    } else {
        // Set again in each frame without support, so the ramp resumes from here on landing.
        elapsedtim = rampAtLanding;
    }
}

// Checks each joint by itself, because this also runs when some of them are gone.
void Aline::slacken() {
    for (TargetJoint* joint : {_hedtargit.get(), ahlig.get(), fot.get(), fot2.get()}) {
        if (joint) joint->setEnabled(false);
    }
}

}  // namespace kb
