#pragma once

#include "platform/scene/component.h"

namespace kb {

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
    static void describe(Type<freezboton>& type);

    void freez();
};

/// Gives the selected alien its health back.
class HelManger final : public PopupButton {
public:
    static void describe(Type<HelManger>& type);

    void hell();
};

/// Passes a message to the selection and to everything that it is a part of.
class MessageButton final : public PopupButton {
public:
    static void describe(Type<MessageButton>& type);

    void send(const std::string& method);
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
