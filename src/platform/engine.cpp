/*
 * Drives the game one frame at a time and swaps scenes between frames. A frame first continues a
 * pending load, then advances the clock, takes input and reports from other threads, runs fixed
 * physics steps, calls the components, and draws. Everything after the clock reads the times set
 * there, so this order matters. Loads are merely noted when asked for and take effect at the start
 * of a later frame. A finished load also resets the time scale, the step and the mailbox queue.
 */
#include "platform/engine.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/content/content.h"
#include "platform/core/files.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics3d/physics3d.h"
#include "platform/scene/hooks.h"
#include "platform/scene/registry.h"
#include "platform/scene/scheduler.h"
#include "platform/ui/ui.h"

namespace kb {
namespace {

constexpr float longestFrame = 0.05F;
constexpr std::chrono::microseconds shortestFrame{4000};  // Where the display sets no pace.
// With `longestFrame` these bound the work of a frame: at most 0.05 * 10 = 0.5 seconds of game
// time, so about 500 steps of 0.001.
constexpr float shortestStep = 0.001F, longestStep = 0.1F, fastestTime = 10;
constexpr int treesPerFrame = 8;  // Of a background load.
constexpr float readyProgress = 0.9F;

EngineOptions withAssetFolder(EngineOptions options) {
    if (options.assetFolder.empty()) options.assetFolder = defaultAssetFolder();
    return options;
}

/// NaN gives the lower bound.
float within(float value, float lower, float upper) {
    // Comparisons with NaN are false, so a bad time or scale stops the clock for a frame instead
    // of spoiling the running sums.
    return value > lower ? std::min(value, upper) : lower;
}

}  // namespace

struct Mailbox::Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> reports;
};

void Mailbox::post(std::function<void()> report) const {
    // The strong copy keeps the mutex alive while it is held, even if the engine swaps its queue
    // meanwhile. It is declared before the lock and so outlives it.
    const std::shared_ptr<Queue> queue = queue_.lock();
    if (!queue) return;
    const std::scoped_lock lock(queue->mutex);
    queue->reports.push_back(std::move(report));
}

Engine::Engine(EngineOptions chosen, Registry registry)
    : options(withAssetFolder(std::move(chosen))),
      random(options.seed),
      registry_(std::make_unique<Registry>(std::move(registry))),
      content_(std::make_unique<Content>(*this, options.assetFolder)),
      reports_(std::make_shared<Mailbox::Queue>()),
      scene_(std::make_unique<Scene>(*this)) {
    log.verbose = options.verbose;
    graphics_ = std::make_unique<Graphics>(*this);
    audio_ = std::make_unique<Audio>(*this);
    input_ = std::make_unique<Input>(*this);
    ui_ = std::make_unique<Ui>(*this);
    physics_ = std::make_unique<Physics>(*this);
    physics3d_ = std::make_unique<Physics3D>(*this);
    animation_ = std::make_unique<Animation>(*this);
}

Engine::~Engine() {
    // Empties the scene while the engine's members are all still there, so that departing
    // components can reach them.
    scene_->replaceWith({});
}

