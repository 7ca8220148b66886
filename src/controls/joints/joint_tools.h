#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace kb {

class Body;
class ConnectorLine;

/// A tool that joins what lies at the two ends of a stroke. A stroke that begins on the interface is not meant for it.
class StrokeTool : public Component {
public:
    Ref<ConnectorLine> preview;  ///< Optional: drawn along the stroke.

    static void describe(Type<StrokeTool>& type);

protected:
    /// Whether a stroke begins in this frame. Ask this first.
    bool strokeBegins();
    /// Whether the finger is lifted from one in this frame.
    bool strokeEnds() const;

private:
    void onEnable() override;
    void onDisable() override { dropStroke(); }
    void onLateFrame() override;
    void dropStroke();

    std::optional<Vec2> start_;  ///< Of the stroke under way.
};

/// The connector tool: joins the bodies at the ends of a stroke, or pins the only one to the world.
class beldingmanaged final : public StrokeTool {
public:
    Template fix, spring, hing;             ///< The connectors.
    LayerMask layer;                        ///< What can be joined.
    bool fixbool = false, sprbool = false;  ///< Which of the first two it makes.

    static void describe(Type<beldingmanaged>& type);

    // One frame of the gesture for each kind of connector.
    void springjoint() { gesture(spring, pickRadius, layer); }
    void fixjoint() { gesture(fix, pickRadius, layer); }
    void hingjoint() { gesture(hing, 0, LayerMask::usual()); }

private:
    static constexpr float pickRadius = 0.1F;

    void onFrame() override;
    void gesture(const Template& connector, float radius, LayerMask mask);

    Vec2 pA{0}, pB{0};   ///< Where the stroke began and ended.
    Ref<Body> rbA, rbB;  ///< The bodies there, until it is over.
};

/// The rod tool: lays a rod along a stroke.
class joinsmang final : public StrokeTool {
public:
    Template hin;            ///< The rod.
    LayerMask m_DragLayers;  ///< What can be joined.

    static void describe(Type<joinsmang>& type);

private:
    void onFrame() override;

    Vec2 p1{0}, p2{0};   ///< Where the stroke began, and how far it has come.
    float dis = 0;       ///< The length of the last stroke.
    Ref<Body> rb1, rb2;  ///< The bodies at its ends, until it is over.
};

/// The removal tool: deletes the connector or rod that is tapped.
class FixMANGER final : public Component {
public:
    LayerMask layer;
    float reach = 0;  ///< By how much a tap may miss, as a share of the camera's size.
    Template effect;  ///< Shown where it cuts.

    static void describe(Type<FixMANGER>& type);

private:
    void onFrame() override;
};

}  // namespace kb
