/*
 * Offers tests a component that can be filled from content, called by method name and watched
 * through the log. ProbeSandbox registers it before the engine starts and turns on recording, so a
 * test builds a tree, runs frames and compares lines() with the life cycle it expects.
 */
#pragma once

#include "platform/scene/event.h"
#include "support/sandbox.h"

namespace kb {

/// A component with a field of each kind that writes what happens to it into the log.
class Probe : public Component {
public:
    struct Pair {
        Ref<Object> object;
        int count = 0;

        static void describe(Type<Pair>& type) { type.field("object", &Pair::object).field("count", &Pair::count); }
    };

    float number = 0;
    std::string text;
    Color color;
    LayerMask mask;
    Ref<Object> target;
    Ref<Probe> friendly;
    std::vector<Pair> pairs;
    Template spawns;
    Event event;
    // Not described as a field, so only code can set it. While empty, frames do nothing.
    std::function<void()> eachFrame;

    static void describe(Type<Probe>& type) {
        type.field("number", &Probe::number).field("text", &Probe::text).field("color", &Probe::color);
        type.field("mask", &Probe::mask).field("target", &Probe::target).field("friendly", &Probe::friendly);
        type.field("pairs", &Probe::pairs).field("spawns", &Probe::spawns).field("event", &Probe::event);
        type.method("add", &Probe::add)
            .method("aim", &Probe::aim)
            .method("tick", &Probe::tick)
            .method("raise", &Probe::raise);
    }

    void add(float amount) { number += amount; }
    void aim(const Ref<Object>& object) { target = object; }
    void tick() { ++number; }
    void raise() const { event.raise(); }

private:
    // On an object named "box", creation is logged as "box create".
    void note(std::string_view what) const { log().info("{} {}", object().name, what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onFrame() override {
        if (eachFrame) eachFrame();
    }
};

/// A sandbox that knows `Probe` and records the log.
struct ProbeSandbox : Sandbox {
    // Recording starts after the base class is built, so messages from the engine's own start are
    // not among the lines.
    explicit ProbeSandbox(EngineOptions options = {}) : Sandbox(withProbe(), std::move(options)) {
        log.recording = true;
    }

    std::vector<std::string> lines() {
        std::vector<std::string> texts;
        // The list from take() lives through the loop, which lets the texts be moved out instead
        // of copied.
        for (Log::Line& line : log.take()) texts.push_back(std::move(line.text));
        return texts;
    }

private:
    // Static, because it runs before the Sandbox base exists.
    static Registry withProbe() {
        Registry registry;
        registry.add<Probe>("Probe");
        return registry;
    }
};

}  // namespace kb
