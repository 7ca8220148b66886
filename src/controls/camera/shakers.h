#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Shakes the camera when it is enabled.
class shakeff final : public Component {
public:
    float m = 0, r = 0;  ///< Magnitude and roughness.
    float tim = 0.1F;    ///< Seconds over which it fades.

    static void describe(Type<shakeff>& type);

private:
    void onEnable() override;
};

/// Shakes the camera when its body hits something fast.
class TIATENSHAEK final : public Component {
public:
    float imp = 0;       ///< The least speed, in units a second.
    float a = 0, b = 0;  ///< Magnitude and roughness.
    float c = 0, d = 0;  ///< Seconds to fade in and out.

    static void describe(Type<TIATENSHAEK>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

}  // namespace kb
