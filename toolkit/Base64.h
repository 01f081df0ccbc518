#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

/// Bytes as text for the settings store (RFC 4648, with padding).
std::string Base64(const std::vector<unsigned char>& bytes);
/// Nothing for text that is not base64.
std::optional<std::vector<unsigned char>> FromBase64(std::string_view text);

}  // namespace toolkit
