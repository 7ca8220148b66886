#pragma once

#include "platform/scene/component.h"

namespace kb {

class IGNORCOLEDER;

/// Calls up something that it carries, one at a time.
class RASINGENPOWER final : public Component {
public:
    Template pow;
    Ref<Object> activpow;   ///< The live one.
    Ref<Object> point;      ///< Where it appears.
    Ref<IGNORCOLEDER> _ig;  ///< The owner's.

    static void describe(Type<RASINGENPOWER>& type);

    void activ();
};

/// Grows a tree from where it is and the way it is turned, one at a time.
class treepower final : public Component {
public:
    Template _tree;
    Ref<Object> pirant;    ///< Takes the tree as a child.
    Ref<IGNORCOLEDER> ig;  ///< The owner's.

    static void describe(Type<treepower>& type);

    void tree();

private:
    Ref<Object> effect;  ///< The live tree.
};

/// Puts up a shield where it is, or takes it down again.
class darihlkhab final : public Component {
public:
    Ref<Object> darih;        ///< The shield.
    Ref<IGNORCOLEDER> ignor;  ///< The owner's.

    static void describe(Type<darihlkhab>& type);

    void Enable();
};

/// Switches an object on and off by turns.
class TCHIDORY final : public Component {
public:
    Ref<Object> game;

    static void describe(Type<TCHIDORY>& type);

    void ac();
    void of() {}
};

/// Switches on an object that switches itself off again.
class animeeffectcontroler final : public Component {
public:
    Ref<Object> pow;

    static void describe(Type<animeeffectcontroler>& type);

    void one() { pow->setActive(true); }
};

}  // namespace kb
