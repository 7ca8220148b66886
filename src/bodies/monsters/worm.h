#pragma once

#include "bodies/muscles/muscles.h"
#include "platform/scene/event.h"

namespace kb {

class FixedJoint;

/// A worm's segment: it turns as the one ahead of it does, and bleeds.
class WORM : public Muscle {
public:
    Ref<Object> pont;             ///< The segment ahead; without one it lies level.
    std::vector<Ref<WORM>> worm;  ///< The segments that `enabelworm` switches off.
    Template blood;               ///< The effect of a hit.
    Template wtrblod;             ///< The decal that a hit leaves.

    static void describe(Type<WORM>& type);

    void splash(Vec2 pos);
    /// Kills the worm.
    void enabelworm();

private:
    void onStep() override { pullToward(pont ? pont->angle() : 0); }
    void onDisable() override;

    int indexblood = 3;  ///< Decals it has room for.
};

/// A worm's mouth: it bites onto a body that it touches while something is between its jaws.
class addworm : public Component {
public:
    Ref<Object> pointA, pointB;  ///< The ends of the line between the jaws.
    Ref<FixedJoint> _fix;        ///< The bite; disabled until then.
    Event onBite;

    static void describe(Type<addworm>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

}  // namespace kb
