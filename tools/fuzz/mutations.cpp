/*
 * Damages bytes, PNG files, text and Value trees at random, to give readers input that is almost
 * right. PNG damage is byte damage followed by new checksums, and text damage falls back on byte
 * damage one time in ten. Otherwise text is changed by finding runs of characters and swapping one
 * of them, while values are rebuilt recursively. The public functions return a new result and
 * leave the caller's data alone; the state they share is that of the Random passed in.
 */
#include "mutations.h"

#include <cctype>

namespace kb {
namespace {

// Holds both ends of a 32-bit int and numbers beyond them. 1e30 fits a float, but its square
// overflows to infinity, and the square of 1e-30 sinks to zero.
constexpr const char* oddNumbers[] = {"0",     "0",    "-1",    "1",       "2",          "0.00001",
                                      "-1000", "1000", "30000", "1000000", "2147483647", "-2147483648",
                                      "1e12",  "1e30", "-1e30", "1e-30",   ".inf",       "-.inf"};
constexpr const char* oddWords[] = {"none", "remove", "[]", "{}", "\"\"", "true", "..",
                                    "/",    ".",      "$x", "${", "*x",   "[[]]"};

// The result serves as an index, so it stays under `count`, which must be at least 1 and fit an
// int.
std::size_t below(std::size_t count, Random& random) {
    return random.whole(0, static_cast<int>(count));
}

// The bitwise form of the checksum that PNG uses. The register starts as all ones and is inverted
// at the end, so no bytes at all give 0.
std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

struct Span {
    std::size_t start, length;
};

/// The runs of characters that pass the test.
template <class Test>
std::vector<Span> runs(const std::string& text, Test belongs) {
    std::vector<Span> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters: the std::is... functions are undefined for negative values, which a
        // plain char above 0x7f may have.
        if (!belongs(static_cast<unsigned char>(text[i]))) continue;
        // A gap since the last span starts a new one. For digits, "a12 b3" gives {1, 2} and {5,
        // 1}.
        if (found.empty() || found.back().start + found.back().length != i) found.push_back({i, 0});
        ++found.back().length;
    }
    return found;
}

/// Replaces one of the spans with the text, or without one with another of the spans.
void replaceOne(std::string& text, const std::vector<Span>& spans, const char* with, Random& random) {
    if (spans.empty()) return;
    const Span target = random.pick(spans), source = random.pick(spans);
    // The substring is a copy made before the replacement, so overlapping spans do no harm. Source
    // and target may be the same, which changes nothing.
    text.replace(target.start, target.length, with ? with : text.substr(source.start, source.length));
}

}  // namespace

std::string spoilBytes(std::string bytes, Random& random) {
    constexpr std::size_t header = 48;
    constexpr char extremes[] = {0, 1, 0x7f, '\x80', '\xff'};
    for (int i = random.whole(1, 5); i > 0 && !bytes.empty(); --i) {
        // Half of the draws are confined to the first 48 bytes, and the other half range over
        // everything, the header included.
        const std::size_t at = below(random.whole(0, 2) ? bytes.size() : std::min(header, bytes.size()), random);
        switch (random.whole(0, 8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, below(64, random)); break;
            case 2: bytes.insert(at, bytes.substr(below(bytes.size(), random), 64)); break;
            // Within the last three bytes fewer than four are left to replace, so the string
            // grows.
            case 3: bytes.replace(at, 4, 4, random.pick(extremes)); break;
            case 4: bytes[at] = random.pick(extremes); break;
            default: bytes[at] = static_cast<char>(random.whole(0, 256));
        }
    }
    return bytes;
}

std::string spoilPng(std::string bytes, Random& random) {
    bytes = spoilBytes(std::move(bytes), random);
    // After the signature, each chunk is its length, a type, the data and the checksum of the last two.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        std::size_t length = 0;
        for (const char byte : bytes.substr(at, 4)) length = length << 8 | static_cast<std::uint8_t>(byte);
        // A spoilt length can point past the end. The rest then keeps its old checksums. The loop
        // condition keeps this subtraction from wrapping.
        if (length > bytes.size() - at - 12) break;
        const std::uint32_t crc = crc32(std::string_view(bytes).substr(at + 4, length + 4));
        // Moves to the checksum, which the next loop overwrites. A first chunk with 13 bytes of
        // data starts at 8, has its checksum at 29, and leaves `at` at 33 for the next chunk.
        at += length + 8;
        for (int shift = 24; shift >= 0; shift -= 8) bytes[at++] = static_cast<char>(crc >> shift);
    }
    return bytes;
}

std::string spoilText(std::string text, Random& random) {
    for (int i = random.whole(1, 3); i > 0; --i) {
        // Found anew in each round, since the last replacement may have moved everything. A lone
        // '-' counts as a number, so the dash of a YAML list item can be replaced too.
        const auto numbers = runs(text, [](int c) { return std::isdigit(c) || c == '.' || c == '-'; });
        const auto words = runs(text, [](int c) { return std::isalnum(c) || c == '_' || c == '/'; });
        const auto lines = runs(text, [](int c) { return c != '\n'; });
        switch (random.whole(0, 10)) {
            case 0: text = spoilBytes(std::move(text), random); break;
            case 1: replaceOne(text, lines, "", random); break;
            case 2: replaceOne(text, lines, nullptr, random); break;
            case 3: replaceOne(text, words, nullptr, random); break;
            case 4: replaceOne(text, words, random.pick(oddWords), random); break;
            default: replaceOne(text, numbers, random.pick(oddNumbers), random);
        }
    }
    return text;
}

Value spoilValue(const Value& value, Random& random) {
    if (value.is(Value::Kind::Bool)) return Value(!value.flag());
    if (value.is(Value::Kind::Number)) return Value::scalar(random.pick(oddNumbers));
    if (!value.is(Value::Kind::List) && !value.is(Value::Kind::Map)) return {};

    const bool list = value.is(Value::Kind::List);
    Value spoilt = value;
    std::vector<Value>& parts = list ? spoilt.items() : spoilt.entries();
    if (parts.empty() || random.whole(0, 4) == 0) {
        if (!list) return {};
        // A list of three ends up with 0 to 5 items, the added ones being copies of the first. The
        // conditional yields a copy, so resizing cannot invalidate it.
        parts.resize(below(parts.size() + 3, random), parts.empty() ? Value() : parts.front());
        return spoilt;
    }
    const std::size_t chosen = below(parts.size(), random);
    Value result = list ? Value::list() : Value::map();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The chosen part is certain to be passed on for spoiling, and one in four of the others
        // joins it.
        Value part = i == chosen || random.whole(0, 4) == 0 ? spoilValue(parts[i], random) : parts[i];
        if (list) {
            result.items().push_back(std::move(part));
        } else {
            // The key comes from the old entry, because a newly made value does not carry it.
            result.set(parts[i].key(), std::move(part));
        }
    }
    return result;
}

}  // namespace kb
