/*
 * Translates the platform's basic types between content values and C++ fields. Numbers, vectors,
 * regions and colours share the helpers that walk a short list or a lettered map, while curves and
 * gradients share the key helpers. Reading accepts several shorthand forms and reports a wrong one
 * through the value itself; writing picks a single form for each type. Several readers change only
 * the parts that are present, so what the field held before can matter.
 */
#include "platform/scene/codec.h"

#include <charconv>

#include "platform/content/content.h"
#include "platform/engine.h"

namespace kb {
namespace {

using Kind = Value::Kind;

// Converting a double beyond float's range is undefined in C++, so such numbers become an infinity
// of the same sign: 1e39 gives infinity, -1e39 gives -infinity.
float real(const Value& value) {
    const double number = value.number();
    if (std::abs(number) > std::numeric_limits<float>::max()) return number > 0 ? infinity : -infinity;
    return static_cast<float>(number);
}

/// Hands over the parts of a short row of numbers: a list of at least `fewest`, or a map keyed by letters.
template <class Take>
void readParts(const Value& value, std::string_view letters, std::size_t fewest, Take&& take) {
    if (value.is(Kind::Map)) {
        for (const Value& entry : value.entries()) {
            // The position of the letter is the index of the part: in "xywh" the key "w" gives 2.
            // A map may leave letters out, and `take` is then not called for them, so those parts
            // keep their earlier values.
            const std::size_t index = entry.key().size() == 1 ? letters.find(entry.key()) : std::string_view::npos;
            if (index == std::string_view::npos) entry.fail("expected a key from \"" + std::string(letters) + '"');
            take(static_cast<int>(index), entry);
        }
        return;
    }
    // With the letters "rgba" and `fewest` 3, lists of three and four numbers pass, and two or
    // five are refused. This upper bound also keeps `index` within the arrays that callers write
    // to.
    if (!value.is(Kind::List) || value.items().size() < fewest || value.items().size() > letters.size()) {
        value.expected("a list of " + std::to_string(letters.size()) + " numbers");
    }
    int index = 0;
    for (const Value& item : value.items()) take(index++, item);
}

Value writeParts(std::string_view letters, std::initializer_list<double> parts) {
    Value map = Value::map();
    // The number of entries already in the map picks the next letter, so the parts must come in
    // the order of the letters and must not outnumber them.
    for (const double part : parts) map.set(std::string(1, letters[map.entries().size()]), Value(part));
    return map;
}

template <class Vector>
void readVector(Vector& out, const Value& value, std::string_view letters) {
    if (value.is(Kind::Number)) {
        out = Vector(real(value));
    } else {
        // Two numbers are enough even for a Vec3: [3, 4] sets x and y and leaves z as it was.
        readParts(value, letters, 2, [&](int i, const Value& part) { out[i] = real(part); });
    }
}

Color parseHexColor(const Value& value) {
    std::string text = value.text();
    // Six digits mean an opaque colour: "#ff9238" becomes "#ff9238ff", and the shifts below take
    // out ff, 92, 38 and ff.
    if (text.size() == 7) text += "ff";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The size is tested first, so `text[0]` exists. Parsing must reach the end, which refuses a
    // stray character anywhere in the digits, and eight hex digits always fit 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        value.expected("a colour such as \"#ff9238\"");
    }
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Texel{byte(24), byte(16), byte(8), byte(0)}.color();
}

template <class T>
void readKeys(Keys<T>& out, const Value& value, const Reader& reader) {
    out.keys.clear();
    if (value.is(Kind::List)) {
        // A list spreads its keys evenly from 0 to 1: three items get the times 0, 0.5 and 1.
        // Counting at least two items avoids dividing by zero, so a single item lands at 0.
        const auto last = static_cast<float>(std::max<std::size_t>(value.items().size(), 2) - 1);
        for (const Value& item : value.items()) {
            out.keys.push_back({static_cast<float>(out.keys.size()) / last, decode<T>(item, reader)});
        }
    } else if (value.is(Kind::Map)) {
        for (const Value& entry : value.entries()) {
            // Map keys are text, so the time is parsed from the key as a scalar of its own before
            // it can be read as a number.
            Value time = Value::scalar(entry.key());
            time.locateAs(entry);
            out.keys.push_back({real(time), decode<T>(entry, reader)});
        }
        // A map may list its times in any order. The stable sort keeps keys with equal times in
        // the order they were written.
        std::ranges::stable_sort(out.keys, {}, &Keys<T>::Key::time);
    } else if (!value.isNone()) {
        // A single value makes one key at time 0; none leaves the list of keys empty.
        out.keys.push_back({0, decode<T>(value, reader)});
    }
}

template <class T>
Value writeKeys(const Keys<T>& in) {
    Value map = Value::map();
    for (const auto& key : in.keys) map.set(Value(double{key.time}).text(), encode(key.value));
    return map;
}

// The views point into `text`, which must outlive them. Words are parted by exactly one space; two
// in a row would yield an empty word and shift the indices of an enumeration.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        found.push_back(text.substr(0, text.find(' ')));
        // The last word has no space after it, so its size plus one would run past the end without
        // the limit.
        text.remove_prefix(std::min(text.size(), found.back().size() + 1));
    }
    return found;
}

}  // namespace

