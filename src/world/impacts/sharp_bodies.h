#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Spikes: they wound an alien's part that meets them hard enough.
class aglzim final : public Component {
public:
    float pow = 0;  ///< Largest impulse that does no harm.

    static void describe(Type<aglzim>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

/// A saw: a trigger that wounds and weakens the aliens in it, again and again.
class LMNCHAR final : public Component {
public:
    float fireRate = 0;  ///< Seconds between wounds.
    float lastshot = 0;  ///< Game time of the last one.

    static void describe(Type<LMNCHAR>& type);

private:
    void onTriggerStay(Collider& other) override;
};

/// A knuckle that wounds only titans' parts, which are tagged "titn".
class TITINPQNCH final : public Component {
public:
    float vl = 0;  ///< Largest impulse that does no harm.

    static void describe(Type<TITINPQNCH>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

}  // namespace kb
