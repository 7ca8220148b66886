/*
 * Turns bytes into base64 text and back through a bit buffer that takes eight bits on one side and
 * six on the other.
 */
#include "platform/storage/base64.h"

#include <cstdint>

namespace kb {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int waiting = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // A sole byte 77 gives 77 >> 2 = 19, which is `T`, and leaves two bits waiting.
        for (waiting += 8; waiting >= 6; waiting -= 6) text += alphabet[bits >> (waiting - 6) & 63];
    }
    // Zeros fill up the last digit: 77 << 4 & 63 = 16, which is `Q`, and padding makes it `TQ==`.
    if (waiting > 0) text += alphabet[bits << (6 - waiting) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // A third `=` stays and is refused below, since it is not in the alphabet.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int waiting = 0;
    for (const char letter : text) {
        const std::size_t digit = alphabet.find(letter);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        waiting += 6;
        if (waiting >= 8) bytes += static_cast<char>(bits >> (waiting -= 8));
    }
    return bytes;
}

}  // namespace kb
