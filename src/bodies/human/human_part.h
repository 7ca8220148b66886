#pragma once

#include <array>

#include "platform/graphics/texture.h"
#include "platform/scene/component.h"

namespace kb {

class playerV;

/// One body part of a human. Wounds are painted into its own copy of the skin sheet; a hard blow bursts it. Points are
/// in the world, and the size of a wound is its radius in texels.
class DrawLines : public Component {
public:
    /// Where the rings of a wound end, in texels: bone between the first two numbers, blood between the middle two and
    /// the bruise between the last two, at random for every texel.
    using Rings = std::array<float, 4>;

    Ref<playerV> player;
    std::vector<Ref<DrawLines>> _othergame;  ///< The neighbours that share its wounds.

    // Its picture.
    TexturePtr _bonst, blodtex;  ///< The skeleton and flesh sheets, laid out as the skin is.
    Color reng;                  ///< The tint of a bruise.
    float alr = 0;               ///< The bruise's opacity varies between 0.2 and this.
    Filter _filte = Filter::Smooth;
    Vec2 piv{0.5F};   ///< Its origin, as a fraction of its region of the sheet.
    std::string nam;  ///< Its name in a saved skin.

    // Its injuries.
    Template part;                 ///< The effect of a wound.
    Template part2;                ///< The decal on a contact's wound.
    Template colp;                 ///< The effect of a contact's wound.
    Template mtparts;              ///< The pieces that it bursts into.
    float powrcollede = infinity;  ///< Contact impulses above this wound it,
    float collexp = infinity;      ///< and those above this burst it.

    static void describe(Type<DrawLines>& type);

    /// Makes its own copy of the sheet that its sprite shows.
    void setMainTex() { addskincolors({}); }
    /// The same with other texels, row by row from the bottom. Unless they fill the sheet exactly, it keeps its own.
    void addskincolors(std::span<const Texel> colors);

    /// A wound, with its effect if `parti` is set.
    void hitcolleder(Vec2 point, const Rings& rings, int size, bool parti);
    /// The neighbours' share of a wound.
    void hitoters(Vec2 point, const Rings& rings, int size);
    /// An explosion's wound, which kills.
    void bomdmg(Vec2 point, const Rings& rings, int size, bool parti);
    /// A burn, which leaves the human hurt.
    void firedmg(Vec2 point, const Rings& rings, int size);
    /// Replaces it by its pieces.
    void explog();
    /// Kills the human and bursts the part.
    void colldestroy();

private:
    enum class Rim { Bruised, Charred };

    void onCreate() override;
    void onDestroy() override;
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onJointBreak(Joint& joint) override;

    /// `addskincolors` for scripts, which speak of colours.
    void addColors(const std::vector<Color>& colors);
    void paint(Vec2 point, const Rings& rings, int size, Rim rim);
    void bruise(Vec2 point);

    TexturePtr m_Texture;  ///< What it shows.
    TexturePtr _orginal;   ///< The same before any wound.
    int toqob = 0;         ///< How many more decals it takes.
};

}  // namespace kb
