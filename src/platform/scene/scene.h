#pragma once

#include <array>
#include <span>

#include "platform/scene/component.h"

namespace kb {

class Scheduler;

/// Owns all objects and leads their components through life. It lasts as long as its engine; a load replaces its
/// content.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();

    Engine& engine() const { return engine_; }

    /// An empty object.
    Ref<Object> create(std::string name, const Ref<Object>& parent = {});
    /// As `Component::spawn` and `Component::spawnUnder`.
    Ref<Object> spawn(const Template& source, Vec2 position, float angle = 0, const Ref<Object>& parent = {});
    Ref<Object> spawn(const Template& source, Vec3 position, const Quat& rotation, const Ref<Object>& parent = {});
    Ref<Object> spawnUnder(const Template& source, const Ref<Object>& parent);

    /// The first active object of that name: one at the top of the scene if there is one, else depth first.
    Ref<Object> find(std::string_view name) const;
    std::vector<Ref<Object>> tagged(std::string_view tag) const;
    template <class T>
    std::vector<Ref<T>> all() const {
        return root_->allUnder<T>();
    }
    /// All active objects, depth first.
    std::vector<Ref<Object>> objects() const;
    /// Active or not.
    int objectCount() const;

    /// Runs a component's handler. A missing reference ends it quietly, and so does nesting without end.
    template <class Handler>
    void guard(const Component& component, Handler&& handler) {
        const Nesting nesting(depth_);
        try {
            if (depth_ > deepestNesting) throwMissing("an end to handlers calling each other");
            handler();
        } catch (const MissingReference& missing) {
            report(component, missing);
        }
    }
    /// How many handlers have ended that way. Each also leaves an info line in the log.
    int missingReferences() const { return missingReferences_; }

    // For the engine, which calls these in the order of a frame.
    void startNewComponents();
    void call(const Hook<>& hook);  ///< Step, frame or late frame.
    void destroyDoomed();
    void announceQuit();
    /// Destroys everything, then copies the children of the source, if any, to the top of the scene.
    void replaceWith(const Template& source);
    Scheduler& scheduler() const { return *scheduler_; }

    /// An empty object outside the scene that never becomes active, for the content loader to fill.
    Object& createTemplate(std::string name);

private:
    friend class Component;
    friend class Object;

    static constexpr int deepestNesting = 48;
    struct Nesting {
        int& depth;
        explicit Nesting(int& counter) : depth(++counter) {}
        ~Nesting() { --depth; }
    };
    struct Countdown {
        Ref<Object> object;
        float due;
    };

    Object& copy(const Object& source, Object& parent);
    std::unique_ptr<Object> copyShape(const Object& source, Object& parent);
    void copyFields(const Object& source);
    void forgetTwins(const Object& source);

    void refreshActivity(Object& top);
    void markActivity(Object& object, bool parentActive, std::vector<Ref<Component>>& changed);
    void switchComponents(std::span<const Ref<Component>> changed);
    void tell(Component& component, void (Component::*hook)());
    void enlist(Component& component);
    void destroyNow(Object& object);
    void removeNow(Component& component);
    void report(const Component& component, const MissingReference& missing);

    Engine& engine_;
    std::unique_ptr<Object> root_, templates_;
    std::unique_ptr<Scheduler> scheduler_;
    std::array<std::vector<Ref<Component>>, 3> callees_;  ///< For step, frame and late frame.
    std::vector<Ref<Component>> unstarted_, removedComponents_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Countdown> countdowns_;
    int depth_ = 0, missingReferences_ = 0;
};

}  // namespace kb
