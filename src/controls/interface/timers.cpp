/*
 * Changes things as time passes: a text fades by frames, while the others wait a number of
 * seconds. The two components with routines stop their old one before they run another, so two
 * never compete for the same target.
 */
#include "controls/interface/timers.h"

#include "platform/scene/type.h"
#include "platform/ui/graphic.h"

namespace kb {

void FadeText::describe(Type<FadeText>& type) {
    type.field("alpha", &FadeText::alpha);
}

void FadeText::onFrame() {
    Color& color = get<Text>()->color;
    // The text's colour is the source: raising its opacity elsewhere starts the fade again, while
    // a value written to `alpha` is overwritten here.
    alpha = color.a;
    if (alpha <= 0) return;
    constexpr float step = 0.01F, roundingError = 1e-5F;
    // Repeated subtraction can leave slightly more than 0.01 after 99 steps from 1; the tolerance
    // still lets the hundredth frame reach exactly 0.
    alpha = alpha > step + roundingError ? alpha - step : 0;
    color = Color().withAlpha(alpha);
}

void desactivafter::describe(Type<desactivafter>& type) {
    type.field("var", &desactivafter::var).field("timer", &desactivafter::timer).method("apply", &desactivafter::apply);
}

void ComponentToggler::describe(Type<ComponentToggler>& type) {
    type.field("targetComponent", &ComponentToggler::targetComponent);
    type.field("toggleInterval", &ComponentToggler::toggleInterval);
}

void ComponentToggler::onEnable() {
    stopRoutines();
    run(toggle());
}

Routine ComponentToggler::toggle() {
    if (!targetComponent) {
        log().warning("يرجى سحب المكون (Component) ووضعه في خانة Target Component في الـ Inspector!");
        co_return;
    }
    while (true) {
        co_await seconds(toggleInterval);
        // The target may have been destroyed during the wait, so it is checked again.
        if (!targetComponent) co_return;
        targetComponent->setEnabled(!targetComponent->enabled());
    }
}

void TimedGameObjectActivator::describe(Type<TimedGameObjectActivator>& type) {
    using T = TimedGameObjectActivator;
    type.field("target", &T::target).field("activeTime", &T::activeTime);
    type.method("ActivateTemporarily", &T::ActivateTemporarily);
}

void TimedGameObjectActivator::ActivateTemporarily() {
    if (!target || target->activeSelf()) return;
    target->setActive(true);
    // An earlier wait may still be running if something else hid the target. With 2 seconds, shown
    // at 0, hidden at 1 and shown again at 1.5, it would hide the target at 2 instead of 3.5.
    stopRoutines();
    run(hideLater());
}

Routine TimedGameObjectActivator::hideLater() {
    co_await seconds(activeTime);
    if (target) target->setActive(false);
}

void DESTROY::describe(Type<DESTROY>& type) {
    type.field("t", &DESTROY::t);
}

}  // namespace kb
