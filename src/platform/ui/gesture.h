#pragma once

#include "platform/ui/ui.h"

namespace kb {

class ScrollList;

/// What one finger does to the interface, from its press on an element to its release.
class Gesture {
public:
    Gesture(Ref<Object> touched, const Pointer& pointer);

    void press();
    /// Call it in every frame after that of the press, also when the finger has not moved.
    void move(Vec2 position);
    /// `under` is the element under the finger now, if any.
    void release(const Ref<Object>& under);
    void cancel();

    /// The element is pressed, dragged or scrolled by this finger.
    bool holds(const Object& element) const;
    /// The finger has been lifted. A cancelled gesture does nothing more, but lasts until then.
    bool lifted = false;

private:
    enum class Stage { Pressing, Dragging, Scrolling, Over };

    void chooseStage();
    /// Offers the drag to the touched element and its parents within the list. False when none takes it.
    bool beginDrag();
    void beginScroll();
    void scroll(Vec2 from);
    void click(const Ref<Object>& pressed, const Ref<Object>& under);
    void cancelIfHidden();
    Pointer cancelled() const;

    Stage stage_ = Stage::Pressing;
    Pointer pointer_;
    Vec2 start_;
    float slack_;  ///< Pixels that the finger may stray before it drags.
    Ref<Object> touched_, pressed_, dragged_;
    Ref<ScrollList> list_;
    float scrollAtPress_ = 0;
    bool dragOffered_ = false, scrolled_ = false;
};

}  // namespace kb
