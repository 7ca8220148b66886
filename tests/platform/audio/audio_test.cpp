/*
 * Plays generated tones and measures what comes out, either from rendered samples or from the
 * number of voices in use. Studio is a sandbox with a camera and a mixer whose `pace` parameter
 * scales the pitch of sounds in the world. Its source() makes a playing source and its listen()
 * renders a short stretch and reduces it to peaks and a frequency. The loopback output gives
 * samples to inspect, while the silent and device outputs are checked through voices and playing
 * states.
 */
#include "platform/audio/audio.h"

#include "platform/audio/sound.h"
#include "support/sandbox.h"

namespace kb {
namespace {

using Output = EngineOptions::Sound;

/// One second of a sine wave at full scale.
SoundPtr tone(float hertz = 440) {
    auto sound = std::make_shared<Sound>(Sound{.name = "tone", .rate = 22050});
    for (int i = 0; i < sound->rate; ++i)
        sound->samples.push_back(static_cast<std::int16_t>(32000 * std::sin(2 * pi * hertz * i / sound->rate)));
    return sound;
}

struct Studio : Sandbox {
    explicit Studio(Output output = Output::Loopback) : Sandbox({}, {.sound = output}) {}

    Ref<AudioMixer> mixer = build("{Camera: {}, AudioMixer: {pitchParameter: pace}}")->get<AudioMixer>();

    Ref<AudioSource> source(const SoundPtr& clip, const std::string& fields = "") {
        Ref<AudioSource> made = build("AudioSource: {" + fields + "}")->get<AudioSource>();
        // The clip is set after the object is built, so playing has to be started by hand.
        made->clip = clip;
        made->play();
        return made;
    }

