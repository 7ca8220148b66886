#pragma once

#include "bodies/muscles/muscles.h"

namespace kb {

class FixedJoint;
class LaserDetection2D;

/// A monster that holds its stance while it is on the ground, and slumps when its health runs out.
class NewMonstersManger : public Component {
public:
    int HP = 0;
    Ref<ROBMECH> rob;  ///< The muscle that holds the stance, if it has one.

    static void describe(Type<NewMonstersManger>& type);

    /// Takes one health.
    void GmgHp();

private:
    void onStart() override;
    void onFrame() override;

    Ref<LaserDetection2D> laser;
    bool dead_ = false;
};

/// A monster that stays upright while it has health, and comes apart at the second blow after that.
class monsterRAGDOOL : public Muscle {
public:
    int HP = 0;

    static void describe(Type<monsterRAGDOOL>& type);

    void dameg();

private:
    void onFrame() override;
};

/// A creature that sheds its welded pieces at the blow that finds no health left.
class skibmanger : public Component {
public:
    int hp = 0;
    std::vector<Ref<FixedJoint>> fixs;  ///< The welds.

    static void describe(Type<skibmanger>& type);

    void dmg();
};

}  // namespace kb
