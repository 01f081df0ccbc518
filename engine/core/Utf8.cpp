/*
 * Reads and writes UTF-8 one code point at a time. A single decoding routine steps a byte offset
 * through the text, and validation, repair, counting and index lookup are loops over it, so they
 * agree on where a broken sequence ends. Every step consumes at least one byte, which is why those
 * loops end on any input.
 */
#include "engine/core/Utf8.h"

namespace engine::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Byte ranges that may follow a lead byte as its first continuation, so that overlong forms, surrogates
// and code points past U+10FFFF never decode.
struct Lead {
    // Continuation bytes after the lead; -1 marks a byte that cannot start a character.
    int extra;
    unsigned char low = 0x80, high = 0xBF;
};

Lead LeadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF)
        return {1};
    if (b == 0xE0)
        return {2, 0xA0};
    if (b == 0xED)
        return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {2};
    if (b == 0xF0)
        return {3, 0x90};
    if (b >= 0xF1 && b <= 0xF3)
        return {3};
    if (b == 0xF4)
        return {3, 0x80, 0x8F};
    return {-1};
}

}  // namespace

// The caller keeps i < text.size(): the first byte is read without a check.
char32_t Next(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;
    Lead form = LeadOf(lead);
    if (form.extra < 0)
        return kReplacement;
    // Keeps the lead's payload bits. For E2 82 AC, extra is 2 and the mask 0x0F, so cp goes from 2
    // to 0x82 to 0x20AC.
    char32_t cp = lead & (0x3F >> form.extra);
    for (int k = 0; k < form.extra; ++k) {
        unsigned char low = k == 0 ? form.low : 0x80, high = k == 0 ? form.high : 0xBF;
        // i stays on the byte that does not fit, so the next call tries it as a lead: E2 82 41
        // reads as U+FFFD, then 'A'.
        if (i >= text.size() || byte(i) < low || byte(i) > high)
            return kReplacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        // A replacement that read other bytes than U+FFFD's own marks a broken sequence.
        if (Next(text, i) == kReplacement && text.substr(at, i - at) != "\xEF\xBF\xBD")
            return false;
    }
    return true;
}

std::string Repaired(std::string_view text) {
    std::string out;
    // Only a starting size: a lone bad byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        Append(out, Next(text, i));
    return out;
}

size_t Length(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n)
        Next(text, i);
    return n;
}

size_t Offset(std::string_view text, size_t index) {
    size_t i = 0;
    for (size_t n = 0; n < index && i < text.size(); ++n)
        Next(text, i);
    return i;
}

}  // namespace engine::utf8
