#pragma once

#include <cstdint>
#include <string_view>

namespace engine::utf8 {

/// The code point that starts at byte i, and its length in bytes (1 for a broken sequence).
inline char32_t Decode(std::string_view s, size_t i, size_t& length) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        length = 1;
        return 0xFFFD;
    }
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    length = extra + 1;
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
