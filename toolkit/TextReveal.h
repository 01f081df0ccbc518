#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

/// Characters the player sees in rich text: tags do not count, nor do marks that sit on the character
/// before them (Thai vowel and tone marks, combining accents).
size_t VisibleLength(std::string_view richText);
/// The first visible characters of richText, with the rest kept in place but transparent, so that lines
/// do not re-wrap as the text is written. Writes into out (its capacity is reused).
void RevealText(std::string_view richText, size_t visible, std::string& out);
/// The text without its rich-text tags, into out (its capacity is reused).
void PlainText(std::string_view richText, std::string& out);

}  // namespace toolkit
