#pragma once

#include "platform/scene/component.h"

namespace kb {

/// On the main camera: pans, zooms by pinch and wheel, and shakes for the guns. It shakes even while it is disabled.
class cameracontroler final : public Component {
public:
    Vec2 x{0}, y{0};                       ///< Lowest and highest position of the rig on each axis.
    float zoomoutmin = 0, zoomoutmax = 0;  ///< Bounds of the camera's size.
    bool touch = true;                     ///< One finger may pan; not so after a pinch.
    Vec2 starttouch{0};                    ///< The world point that the pan keeps under the finger.

    static void describe(Type<cameracontroler>& type);

    /// One frame of panning the rig and zooming.
    void camracon();
    /// The same, but it pans the camera itself, within fixed bounds.
    void camrav();
    void zom(float increment);
    /// Shakes for so many game seconds, by so many units.
    void startshek(float duration, float magnitude) { run(shake(duration, magnitude)); }

private:
    void onFrame() override { camracon(); }
    void steer(const Ref<Object>& panned, const Bounds& bounds);
    Routine shake(float duration, float magnitude);

    int shakes_ = 0;  ///< How many are under way.
    Vec2 rest_{0};    ///< Where the camera was before the first of them.
};

}  // namespace kb
