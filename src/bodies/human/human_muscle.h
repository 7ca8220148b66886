#pragma once

#include "bodies/shared/muscle.h"

namespace kb {

class playerV;

/// The muscle of a human's limb: turns it toward a bone of the animated skeleton, at the human's rate, and sets its
/// grip.
class stickmov : public Muscle {
public:
    Ref<Object> targit;  ///< The bone. The human dies without it.
    Ref<playerV> player;
    float ofcet = 0;        ///< Degrees added to the bone's angle.
    bool ik = true;         ///< It follows the bone; otherwise the limb hangs as a dead one does.
    bool animatin = false;  ///< It leaves the limb alone altogether.
    Ref<stickmov> st;       ///< The muscle of the limb that this one hangs from; found at the start.

    static void describe(Type<stickmov>& type);

    /// Sets `animatin` here and on the limb that this one hangs from.
    void noanim(bool con);

private:
    void onStart() override;
    void onStep() override;
};

}  // namespace kb
