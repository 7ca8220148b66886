/*
 * Carries pictures between skin sheets, small pieces and the ragdoll's skin. skinsmanagers spawns
 * a partsskin for each skin, and getskin cuts its piece out of the sheet. apply or applycloths
 * then writes that piece into the skin of the object named "rag", and upgruhire reads its own
 * region back from dfsp. region_ stays in sheet coordinates throughout, whereas a piece's texels
 * count from its own corner.
 */
#include "skins/gallery.h"

#include "platform/graphics/renderer.h"
#include "platform/scene/type.h"
#include "platform/ui/graphic.h"

namespace kb {

Sprite cutOut(const TexturePtr& sheet, Region region, Vec2 pivot, float ppu, Filter filter) {
    // Without a sheet the sprite gets no texture.
    const TexturePtr piece = sheet ? sheet->copy(region) : nullptr;
    if (piece) piece->setFilter(filter);
    return {.texture = piece, .pivot = pivot, .ppu = ppu};
}

void skinsmanagers::describe(Type<skinsmanagers>& type) {
    type.field("tex", &skinsmanagers::tex).field("part", &skinsmanagers::part);
}

void skinsmanagers::onCreate() {
    for (const TexturePtr& skin : tex) spawnUnder(part, &object())->get<partsskin>()->getskin(skin);
}

void SkinRegion::describe(Type<SkinRegion>& type) {
    type.property("x", &SkinRegion::read<&Region::x>).property("y", &SkinRegion::read<&Region::y>);
    type.property("w", &SkinRegion::read<&Region::w>).property("h", &SkinRegion::read<&Region::h>);
}

void partsskin::describe(Type<partsskin>& type) {
    type.base<SkinRegion>().field("_sp", &partsskin::_sp).field("ch3R", &partsskin::ch3R);
    type.field("_skin", &partsskin::_skin).method("getskin", &partsskin::getskin);
    type.method("apply", &partsskin::apply).method("applycloths", &partsskin::applycloths);
}

void partsskin::onCreate() {
    // The scene has to hold an object of this name, as the result is used without a test.
    _skin = find("rag")->get<SpriteRenderer>();
}

void partsskin::getskin(const TexturePtr& skin) {
    // Remembered once, because the cut below replaces the sprite and its region. Reading it again
    // for a second skin would give the place within the small piece, not within the sheet.
    if (region_.empty()) region_ = _sp->sprite.region();
    _sp->sprite = cutOut(skin, region_, Vec2(0), _sp->sprite.ppu);
}

void partsskin::apply() {
    log().info("color");
    const Sprite &piece = _sp->sprite, &skin = _skin->sprite;
    if (!piece || !skin) return;
    for (int y = 0; y < region_.h; ++y) {
        for (int x = 0; x < region_.w; ++x) {
            const Texel texel = piece.texture->get(x, y);
            // Clear texels are skipped, so the skin shows through there. For a region at (64, 32),
            // texel (2, 3) lands on (66, 35).
            if (texel.a > 0) skin.texture->set(region_.x + x, region_.y + y, texel);
        }
    }
}

void partsskin::applycloths() {
    const Sprite &piece = _sp->sprite, &skin = _skin->sprite;
    if (!piece || !skin) return;
    // Unlike apply, this replaces the whole region, clear texels included.
    skin.texture->write(region_, piece.texture->read(piece.region()));
    // Runs after the write, since upg copies from a skin texture and would otherwise pick up the
    // old picture.
    if (ch3R) find("ch3r")->get<upgruhire>()->upg();
}

void upgruhire::describe(Type<upgruhire>& type) {
    type.base<SkinRegion>().field("_sp", &upgruhire::_sp).field("dfsp", &upgruhire::dfsp);
    type.field("pv", &upgruhire::pv).method("upg", &upgruhire::upg);
}

void upgruhire::onCreate() {
    Sprite& sprite = _sp->sprite;
    // Taken before the cut, after which the sprite no longer knows its place in the sheet.
    region_ = sprite.region();
    sprite = cutOut(sprite.texture, region_, pv, sprite.ppu);
}

void upgruhire::upg() {
    const Sprite &own = _sp->sprite, &skin = dfsp->sprite;
    if (!own || !skin) return;
    const std::vector<Texel> texels = skin.texture->read(region_);
    // Comparing costs less than sending the picture to the graphics card again.
    if (texels != own.texture->read(own.region())) own.texture->write(own.region(), texels);
}

}  // namespace kb
