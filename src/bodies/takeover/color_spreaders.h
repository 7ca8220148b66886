#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

/// Spreads a colour over its sprite's texture in timed steps, until it is complete.
class ColorSpreader : public Component {
public:
    TexturePtr targetTexture;  ///< Taken from its sprite at the start.
    float changeInterval = 1;  ///< Seconds between two steps.
    int pixelsToChange = 10;   ///< In each step.
    bool changeComplete = false;

    static void describe(Type<ColorSpreader>& type);

private:
    virtual void begin(const Texture& texture) = 0;
    /// Returns whether that was the last step.
    virtual bool step(Texture& texture) = 0;

    void onStart() override;
    void onFrame() override;

    float lastChangeTime = 0;
};

/// Colours random texels, until none is as it was.
class autohell final : public ColorSpreader {
public:
    Color _COL;

    static void describe(Type<autohell>& type);

private:
    void begin(const Texture& texture) override;
    bool step(Texture& texture) override;

    std::vector<Texel> original_;
};

/// Colours points on a ring that grows by a texel each step.
class NEWREDBON final : public ColorSpreader {
public:
    Vec2 center{0};                         ///< In texels.
    int initialRadius = 0, maxRadius = 50;  ///< In texels.
    Color _v;

    static void describe(Type<NEWREDBON>& type);

private:
    void begin(const Texture&) override { currentRadius = initialRadius; }
    bool step(Texture& texture) override;

    int currentRadius = 0;
};

}  // namespace kb
