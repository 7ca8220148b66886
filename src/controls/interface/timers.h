#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Fades the text on its object away, in a hundred frames.
class FadeText final : public Component {
public:
    float alpha = 0;  ///< The text's opacity.

    static void describe(Type<FadeText>& type);

private:
    void onFrame() override;
};

/// Switches its own object on or off a while after its creation.
class desactivafter final : public Component {
public:
    bool var = false;  ///< The state it switches to.
    float timer = 0;   ///< Seconds.

    static void describe(Type<desactivafter>& type);

private:
    void onCreate() override { callAfter("apply", timer); }
    void apply() { object().setActive(var); }
};

/// Switches a component on and off, over and over.
class ComponentToggler final : public Component {
public:
    Ref<Component> targetComponent;
    float toggleInterval = 1;  ///< Seconds.

    static void describe(Type<ComponentToggler>& type);

private:
    void onEnable() override;
    Routine toggle();
};

/// Shows an object for a while.
class TimedGameObjectActivator final : public Component {
public:
    Ref<Object> target;
    float activeTime = 2;  ///< Seconds.

    static void describe(Type<TimedGameObjectActivator>& type);

    void ActivateTemporarily();

private:
    Routine hideLater();
};

/// Destroys its object a while after its creation.
class DESTROY final : public Component {
public:
    float t = 0;  ///< Seconds.

    static void describe(Type<DESTROY>& type);

private:
    void onCreate() override { object().destroy(t); }
};

}  // namespace kb
