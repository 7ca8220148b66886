#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

class DrawLines;
class Toggle;

/// Fills the menu with an entry for each slot, also for those that were opened and never saved.
class getsavergdol final : public Component {
public:
    Ref<Object> uis;  ///< The entry to copy. Its raw images get the skin, and the slot's number is added to its text.
    Filter _filter = Filter::Smooth;
    Ref<Toggle> _tg;        ///< Optional: the titan switch.
    Vec2 skinSize{0};       ///< In texels; a stored picture of another size is ignored.
    Ref<Object> panal;      ///< Optional: gets the entries instead of its own object.
    Ref<Object> emptyNote;  ///< Optional: shown while there are none.

    static void describe(Type<getsavergdol>& type);

    /// The skin that is stored under the key, if any.
    TexturePtr ReadTextureFromPlayerPrefs(const std::string& tag, Filter filter) const;

private:
    void onCreate() override;
    void addEntry(int slot);
};

/// Dresses a human in the textures of a slot.
class LoadTextur final : public Component {
public:
    std::vector<Ref<DrawLines>> drw;  ///< The human's parts.

    static void describe(Type<LoadTextur>& type);

    /// A part for which the slot has no picture keeps its skin.
    void loadtex(int index);
    /// The picture that is stored under the key, if it has that size.
    TexturePtr ReadTextureFromPlayerPrefs(const std::string& tag, int w, int h) const;
};

}  // namespace kb
