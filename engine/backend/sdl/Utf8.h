#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Utf8.h"

namespace engine::utf8 {

/// The code point that starts at byte i, and its length in bytes: the engine's one decoder.
inline char32_t Decode(std::string_view s, size_t i, size_t& length) {
    size_t next = i;
    char32_t c = Next(s, next);
    length = next - i;
    return c;
}

inline bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

/// Thai vowel and tone marks that sit above or below the letter before them, and other combining marks.
inline bool IsCombining(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
           (c >= 0x0300 && c <= 0x036F);
}

/// Whether the byte at i continues the character before it.
inline bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace engine::utf8
