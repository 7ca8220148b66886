#include "platform/cutting/cuttable_sprite.h"

#include <bit>
#include <map>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr float fringeCover = 0.5F;  ///< The alpha of a shape's fringe.

Region joined(Region a, Region b) {
    if (a.empty()) return b;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

/// Where in its texture an area lies that is counted from the sprite's corner.
Region placeOf(const Sprite& sprite, Region area) {
    const Region whole = sprite.region();
    return {whole.x + area.x, whole.y + area.y, area.w, area.h};
}

std::vector<Texel> texelsOf(const Sprite& sprite, Region area) {
    return sprite.texture->read(placeOf(sprite, area));
}

const Texel* rowOf(const Sprite& sprite, Region area, int y) {
    const Region window = sprite.texture->window(), place = placeOf(sprite, area);
    return sprite.texture->bitmap()->row(window.y + place.y + y) + window.x + place.x;
}

void fetchAhead(std::span<const Texel> texels) {
    constexpr std::size_t texelsToACacheLine = 16;
    for (std::size_t i = 0; i < texels.size(); i += texelsToACacheLine) __builtin_prefetch(&texels[i]);
}

/// What is worked out from a part of a picture, made again only once its texels change. Stamps come in a few shapes,
/// and land again and again on the few pictures that characters are drawn with.
template <class Made, std::size_t kept>
class Remembered {
public:
    template <class Make>
    static const Made& of(const std::shared_ptr<Bitmap>& bitmap, Region place, Make make) {
        static std::map<Key, Entry> known;
        const Key key{bitmap.get(), place.x, place.y, place.w, place.h};
        auto found = known.find(key);
        if (found != known.end() &&
            (found->second.bitmap.lock() != bitmap || found->second.revision != bitmap->revision())) {
            known.erase(found);
            found = known.end();
        }
        if (found == known.end()) {
            if (known.size() == kept) known.clear();
            found = known.emplace(key, Entry{bitmap, bitmap->revision(), make()}).first;
        }
        return found->second.made;
    }

private:
    using Key = std::tuple<const Bitmap*, int, int, int, int>;
    struct Entry {
        std::weak_ptr<Bitmap> bitmap;  ///< Another picture may come to lie at the same address.
        std::uint64_t revision;
        Made made;
    };
};

/// A texel in a row that a shape covers, and by how much.
struct Mark {
    int x;
    std::uint8_t cover;
};

/// A stamp's shape, laid out for reading many single texels: its alpha alone, and which blocks of it hold any, so that
/// the steps that land in its empty spaces read no further.
class Stencil {
public:
    explicit Stencil(const Texture& shape) : size(shape.width(), shape.height()) {
        const Region& window = shape.window();
        width_ = window.w;
        height_ = window.h;
        blocksWide_ = (width_ + blockSide - 1) / blockSide;
        cover_.resize(static_cast<std::size_t>(width_) * height_);
        filledBlocks_.assign(static_cast<std::size_t>(blocksWide_) * ((height_ + blockSide - 1) / blockSide), 0);
        for (int y = 0; y < height_; ++y) {
            const Texel* row = shape.bitmap()->row(window.y + y) + window.x;
            for (int x = 0; x < width_; ++x) {
                const std::uint8_t cover = row[x].a;
                cover_[static_cast<std::size_t>(y) * width_ + x] = cover;
                filledBlocks_[(y / blockSide) * blocksWide_ + x / blockSide] |= cover != 0;
            }
        }
    }

    static const Stencil& of(const Texture& shape) {
        return Remembered<Stencil, 8>::of(shape.bitmap(), shape.window(), [&] { return Stencil(shape); });
    }

    const Vec2 size;

    /// Takes as many steps as there is room for marks, and gives those that are covered, of the steps from `from` up
    /// to `to`. Gathering them first, in fixed point, is faster than painting them as they come.
    std::span<const Mark> marksAlong(Vec2 start, Vec2 step, std::span<Mark> room, int from, int to) const {
        constexpr float farthest = 1e11F;  // Texels; keeps the fixed-point sums below from overflowing.
        if (!(length(start) + length(step) * static_cast<float>(room.size()) < farthest)) return {};
        const Fixed stride(step * float{1 << fractionBits});
        auto [first, end] = stepsInside(start, step, static_cast<int>(room.size()));
        first = std::max(first, from);
        end = std::min(end, to);
        const Fixed origin = Fixed(start * float{1 << fractionBits});
        // The steps inside are one run, as the path is straight; it is trimmed to it, so the walk need not look.
        const auto inside = [&](int x) {
            const Fixed at = origin + stride * std::int64_t{x};
            return at.x >= 0 && at.y >= 0 && (at.x >> fractionBits) < width_ && (at.y >> fractionBits) < height_;
        };
        while (first < end && !inside(first)) ++first;
        while (end > first && !inside(end - 1)) --end;

        const std::int64_t width = width_, blocksWide = blocksWide_;
        const std::uint8_t *covers = cover_.data(), *filled = filledBlocks_.data();
        Fixed at = origin + stride * std::int64_t{first};
        std::size_t count = 0;
        for (int x = first; x < end;) {
            const std::int64_t column = at.x >> fractionBits, row = at.y >> fractionBits;
            const std::int64_t blockX = column >> blockShift, blockY = row >> blockShift;
            if (filled[blockY * blocksWide + blockX]) {
                const std::uint8_t cover = covers[row * width + column];
                room[count] = {x, cover};
                count += cover != 0;
                ++x;
                at += stride;
            } else {
                // Nothing is covered until the steps leave this block.
                const std::int64_t steps = std::min({stepsToLeave(at.x, stride.x, blockX),
                                                     stepsToLeave(at.y, stride.y, blockY), std::int64_t{end - x}});
                x += static_cast<int>(steps);
                at += stride * steps;
            }
        }
        return room.first(count);
    }

private:
    static constexpr int blockShift = 3;
    static constexpr int blockSide = 1 << blockShift;  // Texels.
    static constexpr int fractionBits = 24;
    using Fixed = glm::vec<2, std::int64_t>;

    /// How many steps along one axis take a point from inside a block to beyond it.
    static std::int64_t stepsToLeave(std::int64_t at, std::int64_t by, std::int64_t block) {
        constexpr std::int64_t side = std::int64_t{blockSide} << fractionBits;
        if (by > 0) return ((block + 1) * side - at + by - 1) / by;
        if (by < 0) return (at - block * side) / -by + 1;
        return std::numeric_limits<std::int64_t>::max();
    }

    /// The steps that may land on the shape, with a step to spare at either end for rounding; the rest fall outside.
    std::pair<int, int> stepsInside(Vec2 start, Vec2 step, int steps) const {
        float first = 0, end = static_cast<float>(steps);
        for (int axis = 0; axis < 2; ++axis) {
            const float from = start[axis], by = step[axis];
            const float extent = axis == 0 ? size.x : static_cast<float>(height_);
            if (by == 0) {
                if (from < 0 || from >= extent) return {0, 0};
                continue;
            }
            const float a = -from / by, b = (extent - from) / by;
            first = std::max(first, std::min(a, b) - 1);
            end = std::min(end, std::max(a, b) + 2);
        }
        if (!(first < end)) return {0, 0};
        return {static_cast<int>(first), static_cast<int>(end)};
    }

    int width_ = 0, height_ = 0, blocksWide_ = 0;
    std::vector<std::uint8_t> cover_;         ///< Row by row.
    std::vector<std::uint8_t> filledBlocks_;  ///< Whether a block of `blockSide` texels square has any cover.
};

/// Where a row of a picture is not clear, from its first such texel to past its last: a stamp can change nothing
/// outside.
struct Span {
    int from = 0, to = 0;
};

/// The spans of the rows of a sprite's region, lowest first, counted from its corner.
std::span<const Span> opaqueRowsOf(const Sprite& sprite) {
    const Region window = sprite.texture->window(), area = sprite.region();
    const Region place{window.x + area.x, window.y + area.y, area.w, area.h};
    return Remembered<std::vector<Span>, 512>::of(sprite.texture->bitmap(), place, [&] {
        std::vector<Span> spans;
        for (int y = 0; y < area.h; ++y) {
            const Texel* row = rowOf(sprite, {0, 0, area.w, area.h}, y);
            Span span{0, area.w};
            while (span.from < area.w && row[span.from].a == 0) ++span.from;
            while (span.to > span.from && row[span.to - 1].a == 0) --span.to;
            spans.push_back(span);
        }
        return spans;
    });
}

/// What a stamp makes of texels, remembered: most that it lands on again are already as it leaves them, and are alike.
template <class Paint>
class PaintedTexels {
public:
    /// `paint(now, uncut, cover)` paints one texel.
    PaintedTexels(PaintMode mode, Paint paint) : mode_(mode), paint_(paint) {}

    Texel painted(Texel now, Texel uncut, std::uint8_t cover) {
        // Only what the paint reads of the uncut texel is part of the key.
        if (mode_ == PaintMode::Cut) uncut = {0, 0, 0, uncut.a};
        if (mode_ == PaintMode::Stain) uncut = {};
        const std::uint32_t was = std::bit_cast<std::uint32_t>(now), under = std::bit_cast<std::uint32_t>(uncut);
        Known& slot = known_[((was * 0x9E3779B1U) ^ (under * 0x85EBCA6BU) ^ (cover * 0xC2B2AE35U)) >> (32 - slotBits)];
        if (!slot.used || slot.was != was || slot.under != under || slot.cover != cover) {
            slot = {was, under, paint_(now, uncut, static_cast<float>(cover) / 255.F), cover, true};
        }
        return slot.result;
    }

private:
    static constexpr int slotBits = 6;
    struct Known {
        std::uint32_t was = 0, under = 0;
        Texel result;
        std::uint8_t cover = 0;
        bool used = false;
    };

    PaintMode mode_;
    Paint paint_;
    std::array<Known, std::size_t{1} << slotBits> known_{};
};

std::uint8_t stepToward(std::uint8_t from, std::uint8_t to, int step) {
    return static_cast<std::uint8_t>(from + std::clamp(to - from, -step, step));
}

}  // namespace

