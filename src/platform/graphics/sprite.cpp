/*
 * Converts between a sprite's local units and the texels of its picture, and reads and writes
 * sprites as plain values. Local (0, 0) lies at the pivot, which is a share of the region, and ppu
 * texels make one unit.
 */
#include "platform/graphics/outline_tracer.h"
#include "platform/graphics/texture.h"
#include "platform/scene/codec.h"

namespace kb {

// With a region 32 wide at x = 16, a pivot of 0.5 and a ppu of 16, local x = 1 is 16 + 16 + 16 =
// 48.
Vec2 Sprite::texelAt(Vec2 local) const {
    const Region area = region();
    return Vec2(area.x, area.y) + pivot * Vec2(area.w, area.h) + local * ppu;
}

Bounds Sprite::localBounds() const {
    const Region area = region();
    const Vec2 size = Vec2(area.w, area.h) / ppu;
    return {-pivot * size, (1.F - pivot) * size};
}

std::vector<std::vector<Vec2>> Sprite::outlines() const {
    if (!texture) return {};
    std::vector<std::vector<Vec2>> paths = traceOutlines(*texture, region());
    const Vec2 origin = texelAt(Vec2(0));
    for (std::vector<Vec2>& path : paths) {
        for (Vec2& point : path) point = (point - origin) / ppu;
    }
    return paths;
}

template <>
void PlainCodec<Sprite>::read(Sprite& out, const Value& value, const Reader& reader) {
    if (!value.is(Value::Kind::Map)) {
        // A bare value gives only the picture; the other members go back to their defaults.
        out = {decode<TexturePtr>(value, reader)};
        return;
    }
    value.allowOnly({"picture", "rect", "pivot", "ppu", "border"});
    const auto take = [&]<class T>(std::string_view key, T& member) {
        if (const Value* entry = value.find(key)) Codec<T>::read(member, *entry, reader);
    };
    take("picture", out.texture);
    take("rect", out.rect);
    take("pivot", out.pivot);
    take("ppu", out.ppu);
    take("border", out.border);
    // Put this way round, the test refuses NaN too.
    if (!(out.ppu > 0)) value.fail("\"ppu\" must be above 0");
}

template <>
Value PlainCodec<Sprite>::write(const Sprite& in) {
    if (!in) return {};
    Value map = Value::map();
    map.set("picture", encode(in.texture)).set("rect", encode(in.rect)).set("pivot", encode(in.pivot));
    map.set("ppu", encode(in.ppu)).set("border", encode(in.border));
    return map;
}

}  // namespace kb
