/*
 * Runs tables of colors through ParseHtmlColor and HtmlColorRGB, one table for each direction.
 * Reading yields an optional that is empty for malformed text; writing drops alpha and gives the
 * digits without a leading '#', so written text does not parse again as it stands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/HtmlColor.h"

using engine::Color;

namespace {

struct ParseCase {
    const char* text;
    bool parses;
    // Left at its default in rows that must not parse, where it is not compared.
    Color color;
};

// Short forms double each digit, so the 8 in "#0F08" becomes 0x88 = 136. Four digits include
// alpha: "#FF00" is red F, green F, blue 0, alpha 0.
const ParseCase kParseCases[] = {
    {"#FF0000", true, {1, 0, 0, 1}},
    {"#ff0000", true, {1, 0, 0, 1}},
    {"#6F6F6FFF", true, {111 / 255.0f, 111 / 255.0f, 111 / 255.0f, 1}},
    {"#00FF0080", true, {0, 1, 0, 128 / 255.0f}},
    {"#F00", true, {1, 0, 0, 1}},
    {"#0F08", true, {0, 1, 0, 136 / 255.0f}},
    {"red", true, {1, 0, 0, 1}},
    {"Teal", true, {0, 128 / 255.0f, 128 / 255.0f, 1}},
    {"", false, {}},
    {"#", false, {}},
    {"FF0000", false, {}},
    {"#FF00", true, {1, 1, 0, 0}},
    {"#FF000", false, {}},
    {"#GG0000", false, {}},
    {"#FF0000FF00", false, {}},
    {"#FF 000", false, {}},
    {"reddish", false, {}},
};

}  // namespace

TEST(HtmlColor, ReadsTheLongAndShortHexFormsAndNames) {
    for (const ParseCase& c : kParseCases) {
        auto parsed = engine::ParseHtmlColor(c.text);
        ASSERT_EQ(parsed.has_value(), c.parses) << c.text;
        if (!parsed)
            continue;
        EXPECT_NEAR(parsed->r, c.color.r, 1e-6) << c.text;
        EXPECT_NEAR(parsed->g, c.color.g, 1e-6) << c.text;
        EXPECT_NEAR(parsed->b, c.color.b, 1e-6) << c.text;
        EXPECT_NEAR(parsed->a, c.color.a, 1e-6) << c.text;
    }
}

TEST(HtmlColor, WritesSixUpperCaseDigitsRoundingHalvesToEvenAndClamping) {
    struct WriteCase {
        Color color;
        const char* text;
    } cases[] = {
        {{1, 0, 0, 1}, "FF0000"},
        {{1, 0, 0, 0}, "FF0000"},
        {{111 / 255.0f, 111 / 255.0f, 111 / 255.0f, 1}, "6F6F6F"},
        // 0.5 * 255 = 127.5 goes to the even 128; 2.5 / 255 * 255 = 2.5 goes to 2.
        {{0.5f, 2.5f / 255.0f, 3.5f / 255.0f, 1}, "800204"},
        {{-0.2f, 1.7f, std::numeric_limits<float>::quiet_NaN(), 1}, "00FF00"},
        // 0.3f * 255 is 76.5 in float arithmetic: even 76 (4C).
        {{0.1f, 0.2f, 0.3f, 1}, "1A334C"},
    };
    // Components outside 0 to 1 are clamped, so -0.2 gives 00 and 1.7 gives FF; NaN also gives 00.
    for (const WriteCase& c : cases)
        EXPECT_EQ(engine::HtmlColorRGB(c.color), c.text);
}