void CuttableSprite::describe(Type<CuttableSprite>& type) {
    using T = CuttableSprite;
    type.field("indestructible", &T::indestructible).field("rim", &T::rim).method("heal", &T::heal);
    type.property("damaged", &T::damaged).method("lostShare", &T::lostShare);
}

void CuttableSprite::paint(const Stamp& stamp) {
    if (indestructible || !stamp.shape || !renderer().sprite) return;
    const Sprite& sprite = renderer().sprite;
    const Region area = reachOf(stamp.matrix), whole = sprite.region();
    if (area.empty() || !sprite.texture->contains(whole)) return;

    const Vec2 origin = sprite.texelAt(Vec2(0)) - Vec2(whole.x, whole.y);
    const Stencil& shape = Stencil::of(*stamp.shape);
    const auto inShape = [&](int x, int y) {
        const Vec2 world = object().toWorld((Vec2(area.x + x, area.y + y) + 0.5F - origin) / sprite.ppu);
        return (rotated(world - stamp.matrix.position, -stamp.matrix.angle) / stamp.matrix.size + 0.5F) * shape.size;
    };
    const Vec2 corner = inShape(0, 0), across = inShape(1, 0) - corner, up = inShape(0, 1) - corner;

    // Shrapnel covers whole sprites and marks little of them, so only rows that change are copied.
    const Sprite intact = original();
    if (!intact.texture->contains(placeOf(intact, area))) return;
    std::vector<Texel> row(area.w);
    std::vector<Mark> found(area.w);
    PaintedTexels known(stamp.mode,
                        [&](Texel now, Texel uncut, float cover) { return painted(now, uncut, stamp, cover); });
    const std::span<const Span> opaque = opaqueRowsOf(intact);
    for (int y = 0; y < area.h; ++y) {
        // A picture put in place of the one that was cut may differ in size.
        const Span span = area.y + y < std::ssize(opaque) ? opaque[area.y + y] : Span{area.x, area.x + area.w};
        const std::span<const Mark> marks =
            shape.marksAlong(corner + up * static_cast<float>(y), across, found, span.from - area.x, span.to - area.x);
        if (marks.empty()) continue;
        const Texel *now = rowOf(sprite, area, y), *uncut = rowOf(intact, area, y);
        fetchAhead({now, row.size()});
        fetchAhead({uncut, row.size()});
        bool changed = false;
        for (const auto [x, cover] : marks) {
            if (uncut[x].a == 0) continue;
            const Texel texel = known.painted(now[x], uncut[x], cover);
            if (texel == now[x]) continue;
            if (!std::exchange(changed, true)) std::copy_n(now, area.w, row.begin());
            row[x] = texel;
        }
        if (changed) write({area.x, area.y + y, area.w, 1}, row);
    }
}

