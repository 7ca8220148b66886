#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/layers.h"

namespace kb {

class Component;
class Scene;
class TypeInfo;
template <class... Args>
struct Hook;

/// A component with its class: what `Object::notify` looks at. The platform's services may keep those that want their
/// hooks.
struct Hearer {
    Component* component;
    const TypeInfo* type;

    /// As `Object::notify` calls each component. Defined in hooks.h.
    template <class... Args>
    void hear(const Hook<Args...>& hook, std::type_identity_t<Args>... args) const;
};

/// A class of component to look for, base classes included.
struct ComponentKind {
    int index;
    bool (*matches)(const Component*);

    template <class T>
    static const ComponentKind& of() {
        static const ComponentKind kind{nextIndex(),
                                        [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }};
        return kind;
    }

private:
    static int nextIndex();
};

/// A named place in the scene's tree that carries components. The scene owns it.
class Object final : public Entity {
public:
    ~Object() override;

    Layer layer() const { return layer_; }
    void setLayer(Layer layer);

    /// Switched on, as are all its parents.
    bool active() const { return active_; }
    /// Its own switch, whatever its parents' are.
    bool activeSelf() const { return activeSelf_; }
    void setActive(bool on);

    /// Destroys it and all below it at the end of this frame, or of the frame in which the delay (game time) is over.
    void destroy(float delay = 0);
    /// Goes at the end of this frame. Guards what must happen once, such as breaking into pieces.
    bool doomed() const;

    // The tree.
    Ref<Object> parent() const;
    Ref<Object> grandparent() const;
    /// Do not create or move children while walking this list.
    const auto& children() const { return children_; }
    /// The first object of that name at any depth below, active or not.
    Ref<Object> child(std::string_view childName) const;
    /// This object and its active descendants, depth first.
    std::vector<Ref<Object>> tree();
    /// Is `root` itself or lies below it; false when `root` is none.
    bool isWithin(const Ref<Object>& root) const;
    /// Moves it to the end of another object's children, or with none to the top of the scene; it keeps its world pose.
    void setParent(const Ref<Object>& parent);

    // Where it is. The short names are in the world and in the plane; numbers that are not finite are refused.
    const Pose& pose() const { return placing_ >= Placing::Carried ? refreshWorld() : world_; }
    const Pose& localPose() const { return placing_ == Placing::Simulated ? refreshLocal() : local_; }
    Vec2 position() const { return pose().position; }
    Vec3 position3() const { return pose().position; }
    const Quat& rotation() const { return pose().rotation; }
    float angle() const { return angleOf(rotation()); }
    Vec2 localPosition() const { return localPose().position; }
    float localAngle() const { return angleOf(localPose().rotation); }
    const Vec3& localScale() const { return local_.scale; }
    Vec2 right() const { return rotation() * Vec3(1, 0, 0); }  ///< Turned with the object, but not mirrored with it.
    Vec2 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec2 toWorld(Vec2 local) const { return pose().toWorld(Vec3(local, 0)); }
    Vec2 toLocal(Vec2 world) const { return pose().toLocal(Vec3(world, pose().position.z)); }
    /// Where it is drawn: between the last two physics steps if a body carries it. Use it to follow a body smoothly.
    Pose drawnPose() const;
    Vec2 drawnPosition() const { return drawnPose().position; }

    // Placing it directly takes everything below it along, bodies too.
    void setLocalPose(const Pose& pose);
    void setPosition(Vec2 position);  ///< Keeps the depth.
    void setPosition3(Vec3 position);
    void setRotation(const Quat& rotation);
    void setAngle(float degrees) { setRotation(rotationOf(degrees)); }
    void setLocalPosition(Vec2 position);
    void setLocalRotation(const Quat& rotation);
    void setLocalAngle(float degrees) { setLocalRotation(rotationOf(degrees)); }
    void setLocalScale(Vec3 scale);
    void setScaleX(float x) { setLocalScale({x, local_.scale.y, local_.scale.z}); }
    /// Turns the forward axis (+z) along a vector; a zero vector leaves it as it was.
    void face(Vec3 forward);

    // For physics: a simulated object is not carried by the simulated motion of its parents.
    void setSimulated(bool simulated);
    /// Takes the result of a step. It does not count as being placed.
    void simulateTo(Vec3 position, const Quat& rotation);
    /// Asks the processor to fetch what `simulateTo` writes, ahead of it.
    [[gnu::always_inline]] void fetchForMove() const {
        __builtin_prefetch(&placing_);
        __builtin_prefetch(&world_);
        __builtin_prefetch(&lastPosition_);
    }

    /// Ask the processor to fetch what a read of the pose, or of the local pose, takes of the object itself. That is
    /// all it takes while no move above it is pending.
    [[gnu::always_inline]] void fetchPose() const {
        __builtin_prefetch(&placing_);
        __builtin_prefetch(&world_.rotation);
    }
    [[gnu::always_inline]] void fetchLocalPose() const {
        __builtin_prefetch(&placing_);
        __builtin_prefetch(&local_.rotation);
    }
    /// Asks the processor to fetch what telling its components of a contact reads of the object itself: whether it is
    /// active, and its scene.
    [[gnu::always_inline]] void fetchForNotify() const {
        __builtin_prefetch(&active_);
        __builtin_prefetch(&children_);  // On the line of `scene_`, a reference, whose own place cannot be taken.
    }

