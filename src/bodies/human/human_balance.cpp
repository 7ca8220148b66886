/*
 * Decides each frame whether the human stands or collapses, from its life, its hurt and its
 * joints. Standing pins the feet, hangs the torso's target above them and writes `grawnd`, which
 * `playerV` reads to build or rest the muscles. The animator is told last, so it sees the new
 * `grawnd`.
 */
#include "bodies/human/human_balance.h"

#include "bodies/human/human.h"
#include "bodies/shared/easing.h"
#include "bodies/shared/ground_probe.h"
#include "platform/animation/animator.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void playercontroler::describe(Type<playercontroler>& type) {
    using T = playercontroler;
    type.field("_adar1", &T::_adar1).field("_adar2", &T::_adar2).field("_sder", &T::_sder).field("hed", &T::hed);
    type.field("rey", &T::rey).field("_hedrey", &T::_hedrey).field("layer", &T::layer).field("uphlig", &T::uphlig);
    type.field("frenction", &T::frenction).field("desredduraction", &T::desredduraction);
    type.field("elapsedtim", &T::elapsedtim).field("rb", &T::rb).field("_animator", &T::_animator);
}

void playercontroler::onCreate() {
    human_ = get<playerV>();
}

void playercontroler::onFrame() {
    const bool whole = _adar1 && _adar2 && _sder && hed;
    human_->live && !human_->dmg && whole ? newup() : collapse();
    if (human_->live) animate();
}

void playercontroler::newup() {
    const auto pinned = pinFeet(*this, underFeet_, *_adar1, *_adar2, rey, layer);
    const bool first = pinned[0].has_value(), second = pinned[1].has_value();
    _sder->setEnabled(first || second);
    if (first || second) {
        // An unpinned foot is replaced by the other, so with feet at x 2 and 4 the middle is 3,
        // but with only the first pinned it is 2.
        const Vec2 feet = ((first ? _adar1 : _adar2)->position() + (second ? _adar2 : _adar1)->position()) / 2.F;
        _sder->setTarget(feet + Vec2(0, uphlig));
        _sder->setFrequency(rampUp(elapsedtim, clock().delta, desredduraction, 0, frenction));
    } else {
        elapsedtim = 0;
        _sder->setFrequency(0);
    }
    // The head is probed only when neither foot is pinned, so a human lying down can still count
    // as supported.
    human_->grawnd = first || second || probeGround(*this, hed->position(), _hedrey, layer);
}

void playercontroler::collapse() {
    for (const Ref<TargetJoint>& joint : {_adar1, _adar2, _sder}) {
        // A missing joint is one of the reasons to come here, so the ones that remain must be
        // tested.
        if (joint) joint->setEnabled(false);
    }
    human_->grawnd = false;
}

void playercontroler::animate() {
    if (human_->dmg) {
        _animator->setBool("jump", false);
        _animator->play("dmg");
        return;
    }
    _animator->setBool("jump", !human_->grawnd);
    _animator->setBool("isg", human_->grawnd);
    // Half the angle goes into the sine, so the value grows up to a half turn: 90 degrees gives
    // about 0.71, and 180 gives 1.
    if (rb) _animator->setFloat("rota", std::sin(toRadians(rb->object().angle() / 2)));
}

}  // namespace kb
