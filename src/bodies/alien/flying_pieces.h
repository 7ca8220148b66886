#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;

/// Throws the bodies under its object apart: the pieces of something that has burst.
class ExplosionForce : public Component {
public:
    float force = 50;         ///< At the centre, for one step.
    float radius = 5;         ///< Where the push has fallen to 0, in units.
    float upliftModifer = 5;  ///< Unless 0, pieces spin, and are lifted the more the further this is below `radius`.

    static void describe(Type<ExplosionForce>& type);

    /// Moves the pieces to the point, and pushes them away from it a step later.
    void doExplosion(Vec3 point);

private:
    Routine pushAll();
    void push(Body& body);
};

}  // namespace kb
