#pragma once

#include "platform/input/input.h"

namespace kb {

/// A key or mouse button that shows one change a frame, however fast the system reports them.
class Key {
public:
    void report(bool down) {
        const bool willBeDown = press_.held != (unseen_ % 2 == 1);
        if (down != willBeDown) ++unseen_;
    }

    /// Moves on to the next frame.
    void advance() {
        const bool changes = unseen_ > 0;
        if (changes) --unseen_;
        const bool held = press_.held != changes;
        press_ = {.down = changes && held, .held = held, .up = changes && !held};
    }

    Press press() const { return press_; }
    bool idle() const { return !press_.held && !press_.up && unseen_ == 0; }

private:
    Press press_;
    int unseen_ = 0;  ///< Changes that no frame has shown yet.
};

}  // namespace kb
