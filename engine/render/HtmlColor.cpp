/*
 * Converts colours to and from HTML text. Parsing looks up a name or gathers hexadecimal digits,
 * and both ways end in one packed 0xRRGGBBAA number that FromRgba splits into channels of 0..1.
 * Writing goes straight from the float channels to digits and drops alpha.
 */
#include "engine/render/HtmlColor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// Names must be lower case here, since the lookup lowers only the caller's text.
constexpr std::array<NamedColor, 22> kNames{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},   {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},   {"olive", 0x808000FF},  {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"magenta", 0xFF00FFFF},
}};

Color FromRgba(uint32_t v) {
    auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Returns -1 for a character that is not a hexadecimal digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    if (text[0] != '#') {
        for (const NamedColor& named : kNames)
            if (std::equal(text.begin(), text.end(), named.name.begin(), named.name.end(),
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
                return FromRgba(named.rgba);
        return std::nullopt;
    }
    std::string_view digits = text.substr(1);
    size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    // Three or four digits mean one per channel, six or eight mean two.
    bool shortForm = n <= 4;
    uint32_t rgba = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0)
            return std::nullopt;
        // A short-form digit stands for itself twice: "F" is FF.
        rgba =
            shortForm ? (rgba << 8) | static_cast<uint32_t>(d * 17) : (rgba << 4) | static_cast<uint32_t>(d);
    }
    // Without alpha digits only 24 bits are filled, so they move up to make room for an opaque
    // alpha: "#F80" gives 0xFF8800, then 0xFF8800FF.
    size_t channels = shortForm ? n : n / 2;
    if (channels == 3)
        rgba = (rgba << 8) | 0xFF;
    return FromRgba(rgba);
}

std::string HtmlColorRGB(Color color) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {color.r, color.g, color.b}) {
        // nearbyint rounds halves to even in the default rounding mode.
        float scaled = std::nearbyint(channel * 255.0f);
        // NaN would pass through clamp and has no int value, so it becomes 0; clamping before the
        // cast keeps huge values and infinities in range. A channel of 0.5 scales to 127.5, rounds
        // to 128 and is written "80".
        int v = std::isnan(scaled) ? 0 : static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
        out += kDigits[v >> 4];
        out += kDigits[v & 0xF];
    }
    return out;
}

}  // namespace engine
