#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"

namespace kb {

class Animation;
class Audio;
class Content;
class Graphics;
class Input;
class Physics;
class Physics3D;
class Registry;
class Ui;

struct EngineOptions {
    enum class Sound {
        Silent,    ///< Sources play and end, but nothing is mixed.
        Device,    ///< Silent when there is none.
        Loopback,  ///< Mixed on request by `Audio::render`.
    };

    std::string assetFolder, dataFolder;  ///< Empty for the usual places.
    std::uint64_t seed = 0;
    Int2 size{1280, 720};  ///< Pixels.
    bool window = false;   ///< Without one, pixels are drawn only for screenshots.
    bool fullscreen = false;
    bool verbose = false;
    Sound sound = Sound::Silent;
};

/// Carries reports from any thread to the frame loop. Those meant for a scene that has gone are dropped.
class Mailbox {
public:
    void post(std::function<void()> report) const;

private:
    friend class Engine;
    struct Queue;

    std::weak_ptr<Queue> queue_;
};

/// Owns the scene and the services, and runs the frames.
class Engine {
public:
    Engine(EngineOptions options, Registry registry);
    ~Engine();

    const EngineOptions options;
    Clock clock;
    Random random;
    Log log;

    /// One frame that covers so much real time.
    void frame(float realSeconds);
    /// Frames in real time, until something asks to quit.
    void run();
    /// Tells the components at the end of this frame, and ends `run`.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    // Scenes change between frames. An unknown one logs an error, returns false and keeps the current scene.
    bool loadScene(int index);
    bool loadScene(const std::string& name);
    /// Builds a little of the scene each frame and changes to it when it is ready.
    bool loadSceneInBackground(int index);
    /// Of the background load: rises to 0.9, when the scene is ready.
    float loadProgress() const { return load_ ? load_->progress : 0; }
    int sceneIndex() const { return sceneIndex_; }  ///< -1 before the first.
    std::string sceneName() const;

    Mailbox mailbox() const;

    const Registry& registry() const { return *registry_; }
    Scene& scene() const { return *scene_; }
    Content& content() const { return *content_; }
    Graphics& graphics() const { return *graphics_; }
    Input& input() const { return *input_; }
    Ui& ui() const { return *ui_; }
    Physics& physics() const { return *physics_; }
    Physics3D& physics3d() const { return *physics3d_; }
    Animation& animation() const { return *animation_; }
    Audio& audio() const { return *audio_; }

    /// The engine's one T, made at first use (from the engine, if it takes one) and kept across scenes.
    template <class T>
    T& shared() {
        if (void* known = findShared(typeid(T))) return *static_cast<T*>(known);
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&> && !std::is_aggregate_v<T>) {
            made = std::make_shared<T>(*this);
        } else {
            made = std::make_shared<T>();
        }
        shared_.emplace_back(typeid(T), made);
        return *made;
    }

    /// Functions to call when the program goes to the background or quits: the last chance to save.
    std::vector<std::function<void()>> onSuspend;
    void suspend();

private:
    struct Load {
        int index;
        bool background;
        Template source;
        float progress = 0;
        std::size_t built = 0;
    };

    void* findShared(std::type_index type) const;
    bool beginLoad(int index, bool background);
    void continueLoad();
    void advanceClock(float realSeconds);
    void deliverReports();
    void runSteps();

    // The scene is declared last and so goes first: its components still find their services.
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Ui> ui_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Physics3D> physics3d_;
    std::unique_ptr<Animation> animation_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> shared_;
    std::shared_ptr<Mailbox::Queue> reports_;
    std::unique_ptr<Scene> scene_;

    std::optional<Load> load_;
    int sceneIndex_ = -1;
    double time_ = 0, unscaledTime_ = 0;
    float unstepped_ = 0;  ///< Game time that physics has still to cover.
    bool quitting_ = false, quitAnnounced_ = false;
};

}  // namespace kb
