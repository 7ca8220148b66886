#pragma once

#include <gtest/gtest.h>

#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace kb {

/// An engine without a window and with an empty scene, for a test to build in.
struct Sandbox : Engine {
    explicit Sandbox(Registry registry = {}, EngineOptions options = {})
        : Engine(std::move(options), std::move(registry)) {}

    /// Spawns the tree that the text describes.
    Ref<Object> build(const std::string& yaml) { return scene().spawnUnder(content().parse(yaml), {}); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) frame(1.F / 60);
    }
    void wait(float duration) { frames(static_cast<int>(std::lround(duration * 60))); }
    /// Frames that each hold exactly one physics step.
    void steps(int count) {
        for (int i = 0; i < count; ++i) frame(clock.step);
    }
};

}  // namespace kb
