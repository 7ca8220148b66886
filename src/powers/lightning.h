#pragma once

#include "platform/scene/component.h"

namespace kb {

class LineRenderer;

/// Draws lightning, while it is enabled: a jagged line on its own object and a straight one behind it.
class litninscript final : public Component {
public:
    Ref<LineRenderer> lasline;  ///< The straight one.
    int segments = 10;          ///< Points of the jagged one.
    float min = 0, max = 0;     ///< How far each inner point may be raised, in units.

    static void describe(Type<litninscript>& type);

    void DrawLightning(Vec2 a, Vec2 b);

private:
    void onCreate() override { show(false); }
    void onEnable() override { show(true); }
    void onDisable() override { show(false); }
    void show(bool shown);
};

/// A harmless arc that wavers between two points, drawn by the line on its own object.
class litningmanger final : public Component {
public:
    Ref<Object> point1, point2, point3;  ///< Its start, the point it bends toward, and its end.
    int vertexResolution = 12;           ///< Pieces of the line.
    Vec2 noiseScale{0};                  ///< How far it wavers, in units.

    static void describe(Type<litningmanger>& type);

private:
    void onFrame() override;
};

}  // namespace kb
