#pragma once

#include "platform/scene/component.h"

namespace kb {

/// Holds the object that the option popup and the action buttons act on.
class pupboutons final : public Component {
public:
    Ref<Object> game;  ///< The selection: always the holder of an `OBJECTS`.

    static void describe(Type<pupboutons>& type);
};

/// Knows whether the control on its object is held down.
class inpuGUI final : public Component {
public:
    bool drg = false;  ///< Held.

    static void describe(Type<inpuGUI>& type);

private:
    void onPointerDown(const Pointer&) override { drg = true; }
    void onPointerUp(const Pointer&) override { drg = false; }
    void onDisable() override { drg = false; }
};

/// State that outlives a scene: `engine().shared<SandboxState>()`.
struct SandboxState {
    Ref<Object> _selectGameobject;  ///< The selectable object that was pressed last.
    bool jont = false;              ///< A joint tool is on.
    int secenindex = 1;             ///< Build index that the scene switcher loads.
};

/// Lets scripts read the `SandboxState`, which outlives the scene.
class statickvars final : public Component {
public:
    static void describe(Type<statickvars>& type);

private:
    const SandboxState& state() const;
    Ref<Object> pressed() const { return state()._selectGameobject; }
    bool jointToolOn() const { return state().jont; }
    int sceneIndex() const { return state().secenindex; }
};

}  // namespace kb
