#pragma once

#include "controls/spawn/spawn_button.h"

namespace kb {

/// Spawns props and hand items. A hand item that is dropped on an alien goes into its hand.
class ItemButton : public SpawnButton {
public:
    bool notflip = false;  ///< It spawns hand items only, and never mirrors them.

    static void describe(Type<ItemButton>& type);

protected:
    void place(const Template& item) const;
};

/// Spawns one kind of item. Content binds `drop` to the button.
class OndragContol final : public ItemButton {
public:
    Template pref;

    static void describe(Type<OndragContol>& type);

    void drop() { place(pref); }
};

/// Spawns one of several items, by chance.
class randomdrag final : public ItemButton {
public:
    std::vector<Template> pref;

    static void describe(Type<randomdrag>& type);

    void drop() { place(random().pick(pref)); }

private:
    void onDropped() override { drop(); }
};

/// Puts an outfit on the alien it is dropped on, or leaves it lying in empty space. Content binds `drop` to the button.
class DRGCLODS final : public SpawnButton {
public:
    Template pref;
    bool notflip = false;  ///< A loose outfit is never mirrored.

    static void describe(Type<DRGCLODS>& type);

    void drop();
};

}  // namespace kb
