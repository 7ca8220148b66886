#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;
class playerV;

/// The muscle of a human's limb: turns it toward a bone of the animated skeleton, and sets its grip.
class stickmov : public Component {
public:
    Ref<Object> targit;  ///< The bone. The human dies without it.
    Ref<playerV> player;
    float ofcet = 0;        ///< Degrees added to the bone's angle.
    float forc = 0;         ///< Its rate, per second; taken from the human.
    bool ik = true;         ///< It follows the bone; otherwise the limb hangs as a dead one does.
    bool animatin = false;  ///< It leaves the limb alone altogether.

    static void describe(Type<stickmov>& type);

    /// Sets `animatin` here and on the limb that this one hangs from.
    void noanim(bool con);

private:
    void onStart() override;
    void onStep() override;

    Ref<stickmov> st;  ///< The muscle of the limb that this one hangs from.
    Ref<Body> body_;
};

}  // namespace kb
