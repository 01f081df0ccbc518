#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Reads HTML colour notation: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal, either case) or a colour
/// name ("red", "teal"). Without alpha digits the colour is opaque. Empty when the text is none of these.
std::optional<Color> ParseHtmlColor(std::string_view text);

/// Six upper-case hexadecimal digits RRGGBB, without "#" and without alpha: each channel times 255, rounded
/// to the nearest whole number with halves to even, limited to 0..255.
std::string HtmlColorRGB(Color color);

}  // namespace engine
