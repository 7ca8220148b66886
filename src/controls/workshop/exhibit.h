#pragma once

#include "platform/scene/component.h"

namespace kb {

/// A stand in the workshop. It puts up a fresh copy of its stage when it comes into view and takes it down afterwards,
/// so that a show starts when the player arrives and costs nothing before. The stage's child "controls" is active only
/// while the exhibit is the one in the middle of the view.
class Exhibit final : public Component {
public:
    Ref<Object> stage;  ///< Inactive; it is only copied.
    float reach = 12;   ///< Half its width, in units.

    static void describe(Type<Exhibit>& type);

    bool inFront() const;
    void restart();

private:
    void onFrame() override;
    float distanceFromView() const;

    Ref<Object> show_, controls_;
};

/// Takes the camera from exhibit to exhibit.
class Tour final : public Component {
public:
    Vec2 viewpoint{0};  ///< Where the camera stands, from the foot of what it shows.
    float viewSize = 9;

    static void describe(Type<Tour>& type);

    /// Goes to the hall or exhibit of that name.
    void visit(const std::string& name);
    void next() { step(1); }
    void previous() { step(-1); }
    /// Starts the exhibit in front afresh.
    void replay();

private:
    void step(float way);
    void show(const Object& place);
};

}  // namespace kb
