// Finding, making and copying objects. Their components' life is in scene_life.cpp.
#include "platform/scene/scene.h"

#include "platform/engine.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type_info.h"

namespace kb {
namespace {

// Checking activeSelf is enough, because the search starts from an active object and skips
// inactive branches whole.
Object* findActive(const Object& top, std::string_view name) {
    for (const auto& child : top.children()) {
        if (!child->activeSelf()) continue;
        if (child->name == name) return child.get();
        if (Object* found = findActive(*child, name)) return found;
    }
    return nullptr;
}

int countBelow(const Object& top) {
    int count = 0;
    for (const auto& child : top.children()) count += 1 + countBelow(*child);
    return count;
}

}  // namespace

Scene::Scene(Engine& engine)
    : engine_(engine),
      root_(new Object(*this, nullptr)),
      templates_(new Object(*this, nullptr)),
      scheduler_(std::make_unique<Scheduler>(engine.clock)) {
    // The root has no parent to take its activity from, so it is set by hand; markActivity would
    // otherwise leave everything below it inactive.
    root_->active_ = true;
}

Scene::~Scene() = default;

Ref<Object> Scene::create(std::string name, const Ref<Object>& parent) {
    Object& object = (parent ? *parent : *root_).addChild(std::move(name));
    refreshActivity(object);
    return &object;
}

Object& Scene::createTemplate(std::string name) {
    return templates_->addChild(std::move(name));
}

Ref<Object> Scene::spawn(const Template& source, Vec2 position, float angle, const Ref<Object>& parent) {
    return spawn(source, Vec3(position, 0), rotationOf(angle), parent);
}

Ref<Object> Scene::spawn(const Template& source, Vec3 position, const Quat& rotation, const Ref<Object>& parent) {
    if (!source) return nullptr;
    Object& object = copy(*source, parent ? *parent : *root_);
    // The pose is set before refreshActivity runs any handler, so onAttach and onCreate already
    // see the object in its place.
    object.setPosition3(position);
    object.setRotation(rotation);
    refreshActivity(object);
    return &object;
}

Ref<Object> Scene::spawnUnder(const Template& source, const Ref<Object>& parent) {
    if (!source) return nullptr;
    Object& object = copy(*source, parent ? *parent : *root_);
    refreshActivity(object);
    return &object;
}

void Scene::replaceWith(const Template& source) {
    // An onDestroy handler may create objects at the top, so this repeats until none is left.
    while (!root_->children_.empty()) {
        for (const auto& top : root_->children_) top->destroy();
        destroyDoomed();
    }
    // Cleared after the destruction, to drop also what those last handlers started or scheduled.
    scheduler_->clear();
    countdowns_.clear();
    if (!source) return;

    // The source itself is copied along with its children, which then move up to the root; whole
    // is left with null entries and is detached.
    Object& whole = copy(*source, *root_);
    for (auto& top : whole.children_) {
        top->beginPlacing();
        top->parent_ = root_.get();
        root_->children_.push_back(std::move(top));
    }
    whole.detach();

    // One list for all top objects lets switchComponents finish onAttach for the entire content
    // before the first onCreate, and onCreate before the first onEnable.
    std::vector<Ref<Component>> changed;
    for (const auto& top : root_->children_) markActivity(*top, true, changed);
    switchComponents(changed);
}

Ref<Object> Scene::find(std::string_view name) const {
    // With a top object A that has a child Door, and a second top object Door, the second is
    // found, though going depth first would meet the child sooner.
    for (const auto& top : root_->children_) {
        if (top->active() && top->name == name) return top.get();
    }
    return findActive(*root_, name);
}

std::vector<Ref<Object>> Scene::objects() const {
    std::vector<Ref<Object>> found = root_->tree();
    found.erase(found.begin());
    return found;
}

std::vector<Ref<Object>> Scene::tagged(std::string_view tag) const {
    std::vector<Ref<Object>> found = objects();
    std::erase_if(found, [tag](const Ref<Object>& object) { return object->tag != tag; });
    return found;
}

int Scene::objectCount() const {
    return countBelow(*root_);
}

// The copy is not yet active.
Object& Scene::copy(const Object& source, Object& parent) {
    // Every twin has to exist before fields are copied, since a field may refer to an object
    // further on in the tree. The parent receives the copy last, so spawning a source under itself
    // does not copy the copy.
    std::unique_ptr<Object> made = copyShape(source, parent);
    copyFields(source);
    forgetTwins(source);
    return *parent.children_.emplace_back(std::move(made));
}

std::unique_ptr<Object> Scene::copyShape(const Object& source, Object& parent) {
    std::unique_ptr<Object> made(new Object(*this, &parent));
    source.twin_ = made.get();
    made->name = source.name;
    made->tag = source.tag;
    made->layer_ = source.layer_;
    made->activeSelf_ = source.activeSelf_;
    made->local_ = source.localPose();

    made->components_.reserve(source.components_.size());
    for (const auto& component : source.components_) {
        // A removed component gets no twin, which makes copyFields pass over it.
        if (!component->removed_) component->twin_ = &made->addQuietly(*component->type_);
    }
    for (const auto& child : source.children_) {
        if (!child->doomed_) made->children_.push_back(copyShape(*child, *made));
    }
    return made;
}

void Scene::copyFields(const Object& source) {
    for (const auto& component : source.components_) {
        if (auto* twin = static_cast<Component*>(component->twin_)) component->type_->copyFields(twin, component.get());
    }
    // Doomed children are visited too, but their components have no twins to copy to.
    for (const auto& child : source.children_) copyFields(*child);
}

// A twin left behind would lead the next copy of this source to objects of an earlier one.
void Scene::forgetTwins(const Object& source) {
    source.twin_ = nullptr;
    for (const auto& component : source.components_) component->twin_ = nullptr;
    for (const auto& child : source.children_) forgetTwins(*child);
}

}  // namespace kb
