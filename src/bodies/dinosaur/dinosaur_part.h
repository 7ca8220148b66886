#pragma once

#include "platform/scene/component.h"

namespace kb {

class CuttableSprite;
class dainomanger;

/// Takes the hits on one part of a dinosaur. Points are in the world; `dir` is the way a hit travels.
class DAINOEFFECRS : public Component {
public:
    Ref<dainomanger> _dainomanger;
    float ind = 4;           ///< How many more decals it takes.
    Template blood, splash;  ///< The dinosaur's `blod` and `splash`, taken at the start.

    static void describe(Type<DAINOEFFECRS>& type);

    /// A hit: it bleeds, and the dinosaur loses strength.
    void Instantiate(Vec2 pos, Vec2 dir);
    /// A cut, which costs no strength.
    void hit(Vec2 pos);
    /// A heavy hit, which also cuts it and every sprite under it.
    void hitall(Vec2 pos, Vec2 dir);

private:
    void onStart() override;
    void onContactBegin(const Contact& contact) override;
    void onJointBreak(Joint& joint) override;
    void cut(CuttableSprite& sprite, Vec2 pos) const;
};

}  // namespace kb