void Engine::run() {
    using Time = std::chrono::steady_clock;
    // Tests `quitAnnounced_` rather than `quitting_`, so the frame that is asked to quit still
    // runs to its end and tells the components.
    for (Time::time_point last = Time::now(); !quitAnnounced_;) {
        std::this_thread::sleep_until(last + shortestFrame);
        const Time::time_point now = Time::now();
        frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

void Engine::frame(float realSeconds) {
    Scheduler& scheduler = scene_->scheduler();
    continueLoad();
    advanceClock(realSeconds);
    input_->update();
    deliverReports();
    ui_->update();

    runSteps();
    scene_->call(Hooks::frame);
    scheduler.resume(Wait::Kind::Time);
    scheduler.makeDueCalls();
    animation_->update();
    scene_->call(Hooks::lateFrame);

    graphics_->update();
    audio_->update();
    if (options.window) graphics_->draw();
    scheduler.resume(Wait::Kind::EndOfFrame);
    scene_->destroyDoomed();

    // The exchange keeps this to one time, however many frames follow. Components hear of it
    // first, so what they change then is in time for the functions that save.
    if (quitting_ && !std::exchange(quitAnnounced_, true)) {
        scene_->announceQuit();
        suspend();
    }
}

void Engine::advanceClock(float realSeconds) {
    ++clock.frame;
    clock.unscaledDelta = within(realSeconds, 0, longestFrame);
    clock.delta = clock.unscaledDelta * within(clock.scale, 0, fastestTime);
    // Summed as a double: past 131072 seconds floats lie 1/64 apart, and adding a frame of 0.004
    // to one would change nothing.
    clock.unscaledTime = static_cast<float>(unscaledTime_ += clock.unscaledDelta);
    clock.time = static_cast<float>(time_ += clock.delta);
}

void Engine::runSteps() {
    constexpr float rounding = 1e-6F;
    const float frameTime = clock.delta;
    const float step = within(clock.step, shortestStep, longestStep);
    scene_->startNewComponents();

    clock.delta = step;
    // The remainder carries over: with a step of 0.02, a frame of 0.05 runs two steps, leaves 0.01
    // and gives a blend of 0.5. The rounding margin lets a sum that falls just short of a step
    // count as one, so the rest may end slightly below zero.
    for (unstepped_ += frameTime; unstepped_ > step - rounding; unstepped_ -= step) {
        scene_->call(Hooks::step);
        // Components made during the step hook start before physics moves.
        scene_->startNewComponents();
        ++clock.steps;
        physics3d_->step(step);
        physics_->step(step);
        scene_->scheduler().resume(Wait::Kind::Step);
    }
    clock.delta = frameTime;
    clock.blend = clamp01(unstepped_ / step);
}

Mailbox Engine::mailbox() const {
    Mailbox box;
    box.queue_ = reports_;
    return box;
}

void Engine::deliverReports() {
    std::vector<std::function<void()>> arrived;
    {
        const std::scoped_lock lock(reports_->mutex);
        // Swapped out so that reports run without the lock: one that posts another does not
        // deadlock, and the new one waits for the next frame.
        arrived.swap(reports_->reports);
    }
    for (const auto& report : arrived) {
        try {
            report();
        } catch (const MissingReference&) {
            continue;  // Whoever was waiting for it has gone.
        }
    }
}

void Engine::suspend() {
    // Goes through a copy, since a function may add to or remove from the list.
    for (const auto& save : std::vector(onSuspend)) save();
}

void* Engine::findShared(std::type_index type) const {
    for (const auto& [known, instance] : shared_) {
        if (known == type) return instance.get();
    }
    return nullptr;
}

std::string Engine::sceneName() const {
    return sceneIndex_ < 0 ? "" : content_->sceneNames()[sceneIndex_];
}

bool Engine::loadScene(int index) {
    return beginLoad(index, false);
}
bool Engine::loadSceneInBackground(int index) {
    return beginLoad(index, true);
}

bool Engine::loadScene(const std::string& name) {
    const std::vector<std::string>& names = content_->sceneNames();
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return loadScene(static_cast<int>(found - names.begin()));
    log.error("There is no scene named \"{}\".", name);
    return false;
}

bool Engine::beginLoad(int index, bool background) {
    if (index < 0 || index >= std::ssize(content_->sceneNames())) {
        log.error("There is no scene with the index {}.", index);
        return false;
    }
    // Replaces a load still under way, so the latest request wins.
    load_ = Load{index, background, content_->requestScene(content_->sceneNames()[index])};
    return true;
}

void Engine::continueLoad() {
    if (!load_) return;
    if (load_->background && load_->progress < readyProgress) {
        for (int i = 0; i < treesPerFrame && content_->buildNext(); ++i) ++load_->built;
        const auto left = static_cast<float>(content_->queued());
        // The share built so far: 8 built and 24 left give 0.25, and a progress of 0.225. More
        // trees may join the queue, so the maximum below keeps progress from falling.
        const float done = left > 0 ? 1 - left / (left + static_cast<float>(load_->built)) : 1;
        load_->progress = std::max(load_->progress, readyProgress * done);
        return;
    }

    // Cleared before the scenes change, so that a load requested by a component during the change
    // is kept for the next frame.
    const Load load = *std::exchange(load_, std::nullopt);
    content_->buildAll();
    scene_->replaceWith({});
    // Comes after the old scene has gone: its mailboxes point to the old queue, and whatever they
    // still post is dropped with it.
    reports_ = std::make_shared<Mailbox::Queue>();
    sceneIndex_ = load.index;
    clock.scale = 1;
    clock.step = Clock::defaultStep;
    unstepped_ = 0;
    scene_->replaceWith(load.source);
}

}  // namespace kb
