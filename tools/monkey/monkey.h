#pragma once

#include <optional>

#include "inspector.h"
#include "platform/core/random.h"
#include "platform/input/input.h"

namespace kb {

/// Plays the game at random, by touch, mouse and keys alone. It finds what there is to touch by looking at the scene,
/// prefers what it has tried least, and learns which controls lead out of a scene so as to stay a while.
class Monkey {
public:
    struct Options {
        int frames = 10'000;
        int stay = 4000;       ///< The most frames that it means to spend in a sandbox.
        int mostBodies = 200;  ///< It clears the world when it has added more.
        std::string scene;     ///< If given, it is put back there whenever it has left.
        std::string pictureFolder;
        bool trace = false;
    };

    Monkey(Engine& engine, Random& random, Record& record, const Options& options)
        : engine_(engine), random_(random), record_(record), options_(options), inspector_(engine, record) {}

    /// Until the record has enough frames, or the game quits.
    void play();

private:
    using Objects = std::vector<Ref<Object>>;
    using Stroke = Input::Stroke;

    // The run, in monkey.cpp.
    void makeGesture();
    void frames(int count);
    void noteScene();
    void takePicture();
    bool inSandbox() const;
    bool wantsToLeave() const { return record_.frames > leaveAt_; }
    bool chance(float share) { return random_.real(0, 1) < share; }

    // What there is to touch, in targets.cpp.
    Vec2 anywhere();
    /// Where a body in view is, or else anywhere.
    Vec2 someBody();
    /// The buttons, sliders and sticks that are active, or else the entries of the menu.
    Objects controls(bool entries = false) const;
    /// The least tried of a few.
    Ref<Object> choose(const Objects& candidates);
    /// Scrolls to the control and finds where a finger reaches it, if anywhere.
    std::optional<Vec2> reach(const Ref<Object>& control);

    // Gestures, in gestures.cpp. Fingers go by the system's names for them.
    void touch(int finger, Stroke stroke, Vec2 pixel);
    void tap(int finger, Vec2 pixel, int heldFrames = 2);
    void slide(Vec2 from, Vec2 to, int count);
    /// One finger along the points, with a chance of being disturbed on the way.
    void drag(const std::vector<Vec2>& points);
    void disturb();
    bool press(const Ref<Object>& control, int finger = 0, int heldFrames = 2);
    bool press(std::string_view name, int finger = 0, int heldFrames = 2);
    /// One of the controls under the object of that name.
    void pressWithin(std::string_view group, int heldFrames = 2);

    void spawn();
    void arm();
    void dropEntry(Vec2 pixel);  ///< From any tab.
    void pullOut(Vec2 pixel);    ///< From the open one.
    void throwBody();
    void joinBodies();
    void usePopup();
    void fire();
    void useControl();
    void dragControl();
    void nextExhibit();
    void pan();
    void pinch();
    void drum();
    void useMouse();
    void useKey();
    void watch();
    void clearWorld();
    void startTime();
    void leave();

    Engine& engine_;
    Random& random_;
    Record& record_;
    const Options& options_;
    Inspector inspector_;

    Ref<Object> landmark_;  ///< Lasts as long as the scene does.
    std::string lastPressed_;
    int leaveAt_ = 0, timeRanAt_ = 0;  ///< Frames.
    float frameTime_ = 1.F / 60;
};

}  // namespace kb