void CuttableSprite::heal(float amount) {
    if (!damaged()) return;
    const int step = static_cast<int>(std::ceil(clamp01(amount) * 255));
    std::vector<Texel> texels = texelsOf(renderer().sprite, painted_);
    const std::vector<Texel> uncut = texelsOf(original_, painted_);
    for (std::size_t i = 0; i < texels.size(); ++i) {
        for (const auto channel : {&Texel::r, &Texel::g, &Texel::b, &Texel::a}) {
            texels[i].*channel = stepToward(texels[i].*channel, uncut[i].*channel, step);
        }
    }
    texels == uncut ? rebuild(original()) : write(painted_, texels);
}

void CuttableSprite::rebuild(const Sprite& sprite) {
    renderer().sprite = sprite;
    original_ = {};
    painted_ = {};
}

Sprite CuttableSprite::original() const {
    return damaged() ? original_ : renderer().sprite;
}

float CuttableSprite::lostShare() const {
    if (!damaged()) return 0;
    const auto opacity = [](const Sprite& sprite) {
        std::int64_t sum = 0;
        for (const Texel& texel : sprite.texture->read(sprite.region())) sum += texel.a;
        return static_cast<float>(sum);
    };
    return 1 - opacity(renderer().sprite) / opacity(original_);
}

