#pragma once

#include "bodies/shared/muscle.h"

namespace kb {

class AlineParts;
class HingeJoint;

/// The muscle of an alien's part: while the alien lives and the part is attached, it follows an animated bone.
class BONANIM : public Muscle {
public:
    Ref<Object> targit;              ///< The bone.
    bool ani = false;                ///< Relaxed, for a finger to pose it.
    std::vector<Ref<BONANIM>> bons;  ///< The muscles that relax with it.

    static void describe(Type<BONANIM>& type);

    void on() { relax(true); }
    void of() { relax(false); }

private:
    void onStart() override;
    void onStep() override;
    void fetchForHook(int stage) const override;
    void relax(bool relaxed);

    Ref<HingeJoint> hinge_;
    Ref<AlineParts> part_;
};

}  // namespace kb
