// An object's place in the tree, and its components. Its pose is in object_pose.cpp.
#include "platform/scene/object.h"

#include <atomic>

#include "platform/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace kb {
namespace {

void collectActive(Object& object, std::vector<Ref<Object>>& found) {
    found.emplace_back(&object);
    for (const auto& child : object.children()) {
        if (child->activeSelf()) collectActive(*child, found);
    }
}

}  // namespace

// Runs once for each class asked for through `of<T>()`, whose static keeps the number. The counter
// is atomic because two threads may be asking for different classes for the first time.
int ComponentKind::nextIndex() {
    static std::atomic<int> count = 0;
    return count++;
}

Object::Object(Scene& scene, Object* parent) : parent_(parent), scene_(scene) {}
Object::~Object() = default;

void Object::setLayer(Layer layer) {
    if (layer == layer_) return;
    // The components hear of it while `layer()` still gives the old layer.
    tellPlaced();
    layer_ = layer;
}

void Object::setActive(bool on) {
    if (on == activeSelf_) return;
    activeSelf_ = on;
    scene_.refreshActivity(*this);
}

// With a delay it only notes a countdown: at game time 12, a delay of 0.5 is noted as 12.5, and
// `doomed()` stays false for now. Otherwise the exchange lets only the first call through, so the
// object is not listed twice here.
void Object::destroy(float delay) {
    if (delay > 0) {
        scene_.countdowns_.push_back({this, scene_.engine().clock.time + delay});
    } else if (!std::exchange(doomed_, true)) {
        scene_.doomedObjects_.emplace_back(this);
    }
}

bool Object::doomed() const {
    return doomed_ || (parent_ && parent_->doomed());
}

// An object at the top of the scene hangs from the hidden root, which has no parent itself. That
// root is reported as none, so callers never meet it.
Ref<Object> Object::parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

Ref<Object> Object::grandparent() const {
    return parent_ ? parent_->parent() : nullptr;
}

// Direct children win over deeper ones; then each branch is searched to its end in turn. If
// neither child A nor child B has the name, A/X/N is found before B/N.
Ref<Object> Object::child(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
    }
    for (const auto& child : children_) {
        if (Ref<Object> found = child->child(childName)) return found;
    }
    return nullptr;
}

std::vector<Ref<Object>> Object::tree() {
    std::vector<Ref<Object>> found;
    collectActive(*this, found);
    return found;
}

bool Object::isWithin(const Ref<Object>& root) const {
    const Object* object = this;
    while (object && object != root.get()) object = object->parent_;
    return object != nullptr;
}

void Object::setParent(const Ref<Object>& parent) {
    Object& adopter = parent ? *parent : *scene_.root_;
    // Moving an object under itself or one of its descendants would cut a loop out of the tree, so
    // it is refused.
    if (&adopter == parent_ || adopter.isWithin(this)) return;

    const Pose local = adopter.pose().toLocal(pose());
    beginPlacing();
    // Stored only now, because `beginPlacing` may rewrite `local_` from the world pose under the
    // old parent.
    local_ = local;
    // `detach` looks in the list of `parent_`, so this must come before `parent_` changes.
    adopter.children_.push_back(detach());
    parent_ = &adopter;
    // Otherwise a physics move of the new parent could skip this child, and a simulated child
    // would not get its world pose fixed first.
    adopter.mayCarry_ = true;
    scene_.refreshActivity(*this);
}

Object& Object::addChild(std::string childName) {
    Object& child = *children_.emplace_back(new Object(scene_, this));
    child.name = std::move(childName);
    return child;
}

// The result is the only owner: dropping it destroys the object and all below it. `parent_` still
// points to the old parent until the caller changes it.
std::unique_ptr<Object> Object::detach() {
    const auto slot = std::ranges::find(parent_->children_, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*slot);
    parent_->children_.erase(slot);
    return self;
}

Ref<Component> Object::get(std::string_view typeName) const {
    for (const auto& component : components_) {
        if (component->type_->name == typeName) return component.get();
    }
    return nullptr;
}

Component& Object::add(const TypeInfo& type) {
    const Ref<Component> added = &addQuietly(type);
    scene_.switchComponents({&added, 1});
    return *added;
}

// `components_` and `types_` must grow and shrink together, since hooks pair them by index. The
// new revision tells holders of hearer lists to gather them again. `object_` is set after
// `create`, so a component's constructor cannot reach its object yet.
Component& Object::addQuietly(const TypeInfo& type) {
    Component& component = *components_.emplace_back(type.create());
    types_.push_back(&type);
    ++TypeInfo::wantsRevision_;
    component.object_ = this;
    component.type_ = &type;
    return component;
}

void Object::addHearers(std::uint32_t hooks, std::vector<Hearer, BlockAllocator<Hearer>>& out) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (types_[i]->wants(hooks)) out.push_back({components_[i].get(), types_[i]});
    }
}

std::unique_ptr<Component> Object::removeQuietly(const Component& component) {
    const auto slot = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    std::unique_ptr<Component> removed = std::move(*slot);
    // Done while `slot` is still valid, as its index is needed here.
    types_.erase(types_.begin() + (slot - components_.begin()));
    ++TypeInfo::wantsRevision_;
    components_.erase(slot);
    return removed;
}

void Object::send(std::string_view method) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components_[i];
        const Method* found = component.type_->method(method);
        // Methods that take arguments are passed over silently.
        if (found && found->arity == 0) scene_.guard(component, [&] { component.type_->call(component, method); });
    }
}

const TypeInfo& Object::typeOf(const ComponentKind& kind) const {
    const TypeInfo* type = scene_.engine().registry().find(kind);
    if (!type) throwMissing("a registered class of component");
    return *type;
}

// When collecting, it returns null even after matches, which keeps the loop over the children
// going. The starting object is searched even if it is switched off; a child that is switched off
// hides its whole branch.
Component* Object::search(const ComponentKind& kind, Reach reach, std::vector<Component*>* found) const {
    for (const auto& component : components_) {
        if (!component->type_->is(kind, *component)) continue;
        if (!found) return component.get();
        found->push_back(component.get());
    }
    if (reach == Reach::Above && parent_) return parent_->search(kind, reach, found);
    if (reach == Reach::Under) {
        for (const auto& child : children_) {
            if (Component* match = child->activeSelf_ ? child->search(kind, reach, found) : nullptr) return match;
        }
    }
    return nullptr;
}

}  // namespace kb
