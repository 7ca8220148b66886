/*
 * Gives each texture a window onto a bitmap that several textures may share, and separates them
 * only when one is changed. Reads add the window's corner to their coordinates. Writes go through
 * edit, which first gives the texture a bitmap of its own with the window covering all of it. The
 * codec loads pictures by path and saves them by name.
 */
#include "platform/graphics/texture.h"

#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/graphics/picture_formats.h"
#include "platform/graphics/picture_loader.h"
#include "platform/scene/type_info.h"

namespace kb {

Texture::Texture(std::shared_ptr<Bitmap> bitmap, Region window, std::string name)
    : bitmap_(std::move(bitmap)), window_(window), name_(std::move(name)) {}

TexturePtr Texture::create(int width, int height) {
    // Sides below 1, negative ones too, become 1, so there is at least one texel.
    const Int2 size = glm::clamp(Int2(width, height), 1, longestSide);
    return std::make_shared<Texture>(std::make_shared<Bitmap>(size, std::vector<Texel>(size.x * size.y)));
}

TexturePtr Texture::decodePng(std::string_view bytes) {
    std::optional<Bitmap> bitmap = readPng(bytes);
    return bitmap ? std::make_shared<Texture>(std::make_shared<Bitmap>(std::move(*bitmap))) : nullptr;
}

std::string Texture::encodePng() const {
    return writePng({width(), height()}, read(region()));
}

// The twin shares the texels until one of the two is edited. It takes over the filter but not the
// name.
TexturePtr Texture::copy() const {
    TexturePtr twin = std::make_shared<Texture>(bitmap_, window_);
    twin->filter_ = filter_;
    return twin;
}

TexturePtr Texture::copy(Region region) const {
    if (!contains(region)) return nullptr;
    TexturePtr part = copy();
    // contains has resolved window_ by now, so its corner can be used directly. A part of a part
    // adds up to a place in the bitmap.
    part->window_ = {window_.x + region.x, window_.y + region.y, region.w, region.h};
    return part;
}

const Region& Texture::window() const {
    // A width of 0 stands for the whole bitmap, whose size is asked for only when it is needed.
    if (window_.w == 0) window_ = bitmap_->region();
    return window_;
}

const std::string& Texture::name() const {
    return name_;
}

int Texture::width() const {
    return window().w;
}

int Texture::height() const {
    return window().h;
}

bool Texture::contains(Region region) const {
    // Subtracting x from the width, instead of adding it to w, keeps a huge w from overflowing.
    return !region.empty() && region.x >= 0 && region.y >= 0 && region.w <= width() - region.x &&
           region.h <= height() - region.y;
}

Filter Texture::filter() const {
    return filter_;
}

void Texture::setFilter(Filter filter) {
    filter_ = filter;
}

Texel Texture::get(int x, int y) const {
    return contains({x, y, 1, 1}) ? bitmap_->row(window_.y + y)[window_.x + x] : Texel{};
}

void Texture::set(int x, int y, Texel texel) {
    // An equal texel must not reach edit, which could part a shared bitmap for nothing. After edit
    // the window starts at (0, 0), so x and y need no offset.
    if (contains({x, y, 1, 1}) && get(x, y) != texel) edit({x, y, 1, 1}).row(y)[x] = texel;
}

std::vector<Texel> Texture::read(Region region) const {
    std::vector<Texel> texels;
    if (!contains(region)) return texels;
    texels.reserve(static_cast<std::size_t>(region.w) * region.h);
    for (int y = 0; y < region.h; ++y) {
        const Texel* first = bitmap_->row(window_.y + region.y + y) + window_.x + region.x;
        texels.insert(texels.end(), first, first + region.w);
    }
    return texels;
}

bool Texture::write(Region region, std::span<const Texel> texels) {
    if (!contains(region) || std::ssize(texels) != region.w * region.h) return false;
    Bitmap& bitmap = edit(region);
    for (int y = 0; y < region.h; ++y) {
        std::copy_n(&texels[y * region.w], region.w, bitmap.row(region.y + y) + region.x);
    }
    return true;
}

bool Texture::write(Int2 corner, const Texture& source, Region from) {
    const Region to{corner.x, corner.y, from.w, from.h};
    if (!source.contains(from)) return false;
    // read copies the texels out first, so source may be this same texture and the areas may
    // overlap.
    if (to != region()) return write(to, source.read(from));

    // Nothing of the old picture is left, so the new one can be shared.
    window_ = {source.window_.x + from.x, source.window_.y + from.y, from.w, from.h};
    bitmap_ = source.bitmap_;
    return true;
}

Bitmap& Texture::edit(Region changed) {
    // A bitmap of its own is also needed behind a smaller window, since callers index the result
    // from the texture's corner.
    if (bitmap_.use_count() > 1 || window_ != bitmap_->region()) {
        // Nothing borrows from a borrower, so that copies of copies form no chain.
        bitmap_ = bitmap_->borrows() ? std::make_shared<Bitmap>(Int2(width(), height()), read(region()))
                                     : std::make_shared<Bitmap>(bitmap_, window());
        window_ = bitmap_->region();
    }
    bitmap_->noteChange(changed);
    return *bitmap_;
}

template <>
void PlainCodec<TexturePtr>::read(TexturePtr& out, const Value& value, const Reader& reader) {
    if (value.isNone()) return out.reset();
    Content& content = reader.engine.content();
    const std::string path = content.locate(value, "art", {".svg", ".png"});
    out = content.cached<Texture>(path, [&] {
        // The value's text becomes the name because that is all that write saves.
        auto bitmap = std::make_shared<Bitmap>(reader.engine.shared<PictureLoader>().request(path), path, value);
        return std::make_shared<Texture>(std::move(bitmap), Region{}, value.text());
    });
}

template <>
Value PlainCodec<TexturePtr>::write(const TexturePtr& in) {
    return in ? Value(in->name()) : Value();
}

}  // namespace kb