    struct Heard {
        float left = 0, right = 0, hertz = 0;  ///< The peaks, and the frequency.
    };
    Heard listen(float settle = 0.1F) {
        // This stretch is thrown away, so that the measurement does not include the passage from
        // the previous settings.
        audio().render(settle);
        const std::vector<float> samples = audio().render(0.1F);
        Heard heard;
        // Samples alternate between left and right. Each upward crossing of zero on the left
        // within 0.1 s stands for 10 Hz, so 440 Hz gives about 44 crossings and one missed at the
        // edge stays within the tolerance of 15.
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            heard.left = std::max(heard.left, std::abs(samples[i]));
            heard.right = std::max(heard.right, std::abs(samples[i + 1]));
            if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }
};

TEST(Audio, PitchVolumeAndPlaceReachTheSamples) {
    Studio studio;
    const Ref<AudioSource> source = studio.source(tone(), "loop: true");
    const Studio::Heard plain = studio.listen();
    EXPECT_GT(plain.left, 0.4);
    EXPECT_NEAR(plain.left, plain.right, 0.01);
    EXPECT_NEAR(plain.hertz, 440, 15);

    source->pitch = 2;
    source->volume = 0.25;
    EXPECT_NEAR(studio.listen().hertz, 880, 15);
    EXPECT_NEAR(studio.listen().left / plain.left, 0.25, 0.02);
    studio.mixer->setFloat("pace", 0.25);
    // The source's own pitch is still 2, so a quarter of the pace gives 440 * 2 * 0.25 = 220.
    EXPECT_NEAR(studio.listen().hertz, 220, 15);
    studio.mixer->setFloat("pace", 0);
    EXPECT_LT(studio.listen().left, 1e-3);
    studio.mixer->setFloat("pace", 1);

    source->volume = 1;
    source->object().setPosition({15, 0});
    const Studio::Heard aside = studio.listen();
    // Off to the right, the sound leans to that side but must remain audible on the left.
    EXPECT_GT(aside.right, aside.left * 1.3);
    EXPECT_GT(aside.left, aside.right * 0.25);
    source->object().setPosition({60, 0});
    EXPECT_LT(studio.listen().right, plain.right / 4);
    source->object().destroy();
    studio.frames(1);
    EXPECT_LT(studio.listen().right, 1e-3);
}

TEST(Audio, ADinNeitherClipsNorCrowdsOutOtherSounds) {
    Studio studio;
    const SoundPtr thud = tone();
    // One sound shared by all 200 calls is held to a fraction of the voices. Below, each call to
    // tone() makes a separate sound, and together they fill the rest.
    for (int i = 0; i < 200; ++i) studio.audio().playAt(thud, {0, 0});
    EXPECT_LT(studio.audio().voicesInUse(), studio.audio().voiceCapacity() / 4);

    for (int i = 0; i < 100; ++i) studio.audio().playAt(tone(), {0, 0}, 0.9F);
    EXPECT_EQ(studio.audio().voicesInUse(), studio.audio().voiceCapacity());
    // With every voice taken, a quiet newcomer is turned away while a louder one gets in.
    EXPECT_FALSE(studio.source(tone(), "volume: 0.1")->playing());
    EXPECT_TRUE(studio.source(tone())->playing());
    const float peak = studio.listen(0).left;
    EXPECT_GT(peak, 0.5);
    EXPECT_LE(peak, 1);
    studio.wait(1.1F);
    EXPECT_EQ(studio.audio().voicesInUse(), 0);
}

TEST(Audio, SoundsKeepTheSameTimeWithAnyOutputAndLeaveTheGamesChanceAlone) {
    for (const Output output : {Output::Silent, Output::Loopback}) {
        Studio studio(output);
        // Copied before any source exists. If the pitch spread drew from the game's generator, the
        // two would give different numbers at the end.
        Random untouched = studio.random;
        const Ref<AudioSource> world = studio.source(tone(), "pitch: 2, pitchSpread: 0.01");
        const Ref<AudioSource> button = studio.source(tone(), "everywhere: true");
        button->object().destroy();
        // This halts the sound in the world but not the one heard everywhere, which runs out after
        // its one second.
        studio.mixer->setFloat("pace", 0);
        studio.wait(0.9F);
        EXPECT_EQ(studio.audio().voicesInUse(), 2) << "a sound outlives its object";
        // Without the mixer the world's sound moves on. At double pitch it lasts about 0.5 s, so
        // it is still playing after 0.4 s and over after 0.6 s.
        studio.mixer->object().destroy();
        studio.wait(0.4F);
        EXPECT_EQ(studio.audio().voicesInUse(), 1);
        EXPECT_TRUE(world->playing());
        studio.wait(0.2F);
        EXPECT_FALSE(world->playing());
        EXPECT_EQ(studio.random.real(0, 1), untouched.real(0, 1));
    }
}

TEST(Audio, ALoopLeftWithoutAVoiceGetsOneWhenThereIsRoom) {
    Studio studio(Output::Silent);
    const SoundPtr fire = tone();
    std::vector<Ref<AudioSource>> fires;
    fires.reserve(20);
    for (int i = 0; i < 20; ++i) fires.push_back(studio.source(fire, "loop: true"));
    EXPECT_TRUE(fires.back()->playing());
    // Switching off the other 19 frees their voices; the one left in use must then belong to the
    // last fire.
    for (int i = 0; i < 19; ++i) fires[i]->object().setActive(false);
    studio.wait(1.5F);
    EXPECT_EQ(studio.audio().voicesInUse(), 1);
}

TEST(Audio, PlaysAFileSilentlyAndWithoutComplaintWhenThereIsNoDevice) {
    // Capturing begins before the studio is made, so that complaints from opening the device would
    // be caught too.
    testing::internal::CaptureStderr();
    Studio studio(Output::Device);
    studio.audio().recording = true;
    studio.source(nullptr);
    const Ref<Object> bow = studio.build("AudioSource: {clip: guns/bow, playOnEnable: true, volume: 0}");
    studio.frames(3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(bow->get<AudioSource>()->playing());
    // The source without a clip must leave no entry in the record.
    EXPECT_EQ(studio.audio().takePlayed(), std::vector<std::string>{"guns/bow"});
    EXPECT_THROW(studio.build("AudioSource: {clip: no/such/sound}"), ContentError);
}

}  // namespace
}  // namespace kb
