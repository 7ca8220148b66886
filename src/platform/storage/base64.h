#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kb {

/// In the standard alphabet, padded, on one line.
std::string encodeBase64(std::string_view bytes);
/// Nothing when the text is not of that form.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace kb
