#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

class SpriteRenderer;
class Toggle;

/// Opens a new slot when the skin editor starts, and saves the painted character into it.
class SaveManger final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> parts;  ///< Each one's texture is saved under the name of its object.
    int powerindex = 0;                      ///< Its superpower; 0 is none.
    int immortal = 0;
    Ref<Toggle> _tog;  ///< The immortal switch.
    Event failed;      ///< It could not be saved, and the editor stays open.

    static void describe(Type<SaveManger>& type);

    /// Writes the whole slot or none of it, and returns to the world.
    void save();
    void setint(int n) { powerindex = n; }
    void isimmortal();
    /// Only logs the key of the first part.
    void newsave();
    /// Saves one picture to the disk at once, outside any slot.
    void WriteTextureToPlayerPrefs(const std::string& tag, const TexturePtr& tex);

private:
    void onCreate() override;
    void onQuit() override { save(); }
};

/// Exports textures as PNG files, for making ready-made skins.
class sevepng final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> sp;
    Event exported;  ///< Every file has been written.

    static void describe(Type<sevepng>& type);

    /// Writes "skin0", "skin1" and so on, and stops at the first that fails.
    void seveskin();
    /// Writes one file, named `n`, under the data folder.
    bool seve(const TexturePtr& sk, const std::string& n);
};

}  // namespace kb