    // Components. "Under" is this object and its active descendants, depth first; "above" is this object and its
    // parents, nearest first. Disabled components are found too.
    const auto& components() const { return components_; }
    template <class T>
    Ref<T> get() const {
        return first<T>(Reach::Self);
    }
    template <class T>
    Ref<T> under() const {
        return first<T>(Reach::Under);
    }
    template <class T>
    Ref<T> above() const {
        return first<T>(Reach::Above);
    }
    template <class T>
    std::vector<Ref<T>> all() const {
        return every<T>(Reach::Self);
    }
    template <class T>
    std::vector<Ref<T>> allUnder() const {
        return every<T>(Reach::Under);
    }
    template <class T>
    std::vector<Ref<T>> allAbove() const {
        return every<T>(Reach::Above);
    }
    /// By registered name, for a component whose class is out of reach.
    Ref<Component> get(std::string_view typeName) const;

    template <class T>
    Ref<T> add() {
        return static_cast<T*>(&add(typeOf(ComponentKind::of<T>())));
    }
    Component& add(const TypeInfo& type);

    /// Calls the method of that name, without arguments, on every component that has one.
    void send(std::string_view method);

    // For the platform's services: calling a hook on every component, enabled or not. Defined in hooks.h.
    template <class... Args>
    bool wants(const Hook<Args...>& hook) const;
    template <class... Args>
    void notify(const Hook<Args...>& hook, std::type_identity_t<Args>... args);
    /// Adds the components whose classes want any of the hooks, in the order that `notify` calls them. That changes
    /// only with `TypeInfo::wantsRevision()`.
    void addHearers(std::uint32_t hooks, std::vector<Hearer, BlockAllocator<Hearer>>& out) const;

    Scene& scene() const { return scene_; }

private:
    friend class Scene;
    friend class TreeBuilder;

    enum class Reach { Self, Under, Above };
    /// Which of the two poses can be trusted.
    enum class Placing : std::uint8_t {
        Settled,    ///< Both.
        Simulated,  ///< The world pose: physics moved this body or one above it.
        Carried,    ///< The local pose: physics moved a body above it.
        Placed,     ///< The local pose, here and all the way down; the components have been told.
    };

    Object(Scene& scene, Object* parent);
    Object& addChild(std::string childName);
    Component& addQuietly(const TypeInfo& type);
    /// Takes it out of the list; the caller destroys it.
    std::unique_ptr<Component> removeQuietly(const Component& component);
    std::unique_ptr<Object> detach();

    const Pose& refreshWorld() const;
    const Pose& refreshLocal() const;
    void beginPlacing();
    void beginCarrying();
    void tellPlaced();

    const TypeInfo& typeOf(const ComponentKind& kind) const;
    /// Returns the first match, or with `found` collects them all.
    Component* search(const ComponentKind& kind, Reach reach, std::vector<Component*>* found) const;

    template <class T>
    Ref<T> first(Reach reach) const {
        return static_cast<T*>(search(ComponentKind::of<T>(), reach, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> every(Reach reach) const {
        std::vector<Component*> found;
        search(ComponentKind::of<T>(), reach, &found);
        std::vector<Ref<T>> refs;
        refs.reserve(found.size());
        for (Component* component : found) refs.emplace_back(static_cast<T*>(component));
        return refs;
    }

    mutable Placing placing_ = Placing::Placed;
    /// Some child may not know yet that a move of this object spoils its pose. Spares a moving body the visit of
    /// children that already know, which in a large crowd are mostly out of the cache.
    mutable bool mayCarry_ = true;
    bool simulated_ = false, activeSelf_ = true, active_ = false, doomed_ = false;
    Layer layer_ = Layer::Default;
    mutable Pose world_, local_;
    Object* parent_;        ///< Null only for the hidden roots of the scene and of the templates.
    Vec3 lastPosition_{0};  ///< Before the physics step `movedInStep_`.
    Quat lastRotation_{1, 0, 0, 0};
    std::uint64_t movedInStep_ = 0;
    Scene& scene_;
    std::vector<std::unique_ptr<Object>, BlockAllocator<std::unique_ptr<Object>>> children_;
    std::vector<std::unique_ptr<Component>, BlockAllocator<std::unique_ptr<Component>>> components_;
    /// Their classes, in the same order: a hook is asked of these, so that only the components that take it are
    /// visited.
    std::vector<const TypeInfo*, BlockAllocator<const TypeInfo*>> types_;

public:
    // Last, so that what a physics step reads and writes of an object shares as few cache lines as it can.
    std::string name, tag;
};

/// What `spawn` copies: a tree from `assets/templates`, or a live object with its current values. May be none.
class Template {
public:
    Template() = default;
    Template(Ref<Object> source) : source_(std::move(source)) {}

    explicit operator bool() const { return static_cast<bool>(source_); }
    const Object* operator->() const { return source_.operator->(); }
    const Object& operator*() const { return *source_; }

private:
    Ref<Object> source_;
};

}  // namespace kb
