#pragma once

#include "platform/graphics/texture.h"
#include "weapons/blades/points.h"

namespace kb {

class Aline;

/// What a syringe is filled with: it eats through every part of an alien, or tears them off one by one.
struct Serum {
    bool crack = false;                  ///< It tears.
    std::vector<TexturePtr> _Texture2D;  ///< The flesh and skeleton sheets; without them, the alien's own.
    Template blood;                      ///< Shown on each part while it is all flesh.

    /// Parts that have had a dose already are left as they are.
    void inject(const Aline& alien) const;
};

/// A syringe that sticks as a knife does, at the lightest touch of its needle.
class INJECTNEW final : public StickingPoint, public Serum {
public:
    bool hell = false;  ///< It heals instead: it ends all injections, and revives an alien that is in one piece.

    static void describe(Type<INJECTNEW>& type);

private:
    void onContactBegin(const Contact& contact) override;
    void heal(Aline& alien) const;
};

/// A syringe that has to be driven in.
class INJectormanger final : public SinkingPoint, public Serum {
public:
    static void describe(Type<INJectormanger>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

/// A syringe that takes an alien through a series of skins. It goes in only along its needle.
class injectors final : public SinkingPoint {
public:
    Ref<Object> c;                     ///< What it pierces must come first on the line from here to `b`.
    std::vector<TexturePtr> dmgcolor;  ///< The skins, a second apart.

    static void describe(Type<injectors>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

}  // namespace kb
