#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;
class HingeJoint;
class Joint;

/// A visible tie between two places. It keeps its `ConnectorLine`, and its polygon collider if it has one, between its
/// ends, and deletes itself when what it joins is gone.
class Link : public Component {
public:
    Template madeEffect;  ///< Shown at each end when it is made.

    static void describe(Type<Link>& type);

    void destjoint() { object().destroy(); }

protected:
    /// A point on an object, or without one in the world.
    struct End {
        Ref<Object> carrier;
        Vec2 point{0};

        Vec2 now() const;
        Vec2 drawn() const;
    };

    /// From now on it is drawn between these.
    void show(const End& first, const End& second);

private:
    virtual bool holds() const = 0;
    void onLateFrame() override;

    std::vector<Vec2> points() const { return {first_.now(), second_.now()}; }

    End first_, second_;
};

/// A link that lives under its first body and works through joints that it adds to the bodies. They go when it goes.
class Connector : public Link {
public:
    bool isdobl = false;  ///< Both ends are on bodies.

    static void describe(Type<Connector>& type);

    /// Joins two bodies at two world points.
    void conict(const Ref<Body>& first, const Ref<Body>& second, Vec2 a, Vec2 b);
    /// Pins a body to the world at `a`; the line's free end stays at `b`.
    void onconict(const Ref<Body>& body, Vec2 a, Vec2 b) { conict(body, {}, a, b); }

protected:
    /// Adds a joint of the connector's own to the body, anchored at a world point.
    template <class Kind>
    Ref<Kind> addJoint(const Ref<Body>& body, Vec2 point, const Ref<Body>& other);
    void onDestroy() override;

private:
    /// Adds the joints; `second` is none for the world.
    virtual void join(const Ref<Body>& first, const Ref<Body>& second, Vec2 a, Vec2 b) = 0;
    bool holds() const override;
    void onStep() override;
    /// Whether the first and the second body are mirrored.
    std::pair<bool, bool> mirroring() const;

    Ref<Joint> _fixedJoint1;           ///< On the first body, whatever its kind.
    Ref<Joint> _fixedJoint2;           ///< On the second; only a strut has one.
    bool twoJoints_ = false;           ///< It was made with both.
    std::pair<bool, bool> mirroring_;  ///< When the joints last took their rest pose.
};

/// The fixed connector: a strut that welds each body to the other.
class zyar final : public Connector {
    void join(const Ref<Body>& first, const Ref<Body>& second, Vec2 a, Vec2 b) override;
};

/// The spring connector. What it joins still collides.
class jbad final : public Connector {
public:
    float frequency = 1;  ///< Hz.

    static void describe(Type<jbad>& type);

private:
    void join(const Ref<Body>& first, const Ref<Body>& second, Vec2 a, Vec2 b) override;
};

/// The hinge connector: the second body swings round the first end.
class iliwi final : public Connector {
public:
    Template empty;  ///< Marks the second end.

    static void describe(Type<iliwi>& type);

private:
    void join(const Ref<Body>& first, const Ref<Body>& second, Vec2 a, Vec2 b) override;
    void onDestroy() override;

    Ref<Object> po;  ///< The marker, under the second body.
};

/// A rod: a body of its own with a hinge at each end.
class hingjoint final : public Link {
public:
    Ref<HingeJoint> _Fix1, _Fix2;  ///< On its own object, and disabled until `joint`.
    bool multy = false;            ///< Both ends are on bodies.

    static void describe(Type<hingjoint>& type);

    /// Hinges it at two world points. An end without a body is hinged to the world; one of them needs a body.
    void joint(Vec2 a, const Ref<Body>& first, const Ref<Body>& second, Vec2 b);

private:
    End hinge(HingeJoint& joint, const Ref<Body>& body, Vec2 point);
    bool holds() const override;
};

}  // namespace kb
