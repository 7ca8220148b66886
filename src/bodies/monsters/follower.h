#pragma once

#include "platform/scene/component.h"

namespace kb {

class Aline;
class Animator;
class Body;

/// Walks an alien toward a target, the faster the farther off it is.
class ENMYMANGER : public Component {
public:
    Ref<Object> target;
    std::vector<Ref<Body>> rb;  ///< The bodies it pushes; the first decides which way the alien faces.
    Ref<Aline> aline;
    Ref<Animator> anim;
    float moveSpeed = 3;         ///< Units a second for each unit of distance.
    float fireRate = 0;          ///< Least seconds between two pushes.
    float stoppingDistance = 1;  ///< Units.
    float flowdis = 0;           ///< Units beyond which it loses interest.

    static void describe(Type<ENMYMANGER>& type);

private:
    void onFrame() override;
    void push(float speed);

    float lastshot = 0;
};

}  // namespace kb