SpriteRenderer& CuttableSprite::renderer() const {
    return *get<SpriteRenderer>();
}

Region CuttableSprite::reachOf(const StampMatrix& matrix) const {
    const SpriteRenderer& shown = renderer();
    const Region whole = shown.sprite.region();
    Vec2 low(infinity), high(-infinity);
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 texel = shown.texelAt(matrix.position + rotated(corner * matrix.size / 2.F, matrix.angle));
        if (!isFinite(texel)) return {};
        low = glm::min(low, texel);
        high = glm::max(high, texel);
    }
    const auto within = [&](Vec2 texel) {
        return Int2(glm::clamp(texel - Vec2(whole.x, whole.y), Vec2(0), Vec2(whole.w, whole.h)));
    };
    const Int2 from = within(glm::floor(low)), to = within(glm::ceil(high));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Texel CuttableSprite::painted(Texel texel, Texel uncut, const Stamp& stamp, float cover) const {
    const Color was = texel.color();
    const float strength = clamp01(stamp.color.a);
    if (stamp.mode == PaintMode::Heal) return Texel::of(lerp(was, uncut.color(), cover * strength));
    if (stamp.mode == PaintMode::Stain) return Texel::of(lerp(was, stamp.color, cover * strength).withAlpha(was.a));

    const float stain = clamp01(cover / fringeCover) * rim.a * strength;
    const float cut = smoothstep((cover - fringeCover) / (1 - fringeCover)) * strength;
    return Texel::of(lerp(was, rim, stain).withAlpha(std::min(was.a, uncut.color().a * (1 - cut))));
}

void CuttableSprite::write(Region area, std::span<const Texel> texels) {
    Sprite& sprite = renderer().sprite;
    if (!damaged()) {
        original_ = sprite;
        sprite.texture = sprite.texture->copy(sprite.region());
        sprite.rect = {};
    }
    sprite.texture->write(area, texels);
    painted_ = joined(painted_, area);
}

void stampAll(Physics& physics, const Stamp& stamp, LayerMask mask, const Ref<CuttableSprite>& spared) {
    // A sprite may stick out of the collider that it is found by.
    constexpr float overhang = 0.5F;
    const float reach = length(stamp.matrix.size) / 2 + overhang;
    std::vector<Ref<CuttableSprite>> done{spared};
    for (const Ref<Collider>& collider : physics.overlapCircleAll(stamp.matrix.position, reach, mask)) {
        for (const Ref<CuttableSprite>& sprite : collider->allUnder<CuttableSprite>()) {
            if (!mask.has(sprite->object().layer()) || std::ranges::count(done, sprite) > 0) continue;
            done.push_back(sprite);
            sprite->paint(stamp);
        }
    }
}

}  // namespace kb
