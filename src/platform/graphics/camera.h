#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace kb {

/// An orthographic view centred on its object. The one enabled first is the main camera. Screen points are pixels from
/// the lower left.
class Camera final : public Component {
public:
    float size = 9;  ///< Half the height of the view, in units; more on a screen narrower than 16:9.
    Color background{0, 0, 0, 1};

    static void describe(Type<Camera>& type);

    Vec2 toWorld(Vec2 screen) const;
    Vec2 toScreen(Vec2 world) const;
    Bounds view() const;
    float unitsPerPixel() const;
    /// The world point under the primary pointer.
    Vec2 pointer() const;

    /// Shakes the picture once, without moving the object. Magnitude 3 is a gunshot; roughness 1 is a rumble and 5 a
    /// rattle; the fades are in seconds. However many overlap, the picture stays watchable.
    void shake(float magnitude, float roughness, float fadeIn, float fadeOut);
    /// How far the picture is displaced now.
    Vec2 shakeOffset() const;

private:
    friend class DrawList;

    struct Shake {
        float magnitude, roughness, fadeIn, fadeOut;
        float phase;  ///< Radians; sets it apart from the others.
        float age = 0;

        float strength() const;
    };

    void onAttach() override;
    void onDetach() override;
    void advance(float realSeconds);

    std::vector<Shake> shakes_;
};

}  // namespace kb
