/*
 * Turns bytes into base64 text and back by way of a 24-bit number that holds three bytes or four
 * 6-bit digits. Decoding is strict: a length that is not a multiple of 4, a foreign character or
 * padding before the last group gives nullopt, while empty text gives an empty vector.
 */
#include "toolkit/Base64.h"

namespace toolkit {

namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kDigits; -1 also for '=', so padding must be dealt with before calling.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Missing bytes count as zero bits: the single byte 77 gives the digits 19 and 16, hence
        // "TQ==".
        unsigned n = bytes[i] << 16;
        if (i + 1 < bytes.size())
            n |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size())
            n |= bytes[i + 2];
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        // A '=' in third place counts only if the fourth is one too; "AB=C" therefore has pad 0
        // and fails at DigitValue.
        int pad = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
        if (pad > 0 && i + 4 != text.size())
            return std::nullopt;
        unsigned n = 0;
        for (size_t k = 0; k < 4; ++k) {
            int v = k >= 4 - static_cast<size_t>(pad) ? 0 : DigitValue(text[i + k]);
            if (v < 0)
                return std::nullopt;
            n = n << 6 | static_cast<unsigned>(v);
        }
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pad < 2)
            out.push_back(static_cast<unsigned char>(n >> 8 & 255));
        if (pad < 1)
            out.push_back(static_cast<unsigned char>(n & 255));
    }
    return out;
}

}  // namespace toolkit
