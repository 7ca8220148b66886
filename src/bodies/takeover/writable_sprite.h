#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

/// The texture of the object's sprite, if it has one. A picture from a file is first swapped for a copy, since
/// everything that names the picture shares it.
TexturePtr writableTexture(Object& object);

/// Gives its sprite a copy of its texture, and moves the sprite's region to that copy's lower left corner.
class EDITSPRIT final : public Component {
public:
    Vec2 piv{0.5F};  ///< The new origin, as a fraction of the region.

    static void describe(Type<EDITSPRIT>& type);

private:
    void onStart() override;
};

}  // namespace kb
