#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

class Camera;

/// A picture, one unit square, that the pointer rubs away.
class erasdddd final : public Component {
public:
    TexturePtr baseTexture;
    float brushSize = 20;  ///< Half the side of the square it clears, in texels.

    static void describe(Type<erasdddd>& type);

private:
    void onCreate() override;
    void onFrame() override;
};

/// A clear sheet that gets a dot in every frame. The unit square up and to the right of its middle maps to all of it.
class SpriteDrawer final : public Component {
public:
    Color drawColor{0, 0, 0, 1};
    Ref<Camera> mainCamera;  ///< The scene's, unless given.

    static void describe(Type<SpriteDrawer>& type);

private:
    void onCreate() override;
    void onFrame() override;
};

/// Shows only the lower left corner of its sprite, and logs its pivot at every press.
class test final : public Component {
public:
    Filter f = Filter::Point;
    Vec2 piv{0.5F};

    static void describe(Type<test>& type);

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace kb
