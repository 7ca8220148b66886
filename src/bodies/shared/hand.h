#pragma once

#include "bodies/shared/creature.h"

namespace kb {

class FixedJoint;

/// What all hands share. A hand is a child of an arm's body, placed, turned and mirrored as its item should be.
class Hand : public Component {
public:
    float size = 1;  ///< How far it reaches for an item, in units.

    static void describe(Type<Hand>& type);

protected:
    /// The weld on the held item; none while the hand is empty.
    Ref<FixedJoint> fix;

    static bool isKnife(const Object& item);
    /// The last item within reach that is tagged "w" or "s" and joined to nothing.
    Ref<Object> freeItemInReach() const;
    /// Welds a copy of the source to the arm, as the owner's held item. The copy goes under the arm; a knife, which
    /// may stay stuck in something else, goes under `knifeParent`.
    Ref<Object> hold(const Template& source, Creature& owner, const Ref<Object>& knifeParent);
    /// Turns a knife round with its owner; it is not under the arm, so nothing else does.
    void onFrame() override;

private:
    void onDestroy() override;

    bool wasMirrored_ = false;  ///< The hand's facing when it last placed its item.
};

/// The hand of an alien or a ragdoll. The Space key works it too.
class grab : public Hand {
public:
    Ref<Creature> _aline;  ///< Its owner, when that is an alien.
    Ref<Creature> _rg;     ///< Its owner, when that is a ragdoll.

    static void describe(Type<grab>& type);

    /// Takes an item within reach, or lets go of the one it holds.
    void hand();
    /// Holds a copy of the template, instead of what it held.
    void drop(const Template& item);
    /// Arms a new character with a copy of the template; a full hand only lets go.
    void addwap(const Template& item);

private:
    void onFrame() override;

    Creature& owner() const { return _aline ? *_aline : *_rg; }
    Ref<Object> take(const Template& source, const Ref<Object>& knifeParent);
    Ref<Object> release();
};

}  // namespace kb
