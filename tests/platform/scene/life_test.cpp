/*
 * Pins down when things happen in a scene: the order of component callbacks, when references turn
 * to none, how routines wait and end, and what a scene load replaces. Most tests build probes from
 * text, change something, advance by frames or seconds and then read counters or noted lines. Many
 * changes wait for a frame, so what is checked before and after that frame is the point of the
 * test.
 */
#include <gmock/gmock.h>

#include <thread>

#include "support/asset_folder.h"
#include "support/probe.h"

namespace kb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Life, CallbacksComeInOrderAndWaitForActivation) {
    ProbeSandbox box;
    const Ref<Object> a = box.build("{name: a, Probe:, children: {b: {Probe:}, c: {active: false, Probe:}}}");
    // Both creates come before the first enable, so a component being enabled can already find its
    // neighbours. The inactive c gets nothing yet. Reading the lines also clears them.
    EXPECT_THAT(box.lines(), ElementsAre("a create", "b create", "a enable", "b enable"));
    box.frames(1);
    EXPECT_THAT(box.lines(), ElementsAre("a start", "b start"));

    a->child("c")->setActive(true);
    a->child("b")->destroy();
    EXPECT_THAT(box.lines(), ElementsAre("c create", "c enable"));
    box.frames(1);
    // The destroyed b stays until the end of the frame, after c has started.
    EXPECT_THAT(box.lines(), ElementsAre("c start", "b disable", "b destroy"));
}

TEST(Life, ReferencesReadAsNoneAfterTheFrameAndUsingOneEndsOnlyThatHandler) {
    ProbeSandbox box;
    const Ref<Object> victim = box.build("{children: {part: {Probe:}}}");
    const Ref<Probe> part = victim->under<Probe>();
    const Ref<Probe> user = box.build("Probe:")->get<Probe>();
    const Ref<Probe> bystander = box.build("Probe:")->get<Probe>();
    // In the first frame the doomed part can still be read, giving 0 + 0 + 1 = 1. In the next two
    // it reads as none, and the handler ends before assigning. That makes two missing references,
    // while the bystander ticks all three times.
    user->eachFrame = [&] { user->number = part->number + user->number + 1; };
    bystander->eachFrame = [&] { bystander->tick(); };

    victim->destroy();
    EXPECT_TRUE(part->doomed());
    box.frames(3);
    EXPECT_FALSE(victim || part);
    EXPECT_EQ(user->number, 1);
    EXPECT_EQ(bystander->number, 3);
    EXPECT_EQ(box.scene().missingReferences(), 2);
}

TEST(Life, ACopyHasCurrentValuesAndPointsInsideItself) {
    ProbeSandbox box;
    const Ref<Object> outside = box.scene().create("outside");
    const Ref<Object> original = box.build(R"yaml(
        Probe: {friendly: part, pairs: [{object: part, count: 2}], event: ["part:Probe.add(2)", ".:Probe.aim(part)"]}
        children: {part: {Probe:}})yaml");
    original->get<Probe>()->number = 7;
    original->get<Probe>()->target = outside;

    // Number and target were changed after building, so a copy made from the original text would
    // lose them. The reference to outside stays as it is, but references into the original must
    // lead to the copy's own part.
    const Ref<Object> copy = box.scene().spawn(original, Vec2(1, 2), 0, original);
    const Ref<Probe> probe = copy->get<Probe>();
    const Ref<Object> part = copy->child("part");
    EXPECT_EQ(probe->number, 7);
    EXPECT_EQ(probe->target, outside);
    EXPECT_EQ(probe->friendly, part->get<Probe>());
    EXPECT_EQ(probe->pairs.at(0).object, part);

    probe->event.raise();
    EXPECT_EQ(part->get<Probe>()->number, 2);
    EXPECT_EQ(probe->target, part);
    // The original's part stays at 0, so the copied event acted inside the copy alone.
    EXPECT_EQ(original->get<Probe>()->friendly->number, 0);
}

TEST(Life, AnEventThatRaisesItselfEnds) {
    ProbeSandbox box;
    box.build("Probe: {event: .:Probe.raise}")->get<Probe>()->raise();
    // The endless recursion is cut off and counted once, like a missing reference.
    EXPECT_EQ(box.scene().missingReferences(), 1);
}

// Loops until its routine is ended from outside. The counter is taken by reference and must
// outlive the routine. The pointer is kept in the coroutine's frame, so its use count tells
// whether that frame has been freed.
Routine count(int& passes, Wait wait, std::shared_ptr<int> /*held*/ = {}) {
    for (;;) {
        ++passes;
        co_await wait;
    }
}

TEST(Routines, RunAtOnceAndThenByTheirWait) {
    ProbeSandbox box;
    const Ref<Probe> probe = box.build("Probe:")->get<Probe>();
    int timed = 0, framed = 0, stepped = 0;
    box.clock.scale = 0.5F;
    probe->run(count(timed, seconds(0.2F)));
    probe->run(count(framed, nextFrame()));
    probe->run(count(stepped, nextStep()));
    EXPECT_EQ(timed, 1);
    box.wait(1);
    // One real second at half speed is 0.5 s of game time. Waits of 0.2 s end at 0.2 and 0.4, and
    // 0.5 s holds 25 steps, but frames ignore the scale and number 60. The pass made at once adds
    // one to each count.
    EXPECT_EQ(timed, 3);
    EXPECT_EQ(framed, 61);
    EXPECT_EQ(stepped, 26);
}

