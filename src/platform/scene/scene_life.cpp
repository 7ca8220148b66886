// The life of components: creation, switching on and off, start, the calls of each frame, and destruction.
#include <bit>

#include "platform/engine.h"
#include "platform/scene/hooks.h"

namespace kb {
namespace {

/// What starts in one round may create more to start; this bounds a chain that has no end.
constexpr int mostStartRounds = 8;

bool shouldRun(const Component& component) {
    return component.enabled() && component.object().active();
}

void collectComponents(const Object& object, std::vector<Ref<Component>>& found) {
    for (const auto& component : object.components()) found.emplace_back(component.get());
    for (const auto& child : object.children()) collectComponents(*child, found);
}

}  // namespace

void Scene::tell(Component& component, void (Component::*hook)()) {
    guard(component, [&] { (component.*hook)(); });
}

void Scene::report(const Component& component, const MissingReference& missing) {
    ++missingReferences_;
    engine_.log.info("{} on \"{}\" is missing {}", component.type_->name, component.object().name, missing.what);
}

void Scene::refreshActivity(Object& top) {
    std::vector<Ref<Component>> changed;
    markActivity(top, top.parent_->active_, changed);
    switchComponents(changed);
}

void Scene::markActivity(Object& object, bool parentActive, std::vector<Ref<Component>>& changed) {
    const bool active = parentActive && object.activeSelf_;
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->stopRoutines();
        changed.emplace_back(component.get());
    }
    for (const auto& child : object.children_) markActivity(*child, active, changed);
}

// Every pass looks at the state afresh, because a handler may switch any of them again.
void Scene::switchComponents(std::span<const Ref<Component>> changed) {
    for (const Ref<Component>& c : changed) {
        if (!shouldRun(*c) && std::exchange(c->toldEnabled_, false)) tell(*c, &Component::onDisable);
    }
    for (const Ref<Component>& c : changed) {
        if (c->running_ == shouldRun(*c)) continue;
        c->running_ = !c->running_;
        tell(*c, c->running_ ? &Component::onAttach : &Component::onDetach);
    }
    for (const Ref<Component>& c : changed) {
        if (!c->object_->active_ || std::exchange(c->created_, true)) continue;
        c->type_->used_ = true;
        tell(*c, &Component::onCreate);
    }
    for (const Ref<Component>& c : changed) {
        if (!c->running_ || std::exchange(c->toldEnabled_, true)) continue;
        enlist(*c);
        tell(*c, &Component::onEnable);
    }
}

void Scene::enlist(Component& component) {
    if (!component.started_) {
        unstarted_.emplace_back(&component);
        return;
    }
    for (std::size_t i = 0; i < callees_.size(); ++i) {
        const std::uint32_t hook = 1U << i;
        if (!component.type_->wants(hook) || (component.listed_ & hook) != 0) continue;
        component.listed_ |= hook;
        callees_[i].emplace_back(&component);
    }
}

void Scene::startNewComponents() {
    for (int round = 0; round < mostStartRounds && !unstarted_.empty(); ++round) {
        for (const Ref<Component>& c : std::exchange(unstarted_, {})) {
            if (!c || !c->running_ || std::exchange(c->started_, true)) continue;
            enlist(*c);
            tell(*c, &Component::onStart);
        }
    }
}

// Drops from the list, as it goes, those that no longer belong in it.
void Scene::call(const Hook<>& hook) {
    startNewComponents();
    std::vector<Ref<Component>>& list = callees_[std::countr_zero(hook.bit)];
    const std::size_t count = list.size();
    // A large crowd does not fit the processor's cache, so fetch ahead: the lives of references, then the components
    // that they lead to, then their objects, which most handlers read, and what the components ask for themselves.
    constexpr std::size_t lead = 4;
    const auto coming = [&](std::size_t ahead) -> const Component* {
        return ahead < count ? list[ahead].get() : nullptr;
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 4 * lead < count) list[i + 4 * lead].prefetch();
        __builtin_prefetch(coming(i + 3 * lead));
        if (const Component* next = coming(i + 2 * lead)) {
            __builtin_prefetch(next->object_);
            if (next->type_->wants(Component::fetchBit)) next->fetchForHook(0);
        }
        if (const Component* next = coming(i + lead); next && next->type_->wants(Component::fetchBit))
            next->fetchForHook(1);
        Component* component = list[i].get();
        if (!component) continue;
        if (!component->running_ || !component->type_->wants(hook.bit)) {
            component->listed_ &= ~hook.bit;
            continue;
        }
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
        tell(*component, hook.method);
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scene::announceQuit() {
    for (const Ref<Component>& component : all<Component>()) tell(*component, &Component::onQuit);
}

void Scene::destroyDoomed() {
    std::erase_if(countdowns_, [now = engine_.clock.time](const Countdown& countdown) {
        if (countdown.object && countdown.due <= now) countdown.object->destroy();
        return !countdown.object || countdown.due <= now;
    });
    while (!removedComponents_.empty() || !doomedObjects_.empty()) {
        for (const Ref<Component>& component : std::exchange(removedComponents_, {})) {
            if (component) removeNow(*component);
        }
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {})) {
            if (object) destroyNow(*object);
        }
    }
}

void Scene::removeNow(Component& component) {
    component.setEnabled(false);
    if (component.created_) tell(component, &Component::onDestroy);
    component.setEnabled(false);  // In case a handler switched it on again.

    const std::unique_ptr<Component> last = component.object_->removeQuietly(component);
}

void Scene::destroyNow(Object& object) {
    object.setActive(false);
    std::vector<Ref<Component>> components;
    collectComponents(object, components);
    for (const Ref<Component>& component : components) {
        if (component->created_) tell(*component, &Component::onDestroy);
    }
    object.setActive(false);  // As above.
    object.detach();
}

}  // namespace kb
