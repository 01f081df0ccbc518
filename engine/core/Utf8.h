#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// Decodes the code point at byte offset i and moves i past it. Only well-formed UTF-8 decodes: an overlong
/// form, an encoded surrogate, a code point past U+10FFFF, a stray continuation byte or a lead byte that no
/// character starts with reads as one U+FFFD, passed over up to the byte that breaks it (each maximal part of
/// a broken sequence is one U+FFFD).
char32_t Next(std::string_view text, size_t& i);
void Append(std::string& out, char32_t codePoint);
/// Whether the text is well-formed UTF-8 throughout.
bool IsValid(std::string_view text);
/// The text with each broken sequence replaced by U+FFFD, as Next reads it; well-formed text as it is.
std::string Repaired(std::string_view text);
/// Number of code points.
size_t Length(std::string_view text);
/// Byte offset of the code point with this index (the end when past it).
size_t Offset(std::string_view text, size_t index);

}  // namespace engine::utf8