TEST(Routines, EndAndLetGoOfWhatTheyHold) {
    // Switching the object off and on again counts as an ending too: the routine must not resume.
    const std::vector<std::function<void(Probe&, RoutineId)>> endings{
        [](Probe& probe, RoutineId) { probe.object().destroy(); },
        [](Probe& probe, RoutineId) { probe.remove(); },
        [](Probe& probe, RoutineId id) { probe.stop(id); },
        [](Probe& probe, RoutineId) {
            probe.object().setActive(false);
            probe.object().setActive(true);
        },
    };
    for (const auto& end : endings) {
        ProbeSandbox box;
        const Ref<Probe> probe = box.build("Probe:")->get<Probe>();
        const auto held = std::make_shared<int>();
        int passes = 0;
        end(*probe, probe->run(count(passes, seconds(0.1F), held)));
        box.wait(0.5F);
        EXPECT_EQ(passes, 1);
        // Only the local pointer is left once the routine's frame is gone.
        EXPECT_EQ(held.use_count(), 1);
    }
}

TEST(Routines, TimedCallsGoOnWhileInactiveUntilCancelled) {
    ProbeSandbox box;
    const Ref<Probe> probe = box.build("Probe:")->get<Probe>();
    probe->callEvery("tick", 0, 0.3F);
    probe->object().setActive(false);
    box.wait(1);
    probe->cancelCalls("tick");
    box.wait(1);
    // Calls fall at 0, 0.3, 0.6 and 0.9 s, all while the object is inactive. The second after
    // cancelling adds none.
    EXPECT_EQ(probe->number, 4);
}

TEST(SceneLoad, TakesEffectBetweenFramesRestoresTimeAndDropsOldReports) {
    const AssetFolder assets(AssetFolder::Files{{"scenes/First.yaml", "children: {world:}"}});
    ProbeSandbox box(assets.options());
    const Ref<Object> old = box.scene().create("old");
    const Mailbox oldMailbox = box.mailbox();
    box.clock.scale = 0;
    box.clock.step = 0.004F;
    EXPECT_FALSE(box.loadScene(99));
    EXPECT_TRUE(box.loadScene("First"));
    EXPECT_TRUE(old);

    box.frames(1);
    std::vector<std::string> delivered;
    // Joining first ensures that both posts were made before the list is checked. It is still
    // empty then, because posted work runs in a later frame, and what went to the mailbox of the
    // replaced scene is dropped.
    std::thread([&, fresh = box.mailbox()] {
        oldMailbox.post([&] { delivered.emplace_back("old"); });
        fresh.post([&] { delivered.emplace_back("new"); });
    }).join();
    EXPECT_THAT(delivered, IsEmpty());
    box.frames(1);
    EXPECT_THAT(delivered, ElementsAre("new"));
    EXPECT_FALSE(old);
    EXPECT_EQ(box.clock.scale, 1);
    EXPECT_EQ(box.clock.step, Clock::defaultStep);
}

TEST(SceneLoad, InTheBackgroundReportsRisingProgress) {
    AssetFolder::Files files{{"scenes/First.yaml", "children: {a: {Probe: {spawns: t0}}}"},
                             {"templates/t30.yaml", "{}"}};
    // Each template names the next, so the chain is discovered one link at a time and the total is
    // not known at the start. The empty t30 ends it.
    for (int i = 0; i < 30; ++i) {
        files["templates/t" + std::to_string(i) + ".yaml"] = "Probe: {spawns: t" + std::to_string(i + 1) + "}";
    }
    const AssetFolder assets(files);
    ProbeSandbox box(assets.options());
    ASSERT_TRUE(box.loadSceneInBackground(0));
    std::vector<float> progress;
    for (box.frames(1); box.sceneIndex() != 0; box.frames(1)) progress.push_back(box.loadProgress());
    EXPECT_GT(progress.size(), 2);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_FLOAT_EQ(progress.back(), 0.9F);
}

/// Notes in a shared list when it is asked to fetch ahead and when it steps.
class Fetcher : public Component {
public:
    // Static, because the components are created by the registry and have no other way to reach
    // the test's list. It must be set before the first step and cleared before that list goes
    // away.
    static inline std::vector<std::string>* notes = nullptr;
    int index = 0;

    static void describe(Type<Fetcher>& type) { type.field("index", &Fetcher::index); }

private:
    void fetchForHook(int stage) const override { note("fetch" + std::to_string(stage)); }
    void onStep() override { note("step"); }
    void note(const std::string& what) const { notes->push_back(std::to_string(index) + " " + what); }
};

TEST(Hooks, AskAComponentToFetchAheadInStagesOnceBeforeEachCall) {
    Registry registry;
    registry.add<Fetcher>("Fetcher");
    Sandbox box(std::move(registry));
    std::vector<std::string> notes;
    Fetcher::notes = &notes;
    constexpr int count = 40;
    for (int i = 0; i < count; ++i) box.build("Fetcher: {index: " + std::to_string(i) + "}");
    box.steps(1);
    // Drops the notes of the first step, so that one single step is measured.
    notes.clear();
    box.steps(1);

    const auto at = [&](const std::string& note) { return std::ranges::find(notes, note) - notes.begin(); };
    int fetchedInTime = 0;
    for (int i = 0; i < count; ++i) {
        const std::string name = std::to_string(i);
        const auto first = at(name + " fetch0"), second = at(name + " fetch1"), step = at(name + " step");
        ASSERT_LT(step, std::ssize(notes)) << name;
        // A missing note is placed at the end of the list, so a component without both fetches
        // cannot pass this test of order.
        if (first < second && second < step) ++fetchedInTime;
        EXPECT_LE(std::ranges::count(notes, name + " fetch0"), 1);
        EXPECT_LE(std::ranges::count(notes, name + " fetch1"), 1);
    }
    EXPECT_GE(fetchedInTime, count - 10);  // All but the first few, which are called before any fetch can be early.
    Fetcher::notes = nullptr;
}

}  // namespace
}  // namespace kb
