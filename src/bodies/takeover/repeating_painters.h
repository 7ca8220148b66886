#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

class AlineParts;

/// Changes random texels in a fixed number of repeating calls.
class RepeatingPainter : public Component {
public:
    int pixelsToChange = 100;     ///< In each call.
    float changeInterval = 0.1F;  ///< Seconds between two calls.
    int totalUpdates = 50;        ///< Calls in a phase.
    int currentUpdates = 0;       ///< Those made so far.

    static void describe(Type<RepeatingPainter>& type);

protected:
    /// Counts a call of the method. The last one stops them all, and returns true.
    bool countCall(std::string_view method);
};

/// At any press, speckles the alien part on its object with flesh and then with bone. It does no harm.
class HOQANMANGER final : public RepeatingPainter {
public:
    static void describe(Type<HOQANMANGER>& type);

    void inject();

private:
    void onFrame() override;

    void bloodStep();
    void boneStep();

    Ref<AlineParts> _ali;
};

/// Fills its sprite's texture with coloured noise.
class IGNEFIRE final : public RepeatingPainter {
public:
    static void describe(Type<IGNEFIRE>& type);

private:
    void onStart() override;

    void noiseStep();

    TexturePtr targetTexture;
};

}  // namespace kb
