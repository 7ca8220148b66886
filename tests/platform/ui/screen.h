#pragma once

#include "platform/input/input.h"
#include "platform/ui/controls.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui.h"
#include "support/sandbox.h"

namespace kb {

/// Writes down the pointer notifications of its object.
struct Listener : Component {
    std::string& heard() const { return engine().shared<std::string>(); }
    void note(const std::string& what) { heard() += (heard().empty() ? "" : " ") + what; }

    static void describe(Type<Listener>& type) { type.method("note", &Listener::note); }

    void onPointerDown(const Pointer&) override { note("down"); }
    void onPointerUp(const Pointer& pointer) override { note(pointer.cancelled ? "cancel" : "up"); }
    void onClick(const Pointer&) override { note("click"); }
    void onDragBegin(const Pointer&) override { note("drag"); }
    void onDragEnd(const Pointer& pointer) override { note(pointer.cancelled ? "abandon" : "drop"); }
};

/// Writes down when the pointer comes and goes.
struct HoverListener : Component {
    void onPointerEnter() override { engine().shared<std::string>() += "enter"; }
    void onPointerExit() override { engine().shared<std::string>() += "exit"; }
};

/// An engine with a canvas, and fingers to work it.
struct Screen : Sandbox {
    Ref<Object> canvas;

    /// `children` is a YAML map of the canvas's children, without its braces.
    explicit Screen(const std::string& children, Int2 size = {1280, 720}) : Sandbox(listeners(), {.size = size}) {
        canvas = build("{Canvas: {}, children: {" + children + "}}");
        frames(1);
    }

    static Registry listeners() {
        Registry registry;
        registry.add<Listener>("Listener").add<HoverListener>("HoverListener");
        return registry;
    }

    Object& operator[](std::string_view name) const { return *canvas->child(name); }
    /// What the listeners have noted since the last call.
    std::string heard() { return std::exchange(shared<std::string>(), {}); }

    void press(Vec2 at, int finger = 0) { stroke(finger, Input::Stroke::Down, at); }
    void lift(int finger = 0) { stroke(finger, Input::Stroke::Up, fingers_[finger]); }
    void slide(Vec2 to, int finger = 0) {
        const Vec2 from = fingers_[finger];
        for (int i = 1; i <= 10; ++i) stroke(finger, Input::Stroke::Move, lerp(from, to, i / 10.F));
    }
    void tap(Vec2 at) {
        press(at);
        lift();
    }

private:
    void stroke(int finger, Input::Stroke stroke, Vec2 at) {
        input().sendTouch(finger, stroke, fingers_[finger] = at);
        frames(1);
    }

    Vec2 fingers_[2];
};

/// A list 200 wide and 300 high in the lower left corner, of ten entries 100 high: "e0" at the top, and so on.
inline std::string listOf(const std::string& entry) {
    std::string entries;
    for (int i = 0; i < 10; ++i) entries += "e" + std::to_string(i) + ": {" + entry + "}, ";
    return "list: {Rect: {anchor: 0, size: [200, 300]}, ScrollList: {content: entries}, children: {entries: {"
           "Rect: {fill: 0}, GridLayout: {cellSize: [200, 100], fit: true}, children: {" +
           entries + "}}}}";
}

}  // namespace kb
