/*
 * Runs particle systems and cameras for set times and compares counts, positions and offsets with
 * values worked out by hand. Several tests set the clock's scale to 0 to tell what follows game
 * time, as particles do, from what runs on regardless, as camera shakes do.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/particles.h"
#include "support/sandbox.h"

namespace kb {
namespace {

TEST(Particles, EmitOnSchedule) {
    const struct {
        std::string fields;
        int afterHalfASecond, afterThreeSeconds;
    } cases[] = {
        {"burst: 7", 7, 7},
        {"burst: 7, delay: 1", 0, 7},
        {"burst: 7, loop: true, duration: 1.1", 7, 21},
        {"rate: 9, duration: 1.5", 4, 13},
        {"rate: 4.5, loop: true", 2, 13},
        {"rate: 1e30, loop: true, maxParticles: 50", 50, 50},
        {"burst: 7, playOnEnable: false", 0, 0},
    };
    for (const auto& [fields, early, late] : cases) {
        Sandbox box;
        // A lifetime of 9 seconds outlasts the 3 of the test, so the count equals what was
        // emitted. Rate 9 for 1.5 seconds makes 13.5, so 13; a burst looping every 1.1 seconds
        // fires at 0, 1.1 and 2.2, so 21.
        box.build("ParticleSystem: {lifetime: 9, " + fields + "}");
        box.wait(0.5F);
        EXPECT_EQ(box.graphics().particleCount(), early) << fields;
        box.wait(2.5F);
        EXPECT_EQ(box.graphics().particleCount(), late) << fields;
    }
}

TEST(Particles, TurnMirrorAndGrowWithTheirObjectAndStopWithTime) {
    Sandbox box;
    const Ref<Object> jet =
        box.build("{angle: 90, scale: [-2, 2], ParticleSystem: {burst: 1, spread: 0, speed: 3, size: 1}}");
    box.frames(31);
    box.clock.scale = 0;
    box.wait(2);
    const Particle& particle = jet->get<ParticleSystem>()->particles.at(0);
    // The scale doubles the speed to 6 units a second, so half a second covers 3. Mirroring turns
    // the direction from right to left, and the 90 degrees then turn it down.
    EXPECT_LT(distance(particle.position, Vec3(0, -3, 0)), 0.01F);
    EXPECT_EQ(particle.size, Vec2(2));
}

TEST(Particles, AnEffectGoesOnceTheSystemsUnderItAreOverToo) {
    Sandbox box;
    const Ref<Object> effect = box.build(R"(
ParticleSystem: {burst: 3, lifetime: 0.2, ending: destroy}
children:
  smoke: {ParticleSystem: {rate: 30, loop: true, lifetime: 1}}
)");
    box.wait(1);
    EXPECT_TRUE(effect);
    // The looping smoke would go on for ever by itself. It has to stop once the parent is over,
    // after 0.2 seconds, and its last particles live one second more.
    box.wait(0.4F);
    EXPECT_FALSE(effect);
    EXPECT_EQ(box.random.whole(0, 1 << 30), Random().whole(0, 1 << 30)) << "effects leave the game's chances alone";
}

TEST(Camera, MapsTheScreenAndHandsOverToTheNext) {
    Sandbox box;
    const auto first = box.build("{position: [10, 5], Camera: {size: 9}}")->get<Camera>();
    const auto second = box.build("Camera: {}")->get<Camera>();
    // 18 units over 720 pixels are 40 pixels to the unit, so the view is 32 wide and its lower
    // left corner is (10 - 16, 5 - 9).
    EXPECT_LT(distance(first->toWorld({0, 0}), Vec2(-6, -4)), 1e-4F);
    EXPECT_LT(distance(first->toScreen({26, 14}), Vec2(1280, 720)), 1e-2F);
    EXPECT_EQ(box.graphics().mainCamera(), first);
    first->object().destroy();
    box.frames(1);
    EXPECT_EQ(box.graphics().mainCamera(), second);
}

TEST(Camera, ShakesStayWatchableAndEndEvenWhileTimeStands) {
    Sandbox box;
    const auto camera = box.build("Camera: {size: 9}")->get<Camera>();
    box.clock.scale = 0;
    float furthest = 0;
    for (int i = 0; i < 200; ++i) {
        camera->shake(30, 1, 0, 0.2F);
        // Runs a frame only at every twentieth shake, so many strong shakes pile up and the offset
        // must still stay small.
        box.frames(i % 20 == 0);
        furthest = std::max(furthest, length(camera->shakeOffset()));
    }
    EXPECT_GT(furthest, 0.1F);
    EXPECT_LT(furthest, 0.5F);
    EXPECT_EQ(camera->position(), Vec2(0));
    box.wait(0.25F);
    EXPECT_EQ(camera->shakeOffset(), Vec2(0));
}

}  // namespace
}  // namespace kb
