#pragma once

#include "platform/scene/component.h"

namespace kb {

class OBJECTS;
class inpuGUI;
class pupboutons;

/// The action button: it works the selected object, and fires what the selected alien holds.
class Oneboton : public Component {
public:
    Ref<pupboutons> pup;  ///< Holds the selection.
    bool alinss = false;  ///< A press works the creature's hand instead, and holding it sets nothing off.

    static void describe(Type<Oneboton>& type);

    void ONE();  ///< The press.
    void OF();   ///< The release.

private:
    void onCreate() override;
    void onFrame() override;

    Ref<OBJECTS> selectedMarker() const;

    Ref<inpuGUI> gUI;
    Ref<OBJECTS> pressed_;  ///< Is released too, if the selection has changed since.
};

}  // namespace kb
