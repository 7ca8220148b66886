#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;
class BoxCollider;

/// Destroys its object on request.
class ERAS final : public Component {
public:
    static void describe(Type<ERAS>& type);

    void dest() { object().destroy(); }
};

/// Takes another object's rotation when it is enabled.
class protat final : public Component {
public:
    Ref<Object> p;

    static void describe(Type<protat>& type);

private:
    void onEnable() override { object().setRotation(p->rotation()); }
};

/// Enables the animator on its object.
class parsyt final : public Component {
    void onCreate() override;
};

/// Keeps an object at the middle of a box collider.
class adsstaticcontrol final : public Component {
public:
    Ref<Object> objectToControl;
    Ref<BoxCollider> boxCollider;
    float depth = 0;  ///< Added to both x and y, in units.

    static void describe(Type<adsstaticcontrol>& type);

private:
    void onFrame() override;
};

/// Kicks a group of bodies one way or the other.
class charchterManger final : public Component {
public:
    float f = 0;  ///< The impulse on each.
    std::vector<Ref<Body>> rb;
    Vec2 FL{0}, fr{0};  ///< The directions of `add` and `addr`.

    static void describe(Type<charchterManger>& type);

    void add() { kick(FL); }
    void addr() { kick(fr); }

private:
    void kick(Vec2 way);
};

}  // namespace kb