int readEnum(const Value& value, std::string_view names) {
    const std::vector<std::string_view> choices = words(names);
    // A number is taken as the index itself. An unknown name is found at the end, so its index
    // equals the number of choices and the check below refuses it: with "first second", "second"
    // gives 1 and "third" gives 2.
    const auto index =
        value.is(Kind::Number) ? value.integer() : std::ranges::find(choices, value.text()) - choices.begin();
    if (index < 0 || index >= std::ssize(choices)) value.expected("one of: " + std::string(names));
    return static_cast<int>(index);
}

Value writeEnum(int index, std::string_view names) {
    const std::vector<std::string_view> choices = words(names);
    // An index without a name is written as a plain number instead of reading outside the list.
    return index >= 0 && index < std::ssize(choices) ? Value(std::string(choices[index])) : encode(index);
}

template <>
void PlainCodec<bool>::read(bool& out, const Value& value, const Reader&) {
    out = value.flag();
}
template <>
Value PlainCodec<bool>::write(const bool& in) {
    return Value(in);
}

template <>
void PlainCodec<int>::read(int& out, const Value& value, const Reader&) {
    out = value.integer();
}
template <>
Value PlainCodec<int>::write(const int& in) {
    return Value(static_cast<double>(in));
}

template <>
void PlainCodec<float>::read(float& out, const Value& value, const Reader&) {
    out = real(value);
}
template <>
Value PlainCodec<float>::write(const float& in) {
    return Value(double{in});
}

template <>
void PlainCodec<std::string>::read(std::string& out, const Value& value, const Reader&) {
    out = value.isNone() ? "" : value.text();
}
template <>
Value PlainCodec<std::string>::write(const std::string& in) {
    return Value(in);
}

template <>
void PlainCodec<Vec2>::read(Vec2& out, const Value& value, const Reader&) {
    readVector(out, value, "xy");
}
template <>
Value PlainCodec<Vec2>::write(const Vec2& in) {
    return writeParts("xy", {in.x, in.y});
}

template <>
void PlainCodec<Vec3>::read(Vec3& out, const Value& value, const Reader&) {
    readVector(out, value, "xyz");
}
template <>
Value PlainCodec<Vec3>::write(const Vec3& in) {
    return writeParts("xyz", {in.x, in.y, in.z});
}

template <>
void PlainCodec<Int2>::read(Int2& out, const Value& value, const Reader&) {
    readParts(value, "xy", 2, [&](int i, const Value& part) { out[i] = part.integer(); });
}
template <>
Value PlainCodec<Int2>::write(const Int2& in) {
    return Value::map().set("x", encode(in.x)).set("y", encode(in.y));
}

