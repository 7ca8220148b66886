#pragma once

#include <array>

#include "platform/scene/component.h"

namespace kb {

class Body;
class dainomanger;

/// The muscle of a dinosaur's limb: turns it toward a bone of the animated skeleton while the dinosaur has strength.
class danoani : public Component {
public:
    Ref<Object> bons;  ///< The bone.
    Ref<dainomanger> _daino;
    bool con = false;             ///< It has a rate of its own, instead of the dinosaur's.
    float forc = 5;               ///< That rate, per second.
    float ofc = 0;                ///< Degrees added to the bone's angle.
    std::array<float, 4> flim{};  ///< The hinge's first limits, then the same two exchanged; in degrees.

    static void describe(Type<danoani>& type);

    /// Gives its hinge the limits that it started with.
    void hingr() { limit(flim[0], flim[1]); }
    /// The same with the two exchanged.
    void hingl() { limit(flim[2], flim[3]); }

private:
    void onCreate() override;
    void onStep() override;
    void limit(float lower, float upper);

    Ref<Body> body_;
};

/// Mirrors a hinged part by itself, and changes the limits of its hinge to suit.
class fliphingjoints : public Component {
public:
    std::array<float, 4> limits{};  ///< Lower and upper limit when not mirrored, then when mirrored; in degrees.

    static void describe(Type<fliphingjoints>& type);

    /// Mirrors the part, or mirrors it back.
    void right();
    /// Takes the mirrored limits, whichever way the part faces.
    void lift();
};

}  // namespace kb
