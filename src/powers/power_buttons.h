#pragma once

#include "controls/popup/object_buttons.h"

namespace kb {

/// Switches the beams of the selected character on and off; switching on also sets off an alien's bursts and bolts.
class powermanger final : public PopupButton {
public:
    static void describe(Type<powermanger>& type);

    void on();
    void of();
    /// An alien or a dinosaur, or whatever carries a lightning beam or a burst.
    bool suits(const Object& selection) const override;

private:
    void switchDinosaur(bool beaming) const;
};

}  // namespace kb
