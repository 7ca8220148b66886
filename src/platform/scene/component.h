#pragma once

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace kb {

class Audio;
class Camera;
class Collider;
class Engine;
class Input;
class Joint;
class Physics;
class Registry;
struct Contact;
struct Pointer;
template <class T>
class Type;

/// One piece of behaviour on an object. A subclass overrides the hooks it needs (only those cost anything) and lists
/// its fields and methods in `static void describe(Type<Subclass>&)`. Only described fields are loaded and copied.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    const TypeInfo& typeInfo() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled, and on an active object.
    bool running() const { return running_; }
    /// Removes this component, not its object, at the end of the frame.
    void remove();
    /// It or its object goes at the end of this frame.
    bool doomed() const { return removed_ || object_->doomed(); }

    // Short for the same calls on its object.
    Vec2 position() const { return object_->position(); }
    template <class T>
    Ref<T> get() const {
        return object_->get<T>();
    }
    template <class T>
    Ref<T> under() const {
        return object_->under<T>();
    }
    template <class T>
    Ref<T> above() const {
        return object_->above<T>();
    }
    template <class T>
    std::vector<Ref<T>> allUnder() const {
        return object_->allUnder<T>();
    }

    // Services.
    Engine& engine() const;
    Scene& scene() const { return object_->scene(); }
    Clock& clock() const;
    Random& random() const;
    Log& log() const;
    Physics& physics() const;
    Input& input() const;
    Audio& audio() const;
    /// The main camera. A scene without one ends the running handler.
    Camera& camera() const;

    /// The first active object of that name in the scene.
    Ref<Object> find(std::string_view name) const;
    /// Copies the source to a world position and angle, keeping its local scale. None gives none.
    Ref<Object> spawn(const Template& source, Vec2 position, float angle = 0, const Ref<Object>& parent = {}) const;
    /// Copies the source with its own local pose.
    Ref<Object> spawnUnder(const Template& source, const Ref<Object>& parent) const;

    /// Runs the routine up to its first wait. It ends with this component, or when its object is deactivated.
    RoutineId run(Routine routine);
    void stop(RoutineId routine);
    void stopRoutines() { ++routineEpoch_; }

    // Timed calls of a described method, in game time. Unlike routines they go on while the object is inactive.
    void callAfter(std::string_view method, float delay);
    void callEvery(std::string_view method, float firstDelay, float interval);
    void cancelCalls(std::string_view method);

protected:
    Component() = default;

private:
    friend class Object;
    friend class Scene;
    friend class Scheduler;
    friend struct Hooks;
    friend struct Hearer;

    /// Inside the call that creates the object, once its whole tree exists; on an inactive object, at first activation.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Before its first frame or step, so after its creator has set its fields.
    virtual void onStart() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onQuit() {}

    // While it is running.
    virtual void onStep();  ///< Before each physics step.
    virtual void onFrame();
    virtual void onLateFrame();  ///< After animation, before drawing.
    /// Asks the processor, ahead of the next `onStep`, `onFrame` or `onLateFrame`, for what that will read: a crowd's
    /// does not stay in the cache from one step to the next. The scene asks for stage 0, then a few components later
    /// for stage 1, which may follow the pointers that stage 0 fetched. Only reads, and a reference may be none.
    virtual void fetchForHook(int stage) const;

    // After a physics step, on the collider's object and its body's object; also while disabled.
    virtual void onContactBegin(const Contact& contact);
    virtual void onContactStay(const Contact& contact);
    virtual void onContactEnd(const Contact& contact);
    virtual void onTriggerEnter(Collider& other);
    virtual void onTriggerStay(Collider& other);
    virtual void onTriggerExit(Collider& other);
    /// A joint of its object has broken and is about to be removed.
    virtual void onJointBreak(Joint& joint);

    // On interface elements; enter and exit also on colliders in the world.
    virtual void onPointerDown(const Pointer& pointer);
    virtual void onPointerUp(const Pointer& pointer);
    virtual void onClick(const Pointer& pointer);
    virtual void onDragBegin(const Pointer& pointer);
    virtual void onDrag(const Pointer& pointer);
    virtual void onDragEnd(const Pointer& pointer);
    virtual void onPointerEnter();
    virtual void onPointerExit();

    // For the platform's own components, which run no game code in them.
    virtual void onAttach() {}  ///< It begins to run; before any `onCreate` or `onEnable` in the same tree.
    virtual void onDetach() {}  ///< It stops running; after its `onDisable`.
    /// Its object is about to be placed directly, scaled, re-parented or put on another layer. Only take note: the new
    /// pose is not there yet. Not called again until that pose has been read.
    virtual void onPlaced();

    void unneeded(std::uint32_t hook) const;
    /// Set in a class's hooks until it is known not to override `fetchForHook`.
    static constexpr std::uint32_t fetchBit = 1U << 31;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint32_t listed_ = 0;  ///< The hooks in whose lists the scene holds it.
    std::uint32_t routineEpoch_ = 0;
    bool enabled_ = true, running_ = false, toldEnabled_ = false, created_ = false, started_ = false, removed_ = false;
};

}  // namespace kb
