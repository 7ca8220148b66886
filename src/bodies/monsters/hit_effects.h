#pragma once

#include "bodies/muscles/muscles.h"

namespace kb {

/// The root of a monster, whose parts show an effect where a weapon hits them.
class monsterparts : public Component {
public:
    Template effec;

    static void describe(Type<monsterparts>& type);
    /// The monster that the object is a part of, if any.
    static Ref<monsterparts> of(const Object& part);

    void Hit(Vec2 point) { spawn(effec, point); }
};

/// A monster's part that returns to the angle it started at, and shows an effect where it is hit.
class monsterbons : public Muscle {
public:
    Template effec;

    static void describe(Type<monsterbons>& type);

    void Hit(Vec2 point) { spawn(effec, point); }

private:
    void onStart() override { angel = object().angle(); }
    void onStep() override;

    float angel = 0;
};

/// Bleeds where it is told to.
class bloodskib : public Component {
public:
    Template bloodpf;

    static void describe(Type<bloodskib>& type);

    void blood(Vec2 pos) { spawn(bloodpf, pos); }
};

}  // namespace kb