template <>
void PlainCodec<Region>::read(Region& out, const Value& value, const Reader&) {
    // The pointers must stand in the same order as the letters "xywh", since the index of a letter
    // selects one.
    const std::array parts{&out.x, &out.y, &out.w, &out.h};
    readParts(value, "xywh", 4, [&](int i, const Value& part) {
        *parts[i] = part.integer();
        // Both ends of the range are allowed: -32768 and 32768 pass, 32769 does not.
        if (std::abs(*parts[i]) > 1 << 15) part.expected("a number of texels or cells within 32768");
    });
}
template <>
Value PlainCodec<Region>::write(const Region& in) {
    return encode(Int2(in.x, in.y)).set("w", encode(in.w)).set("h", encode(in.h));
}

template <>
void PlainCodec<Color>::read(Color& out, const Value& value, const Reader&) {
    if (value.is(Kind::Text)) {
        out = parseHexColor(value);
        return;
    }
    // A list of three numbers is opaque. A map without "a" keeps the alpha that the field already
    // had.
    if (value.is(Kind::List)) out.a = 1;
    const std::array parts{&out.r, &out.g, &out.b, &out.a};
    readParts(value, "rgba", 3, [&](int i, const Value& part) { *parts[i] = real(part); });
}
template <>
Value PlainCodec<Color>::write(const Color& in) {
    return writeParts("rgba", {in.r, in.g, in.b, in.a});
}

template <>
void PlainCodec<Curve>::read(Curve& out, const Value& value, const Reader& reader) {
    readKeys(out, value, reader);
}
template <>
Value PlainCodec<Curve>::write(const Curve& in) {
    return writeKeys(in);
}

template <>
void PlainCodec<Gradient>::read(Gradient& out, const Value& value, const Reader& reader) {
    readKeys(out, value, reader);
}
template <>
Value PlainCodec<Gradient>::write(const Gradient& in) {
    return writeKeys(in);
}

template <>
void PlainCodec<Layer>::read(Layer& out, const Value& value, const Reader& reader) {
    out = reader.engine.content().layer(value);
}
template <>
Value PlainCodec<Layer>::write(const Layer& in) {
    return encode(static_cast<int>(in));
}

template <>
void PlainCodec<LayerMask>::read(LayerMask& out, const Value& value, const Reader& reader) {
    // Starting from no bits lets the list branch gather layers with OR, and makes none an empty
    // mask.
    out = {};
    if (value.is(Kind::Number)) {
        out.bits = static_cast<std::uint16_t>(value.integer());
    } else if (value.is(Kind::List)) {
        for (const Value& item : value.items()) out.bits |= decode<LayerMask>(item, reader).bits;
    } else if (value.is(Kind::Map)) {
        value.allowOnly({"except"});
        // The exception is itself decoded as a mask, so it may be a name, a number or a list. Its
        // bits are taken from the usual mask, not from all layers.
        out.bits = LayerMask::usual().bits & ~decode<LayerMask>(value.at("except"), reader).bits;
    } else if (!value.isNone()) {
        const std::string name = value.text();
        // These two words are tested before layer names, so they win over a layer of the same
        // name.
        out = name == "all"     ? LayerMask::all()
              : name == "usual" ? LayerMask::usual()
                                : LayerMask::of(decode<Layer>(value, reader));
    }
}
template <>
Value PlainCodec<LayerMask>::write(const LayerMask& in) {
    return encode(int{in.bits});
}

template <>
void PlainCodec<Template>::read(Template& out, const Value& value, const Reader& reader) {
    // None and a reference to an entity are resolved by the reader; other values are requested
    // from the content.
    if (value.isNone() || value.is(Kind::Entity)) {
        out = Ref<Object>(reader.object(value));
        return;
    }
    out = reader.engine.content().request(value);
    if (reader.tops.empty()) reader.engine.content().buildAll();  // Not in the middle of a tree, so it is needed now.
}
template <>
Value PlainCodec<Template>::write(const Template& in) {
    return in ? Value(in->name) : Value();
}

}  // namespace kb
