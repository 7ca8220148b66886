#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;
class inpuGUI;
class pupboutons;

/// A button that acts on the selection.
class PopupButton : public Component {
public:
    Ref<pupboutons> pup;

    static void describe(Type<PopupButton>& type);

    /// Whether it can do something to that selection. A button knows this of what it works, which may be the business
    /// of the layers above: so the popup asks the buttons that it shows only for some selections.
    virtual bool suits(const Object& /*selection*/) const { return true; }

protected:
    /// None when nothing is selected, or the selection is gone.
    Ref<Object> target() const;
    /// That component of the selection, if there is one.
    template <class T>
    Ref<T> selected() const {
        return target() ? target()->get<T>() : nullptr;
    }
};

/// Deletes the selection; for a body part, the whole creature.
class destroyboton final : public PopupButton {
public:
    static void describe(Type<destroyboton>& type);

    void dest();
};

/// Turns the selection to face the other way.
class FilipBOTON final : public PopupButton {
public:
    static void describe(Type<FilipBOTON>& type);

    void rghit();
    void lift() {}  ///< Buttons may be bound to it, to no effect.
};

/// Pins the selected body where it is, or frees it again.
class freezboton final : public PopupButton {
public:
    Template ice;  ///< Put round a body that it pins: its look while frozen, with a `Frost`.

    static void describe(Type<freezboton>& type);

    void freez();
};

/// A block of ice round the body of the object that it is under, for as long as that body is static: the look of a
/// body that the freeze button pins. When the body can move again, the ice breaks.
class Frost final : public Component {
public:
    float margin = 0.1F;  ///< Units of ice round the body's pictures.
    Template thaw;        ///< Created where the ice breaks.

    static void describe(Type<Frost>& type);

private:
    void onStart() override;
    void onFrame() override;

    /// Stretches the block, and the glints in it, over the pictures that move with the body.
    void fit();

    Ref<Body> body_;
};

/// Gives the selected alien or human its health back, and shows it on every part of the one healed.
class HelManger final : public PopupButton {
public:
    Template shine;  ///< Created on each body of the character healed.

    static void describe(Type<HelManger>& type);

    void hell();
};

/// Turns the rotation handle, and the selected body with it, for as long as the button is held.
class ROTATIONBUTON final : public PopupButton {
public:
    Ref<Object> game;  ///< The rotation handle.
    float ro = 0;      ///< Degrees a frame.

    static void describe(Type<ROTATIONBUTON>& type);

    void rot();

private:
    void onStart() override;
    void onFrame() override;

    Ref<inpuGUI> gUI;
};

}  // namespace kb
