#pragma once

#include "bodies/shared/muscle.h"

namespace kb {

class Aline;
class Body;

// A muscle's rate is the share of the gap to its goal that it closes in a second. Angles are in degrees.

/// Follows the angle of a bone, or without one keeps the angle it started at.
class ROBMECH : public Muscle {
public:
    Ref<Object> pont;  ///< The bone.
    float ofc = 0;     ///< Added to the bone's angle.
    float z = 0;       ///< The angle it started at.

    static void describe(Type<ROBMECH>& type);

private:
    void onStart() override { z = object().angle(); }
    void onStep() override { pullToward(pont ? boneAngle(*pont) + ofc : z); }
};

/// Follows the angle of a bone, frame by frame.
class bonspider : public Muscle {
public:
    Ref<Object> _bon;

    static void describe(Type<bonspider>& type);

private:
    void onFrame() override { pullToward(boneAngle(*_bon)); }
};

/// Keeps the angle it started at, frame by frame.
class mashdefbons : public Muscle {
public:
    float dfang = 0;  ///< That angle.

    static void describe(Type<mashdefbons>& type);

private:
    void onStart() override { dfang = object().angle(); }
    void onFrame() override { pullToward(dfang); }
};

/// Holds a set angle.
class BONMON : public Muscle {
public:
    float angel = 0;

    static void describe(Type<BONMON>& type);

private:
    void onStep() override { pullToward(angel); }
};

/// Keeps an alien's part upright while the alien stands on the ground, and snaps it to a bone's angle otherwise.
class BONSTAND : public Muscle {
public:
    Ref<Object> targit;  ///< The bone.

    static void describe(Type<BONSTAND>& type);

private:
    void onStart() override;
    void onStep() override;

    Ref<Aline> alien_;
};

/// Keeps its own body at the angle it started at, frame by frame.
class raigol : public Component {
public:
    Ref<Body> rb;    ///< Found at the start.
    float FORC = 0;  ///< The rate.

    static void describe(Type<raigol>& type);

private:
    void onStart() override;
    void onFrame() override;

    float startAngle_ = 0;
};

/// Holds any body at a set angle; by default its own.
class flauup : public Component {
public:
    Ref<Body> rb;
    float angel = 0;
    float f = 0;  ///< The rate.

    static void describe(Type<flauup>& type);

private:
    void onFrame() override;
};

/// Levels a body while a feeler touches something. The feeler starts at this object, so keep that outside the body.
class FLAYSP : public Component {
public:
    Ref<Body> rb;
    float forc = 0;  ///< The rate.
    float ry = 0;    ///< How far up the feeler reaches, in units; negative for down.

    static void describe(Type<FLAYSP>& type);

private:
    void onFrame() override;
};

/// The root of a soft creature: it keeps some of the parts upright, and says how stiff the welds between them are.
class kajomanger : public Component {
public:
    std::vector<Ref<Body>> rb;
    float _Force = 0;        ///< The rate.
    float fixfrequency = 0;  ///< Of the welds that its `kajopart`s make, in Hz.

    static void describe(Type<kajomanger>& type);

    void flip() { object().setScaleX(-object().localScale().x); }

private:
    void onFrame() override;
};

}  // namespace kb
