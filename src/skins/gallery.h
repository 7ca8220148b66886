#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

class Image;
class SpriteRenderer;

/// Builds a page of the gallery: an entry for each ready-made skin.
class skinsmanagers final : public Component {
public:
    std::vector<TexturePtr> tex;  ///< The skins, all laid out as "rag" is.
    Ref<Object> part;             ///< The entry to copy; keep it under an inactive object.

    static void describe(Type<skinsmanagers>& type);

private:
    void onCreate() override;
};

/// Stands for one region of a skin, which scripts can read.
class SkinRegion : public Component {
public:
    static void describe(Type<SkinRegion>& type);

protected:
    Region region_;  ///< In texels.

private:
    template <int Region::*measure>
    int read() const {
        return region_.*measure;
    }
};

/// An entry of the gallery: one piece of a ready-made skin, to be pasted into the skin of the object "rag".
class partsskin final : public SkinRegion {
public:
    Ref<Image> _sp;     ///< Shows the piece. The region that its sprite has at first says which piece.
    bool ch3R = false;  ///< `applycloths` also refreshes the object "ch3r".

    static void describe(Type<partsskin>& type);

    /// Cuts its piece out of that skin.
    void getskin(const TexturePtr& skin);
    /// Pastes the piece over what is there, which shows where the piece is clear.
    void apply();
    /// Replaces the whole region by the piece.
    void applycloths();

private:
    void onCreate() override;

    Ref<SpriteRenderer> _skin;
};

/// Shows one region of a skin on a sprite of its own.
class upgruhire final : public SkinRegion {
public:
    Ref<SpriteRenderer> _sp;   ///< Shows it. The region that its sprite has at first says which.
    Ref<SpriteRenderer> dfsp;  ///< Wears the skin.
    Vec2 pv{0.5F};             ///< The new pivot of `_sp`.

    static void describe(Type<upgruhire>& type);

    /// Catches up with the skin.
    void upg();

private:
    void onCreate() override;
};

/// A sprite that has a copy of that region of the sheet as its whole texture. Without a texture when
/// the region does not lie in the sheet.
Sprite cutOut(const TexturePtr& sheet, Region region, Vec2 pivot, float ppu, Filter filter = Filter::Point);

}  // namespace kb
