#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

class Aline;
class HingeJoint;

/// One body part of an alien. Wounds are painted into a texture of its own; a hard blow bursts it. Points are in the
/// world, and the size of a wound is its radius in texels.
class AlineParts : public Component {
public:
    Ref<Aline> _alin;

    // Its picture.
    int x = 0, y = 0, w = 0, h = 0;  ///< Its region of the alien's sheets, in texels; taken from its first sprite.
    TexturePtr m_mainTex;            ///< Its own texture, of just that region.
    Vec2 piv{0.5F};                  ///< Its origin, as a fraction of the region.
    int erSize = 0;                  ///< The size of the next wound.
    int xxx = 5;                     ///< Hits left until wounds show bone instead of flesh.
    Color reng;                      ///< The tint of the bruise round a wound.
    float alr = 0;                   ///< The bruise's opacity varies between 0.2 and this.

    // Its injuries.
    Template _packblood;                   ///< The effect of a wound.
    std::vector<Ref<AlineParts>> dmgpart;  ///< The neighbours that share its wounds.
    float ichnb = 2;                       ///< How many more decals it takes.
    Template SPLASH, expart;               ///< The alien's `splash` and `expparts`, taken at the start.
    Vec2 powr{infinity};                   ///< The alien's `colpower` when a contact last began.
    bool brick = true;                     ///< Its hinge can tear.

    // Its hinge.
    Ref<HingeJoint> hingj;
    float flw = 0, fup = 0;  ///< Lower and upper limit when facing right, in degrees.
    float lw = 0, up = 0;    ///< The same when facing left.
    bool uslimet = true;     ///< The limits apply.

    static void describe(Type<AlineParts>& type);

    /// An entry and an exit wound; `md` is how much it counts toward bone.
    void hit(Vec2 point, int size, int md);
    /// A blade's wound, which has no exit.
    void sowrdhit(Vec2 point, int size);
    /// A laser's wound: no exit either, but it counts toward bone.
    void hitcostem(Vec2 point, int size);
    /// Its share of a neighbour's wound.
    void otrsdmg(Vec2 point, int size);
    /// Bursts it, which kills a mortal alien.
    void cinterdmge(Vec2 point);
    /// Shows its region of another sheet, with or without a spray of blood.
    void injector(const TexturePtr& sheet, bool spray);
    /// Shows the sheets one after another, a second apart.
    void v(const std::vector<TexturePtr>& sheets);

    /// Makes its own texture from a skin. A sheet that is missing or too small changes nothing.
    void uploadtextur(const TexturePtr& skin);
    Region region() const { return {x, y, w, h}; }
    Vec2 TextureSpaceCoord(Vec2 point) const;
    /// Paints one disc of radius `erSize` round a texel point.
    void UpdateTexture(Vec2 texel);
    /// The same, counting toward bone.
    void Updatecostem(Vec2 texel);
    /// Restores its skin and removes its decals.
    void heling();

    // Single texels, by their index in the region, row by row from the bottom.
    int colorIndix() const;  ///< How many there are.
    Color blodcolor(int index) const;
    Color bonscolor(int index) const;
    void applaycolor(Color color, int index);

    void faceA() { turnTo(-1, flw, fup); }
    void faceB() { turnTo(1, lw, up); }

private:
    void onStart() override;
    void onDestroy() override;
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onJointBreak(Joint& joint) override;

    void xhit(int column, int row, float distance);
    void show(const TexturePtr& sheet);
    void paint(Vec2 point, int size);
    void paintThrough(Vec2 point, int size);
    void spread(Vec2 point, int size);
    Ref<Object> splashOn(const Collider& other);
    void healIfImmortal();
    Routine healLater();
    Routine injectLater(TexturePtr sheet, float delay);
    void turnTo(float scale, float lower, float upper);

    TexturePtr m_blood, m_bone;  ///< Its regions of the flesh and skeleton sheets.
};

}  // namespace kb
