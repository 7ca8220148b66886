/*
 * Updates the three rosters of animation components, with the IK chains last because they bend
 * bones that the other two have just posed.
 */
#include "platform/animation/animator.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace kb {

Animation::Animation(Engine&) {}
Animation::~Animation() = default;

void Animation::update() {
    animators_.update();
    players_.update();
    chains_.update();
}

void addAnimationComponents(Registry& registry) {
    registry.add<Animator>("Animator").add<ClipPlayer>("ClipPlayer").add<TwoBoneIk>("TwoBoneIk");
}

}  // namespace kb
