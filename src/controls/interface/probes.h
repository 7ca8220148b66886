#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Sends the message "on" to an object at every press.
class DESTRQCTSCRIPT final : public Component {
public:
    Ref<Object> on;

    static void describe(Type<DESTRQCTSCRIPT>& type);

private:
    void onFrame() override;
};

/// Steps through three modes, and logs which is on.
class buttoncontr final : public Component {
public:
    int currentMode = 0;

    static void describe(Type<buttoncontr>& type);

    void CycleMode();
};

/// Logs what lies in the way from a press to an object.
class lmifsalcontrol final : public Component {
public:
    Ref<Object> p;   ///< Moved to the press.
    Ref<Object> pb;  ///< What the ray points at.

    static void describe(Type<lmifsalcontrol>& type);

private:
    void onFrame() override;
};

/// Logs, every frame, what a ray from one object toward another hits.
class testscript final : public Component {
public:
    LayerMask layer;
    Ref<Object> p, pa;  ///< From and toward.

    static void describe(Type<testscript>& type);

private:
    void onFrame() override;
};

/// Creates an object at every press.
class COLITIONEXP final : public Component {
public:
    Template poin;

    static void describe(Type<COLITIONEXP>& type);

private:
    void onFrame() override;
};

}  // namespace kb
