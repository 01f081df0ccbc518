/*
 * Measures, partly reveals and strips rich text. All three public functions go through Walk, which
 * splits the UTF-8 string into tags and code points in order and without gaps, so they agree on
 * what counts as a character. Offsets are in bytes, while visible counts are in characters.
 */
#include "toolkit/TextReveal.h"

#include <cstdint>

namespace toolkit {

namespace {

// The tags that rich text draws; anything else between < and > is text.
size_t TagLength(std::string_view s, size_t at) {
    if (s[at] != '<')
        return 0;
    size_t close = s.find('>', at);
    if (close == std::string_view::npos)
        return 0;
    std::string_view body = s.substr(at + 1, close - at - 1);
    if (!body.empty() && body[0] == '/')
        body.remove_prefix(1);
    if (body == "b" || body == "i" || body == "color" || body == "size" || body.starts_with("color=") ||
        body.starts_with("size="))
        return close - at + 1;
    return 0;
}

bool IsColorTag(std::string_view tag) {
    return tag.starts_with("<color") || tag.starts_with("</color");
}

// The lead byte gives the length and the high bits, and each following byte adds six bits: E0 B8
// B1 becomes 0x0E31. A sequence cut off by the end of the text is taken as one byte, so nothing is
// read past it.
uint32_t Decode(std::string_view s, size_t at, size_t& length) {
    unsigned char c = static_cast<unsigned char>(s[at]);
    length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (at + length > s.size()) {
        length = 1;
        return c;
    }
    uint32_t cp = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (size_t i = 1; i < length; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return cp;
}

bool IsMark(uint32_t cp) {
    return cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E) ||
           (cp >= 0x0300 && cp <= 0x036F);
}

// Calls f(offset, length, isTag, startsCharacter) for every piece.
template <class F>
void Walk(std::string_view s, F&& f) {
    size_t i = 0;
    while (i < s.size()) {
        if (size_t tag = TagLength(s, i)) {
            f(i, tag, true, false);
            i += tag;
            continue;
        }
        size_t length = 1;
        uint32_t cp = Decode(s, i, length);
        f(i, length, false, !IsMark(cp));
        i += length;
    }
}

}  // namespace

size_t VisibleLength(std::string_view richText) {
    size_t count = 0;
    Walk(richText, [&](size_t, size_t, bool, bool starts) { count += starts; });
    return count;
}

void RevealText(std::string_view richText, size_t visible, std::string& out) {
    out.clear();
    size_t seen = 0;
    // The full size means that no cut was found; a real cut is always smaller because it is the
    // start of a character.
    size_t cut = richText.size();
    Walk(richText, [&](size_t at, size_t, bool, bool starts) {
        if (cut != richText.size() || !starts)
            return;
        // Cuts before the first character that is too many, so marks stay with their base. With
        // "ab<b>c</b>" and visible 2, the cut is at byte 5, before c.
        if (seen == visible)
            cut = at;
        ++seen;
    });
    out.append(richText.substr(0, cut));
    if (cut == richText.size())
        return;
    out.append("<color=#00000000>");
    Walk(richText.substr(cut), [&](size_t at, size_t length, bool tag, bool) {
        std::string_view piece = richText.substr(cut + at, length);
        // Colour tags in the hidden rest are dropped, as they would end or override the
        // transparent colour; other tags stay to keep the layout.
        if (!tag || !IsColorTag(piece))
            out.append(piece);
    });
    out.append("</color>");
}

void PlainText(std::string_view richText, std::string& out) {
    out.clear();
    Walk(richText, [&](size_t at, size_t length, bool tag, bool) {
        if (!tag)
            out.append(richText.substr(at, length));
    });
}

}  // namespace toolkit
