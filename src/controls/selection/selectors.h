#pragma once

#include "platform/scene/component.h"

namespace kb {

class Rect;
class pupboutons;

/// Opens the option popup on what is tapped twice.
class selictbutosn final : public Component {
public:
    float maxTimeBetweenTaps = 0.2F;  ///< Game seconds from the end of one tap to the end of the next.
    Ref<Rect> pupu;                   ///< The popup, which carries the `pupboutons`.
    Ref<Rect> basisobject;            ///< The rectangle in which the popup is placed.
    Ref<Object> selectobect;          ///< The selectable object under the finger.
    float lastTapTime = 0;

    static void describe(Type<selictbutosn>& type);

    /// Selects `selectobect` and shows the popup at the pointer.
    void pup();

private:
    void onFrame() override;

    Vec2 pressPoint_{0};  ///< Where the touch began, in pixels.
};

/// Selects what is pressed, without opening the popup.
class SelectGameobjict final : public Component {
public:
    float layer = 0.2F;  ///< The pick radius in units; not a layer.
    Ref<pupboutons> _pup;

    static void describe(Type<SelectGameobjict>& type);

private:
    void onFrame() override;
};

}  // namespace kb
