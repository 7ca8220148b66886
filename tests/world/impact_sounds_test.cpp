/*
 * Drops bodies on a floor and judges the impact sounds in two ways: by the loudness of the
 * rendered samples and by the list of sounds played. SoundStage advances game and audio together,
 * and a fresh stage for each measurement keeps earlier sounds from leaking into it.
 */
#include "world/sounds/impact_sounds.h"

#include "app/game.h"
#include "bodies/alien/alien.h"
#include "platform/physics/body.h"
#include "support/sandbox.h"

namespace kb {
namespace {

/// A floor at y = 0, and real samples to listen to.
struct SoundStage : Sandbox {
    SoundStage() : Sandbox(gameComponents(), {.sound = EngineOptions::Sound::Loopback}) {
        build("{layer: terrain, position: [0, -1], BoxCollider: {size: [200, 2]}}");
        audio().recording = true;
        wait(0.3F);
    }

    /// Runs the game, and returns the loudest sample.
    float listen(float duration) {
        float peak = 0;
        // Each frame is followed by the same 1/60 s of audio, so sound keeps pace with the game. A
        // duration of 0.3 gives 18 rounds.
        for (int i = 0; i < std::lround(duration * 60); ++i) {
            frames(1);
            mostVoices = std::max(mostVoices, audio().voicesInUse());
            for (const float sample : audio().render(1.F / 60)) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    /// Throws a box with these components flat onto the floor.
    Ref<Object> slam(const std::string& components, float speed) {
        Ref<Object> box = build("{position: [0, 0.53], Body: , BoxCollider: , AudioSource: , " + components + "}");
        box->get<Body>()->setVelocity({0, -speed});
        return box;
    }

    int mostVoices = 0;
};

TEST(ImpactSounds, GrowLouderWithSpeed) {
    const auto peakAt = [](float speed) {
        SoundStage stage;
        stage.slam("ImpactSound2D: {hitSounds: [impacts/thud], minImpactForce: 3}", speed);
        return stage.listen(0.3F);
    };
    // Speed 1 stays under the minimum of 3 and must be silent, while 4 just passes it.
    EXPECT_LT(peakAt(1), 0.001F);
    EXPECT_GT(peakAt(4), 0.01F);
    EXPECT_GT(peakAt(12), 3 * peakAt(4));
}

TEST(ImpactSounds, PlayOnceOrNotAtAll) {
    const std::string deferring = "CollisionSoundWithDistortion: {collisionSounds: [impacts/thud], spowen: true}";
    // The third case leaves the components without settings: they must stay quiet and report no
    // missing references. With spowen set, the sound is left to spowensound, so alone it plays
    // nothing. The last case masks for items, but the floor is on the terrain layer.
    const std::pair<std::string, std::size_t> cases[] = {
        {"colledersound: {_clips: [impacts/thud], rang: 1}", 1},
        {"colledersound: {_clips: [impacts/thud], rang: 20}", 0},
        {"colledersound: , effectsound: , ImpactSound2D: , CollisionSoundWithDistortion: ", 0},
        {deferring, 0},
        {deferring + ", spowensound: {effect: dust}", 1},
        {deferring + ", spowensound: {effect: dust, delay: 0}", 2},
        {deferring + ", spowensound: {effect: dust, mask: [items]}", 0},
    };
    for (const auto& [components, count] : cases) {
        SoundStage stage;
        stage.slam(components, 8);
        stage.wait(0.3F);
        EXPECT_EQ(stage.audio().takePlayed().size(), count) << components;
        EXPECT_EQ(stage.scene().missingReferences(), 0) << components;
    }
}

TEST(ImpactSounds, AHeapNeitherClipsNorRunsOutOfVoicesAndFallsSilent) {
    SoundStage stage;
    for (int i = 0; i < 20; ++i) {
        const auto alien = stage.build("extends: alien");
        // Two columns 6 apart, ten rows high from 1.5 to 21.3, with the aliens turned to opposite
        // sides in alternate rows.
        const int row = i / 2;
        alien->setPosition({i % 2 * 6, 1.5F + static_cast<float>(row) * 2.2F});
        alien->setAngle(i % 4 < 2 ? 90 : -90);
        alien->get<Aline>()->live = false;
    }
    const float peak = stage.listen(8);
    EXPECT_GT(peak, 0.1F);
    // A sample of 1 is full scale, so a peak below it means that the mix did not clip.
    EXPECT_LT(peak, 1);
    EXPECT_LT(stage.mostVoices, stage.audio().voiceCapacity());
    // The first 8 seconds cover the fall. Whatever still sounds after them would show up here.
    EXPECT_LT(stage.listen(2), 0.001F);
}

}  // namespace
}  // namespace kb
