/*
 * Checks decoding, validation, repair and counting of UTF-8 against byte sequences written out by
 * hand. Decoded turns a whole text into code points by calling Next until the end, and the table
 * of cases fixes how many replacement characters each kind of broken input yields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace {

std::vector<char32_t> Decoded(std::string_view text) {
    std::vector<char32_t> out;
    // Next moves i forward itself; it has to do so for broken bytes too, or the loop would not
    // end.
    for (size_t i = 0; i < text.size();)
        out.push_back(engine::utf8::Next(text, i));
    return out;
}

}  // namespace

TEST(Utf8, DecodesWellFormedTextAndReplacesEachBrokenSequenceOnce) {
    constexpr char32_t X = 0xFFFD;
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> expected;
    };
    // A valid beginning that is cut short counts once: E2 82 before A gives one X. Where the
    // second byte is already impossible, each byte counts alone: 80 cannot follow E0, so E0 80 AF
    // gives three.
    const Case cases[] = {
        {"ascii", "Ab", {'A', 'b'}},
        {"two, three and four bytes", "\xC3\xA9\xE0\xB8\x81\xF0\x9F\x98\x80", {0xE9, 0x0E01, 0x1F600}},
        {"stray continuation byte",
         "\x80"
         "A",
         {X, 'A'}},
        {"lead byte no character starts with",
         "\xF8\x88"
         "A",
         {X, X, 'A'}},
        {"lead byte 0xFF", "\xFF", {X}},
        {"sequence cut by an ascii byte",
         "\xE2\x82"
         "A",
         {X, 'A'}},
        {"sequence cut by the end", "A\xE0\xB8", {'A', X}},
        {"overlong slash", "\xC0\xAF", {X, X}},
        {"overlong three-byte form", "\xE0\x80\xAF", {X, X, X}},
        {"overlong four-byte form", "\xF0\x8F\xBF\xBF", {X, X, X, X}},
        {"encoded surrogate", "\xED\xA0\x80", {X, X, X}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {X, X, X, X}},
        {"the last before the surrogates and the last of all",
         "\xED\x9F\xBF\xF4\x8F\xBF\xBF",
         {0xD7FF, 0x10FFFF}},
        {"a written replacement character", "\xEF\xBF\xBD", {X}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decoded(c.text), c.expected) << c.name;
}

TEST(Utf8, RepairedTextReplacesOnlyWhatIsNotUtf8) {
    EXPECT_TRUE(engine::utf8::IsValid("Kit \xF0\x9F\x98\xBA \xEF\xBF\xBD"));
    EXPECT_FALSE(engine::utf8::IsValid("Kit \xED\xA0\x80"));
    EXPECT_EQ(engine::utf8::Repaired("Kit \xF0\x9F\x98\xBA"), "Kit \xF0\x9F\x98\xBA");
    // Two broken bytes become two replacement characters of three bytes each, so the text grows by
    // four bytes.
    EXPECT_EQ(engine::utf8::Repaired("Kit\xC0\xAF!"), "Kit\xEF\xBF\xBD\xEF\xBF\xBD!");
    EXPECT_EQ(engine::utf8::Repaired("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    // The explicit length keeps the text from ending at the zero byte.
    EXPECT_EQ(engine::utf8::Repaired(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Utf8, LengthAndOffsetCountCodePoints) {
    std::string text =
        "a\xE0\xB8\x81"
        "b";
    EXPECT_EQ(engine::utf8::Length(text), 3u);
    // Two code points take 1 + 3 bytes; an index past the end, as below, gives the size, 5.
    EXPECT_EQ(engine::utf8::Offset(text, 2), 4u);
    EXPECT_EQ(engine::utf8::Offset(text, 9), text.size());
    std::string built;
    engine::utf8::Append(built, 0x0E01);
    EXPECT_EQ(built, "\xE0\xB8\x81");
}
