#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/type_info.h"

namespace kb {

/// One of a component's callbacks.
template <class... Args>
struct Hook {
    std::uint32_t bit;
    void (Component::*method)(Args...);
};

/// The callbacks that the platform's services deliver with `Object::notify`.
struct Hooks {
    static constexpr Hook<> step{1U << 0, &Component::onStep};
    static constexpr Hook<> frame{1U << 1, &Component::onFrame};
    static constexpr Hook<> lateFrame{1U << 2, &Component::onLateFrame};
    static constexpr Hook<const Contact&> contactBegin{1U << 3, &Component::onContactBegin};
    static constexpr Hook<const Contact&> contactStay{1U << 4, &Component::onContactStay};
    static constexpr Hook<const Contact&> contactEnd{1U << 5, &Component::onContactEnd};
    static constexpr Hook<Collider&> triggerEnter{1U << 6, &Component::onTriggerEnter};
    static constexpr Hook<Collider&> triggerStay{1U << 7, &Component::onTriggerStay};
    static constexpr Hook<Collider&> triggerExit{1U << 8, &Component::onTriggerExit};
    static constexpr Hook<Joint&> jointBreak{1U << 9, &Component::onJointBreak};
    static constexpr Hook<const Pointer&> pointerDown{1U << 10, &Component::onPointerDown};
    static constexpr Hook<const Pointer&> pointerUp{1U << 11, &Component::onPointerUp};
    static constexpr Hook<const Pointer&> click{1U << 12, &Component::onClick};
    static constexpr Hook<const Pointer&> dragBegin{1U << 13, &Component::onDragBegin};
    static constexpr Hook<const Pointer&> drag{1U << 14, &Component::onDrag};
    static constexpr Hook<const Pointer&> dragEnd{1U << 15, &Component::onDragEnd};
    static constexpr Hook<> pointerEnter{1U << 16, &Component::onPointerEnter};
    static constexpr Hook<> pointerExit{1U << 17, &Component::onPointerExit};
    static constexpr Hook<> placed{1U << 18, &Component::onPlaced};
};

/// A class counts as wanting a hook until the first call shows that it does not override it. So to learn whether a
/// notification was handled, ask after sending it.
template <class... Args>
bool Object::wants(const Hook<Args...>& hook) const {
    return std::any_of(types_.begin(), types_.end(), [&](const TypeInfo* type) { return type->wants(hook.bit); });
}

template <class... Args>
void Hearer::hear(const Hook<Args...>& hook, std::type_identity_t<Args>... args) const {
    if (!type->wants(hook.bit)) return;
    Component& heard = *component;
    if (heard.created_) heard.scene().guard(heard, [&] { (heard.*hook.method)(args...); });
}

template <class... Args>
void Object::notify(const Hook<Args...>& hook, std::type_identity_t<Args>... args) {
    const std::size_t count = components_.size();  // Components added by a handler do not hear of this.
    for (std::size_t i = 0; i < count; ++i) Hearer{components_[i].get(), types_[i]}.hear(hook, args...);
}

}  // namespace kb
