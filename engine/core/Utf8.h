#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// Decodes the code point at byte offset i and moves i past it. A broken sequence reads as one U+FFFD and
/// is passed over up to the byte that breaks it: a stray continuation byte or a lead byte that no
/// character starts with (0xF5 and above) is one broken sequence of its own.
char32_t Next(std::string_view text, size_t& i);
void Append(std::string& out, char32_t codePoint);
/// Number of code points.
size_t Length(std::string_view text);
/// Byte offset of the code point with this index (the end when past it).
size_t Offset(std::string_view text, size_t index);

}  // namespace engine::utf8
