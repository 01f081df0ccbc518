#include <gtest/gtest.h>

#include "engine/backend/sdl/TextLayout.h"
#include "engine/backend/sdl/ThaiWordBreaker.h"
#include "engine/backend/sdl/Utf8.h"

using namespace engine;

namespace {

// Every letter is 10 pixels wide, marks that sit on a letter take no room; bold letters are 20 wide.
class FixedMetrics : public TextMetrics {
  public:
    // Walks the text by code point, not by byte: Decode reports how many bytes it read through
    // length, and i moves on by that. The style's size plays no part in the width.
    float Width(std::string_view text, const TextStyle& style) override {
        float w = 0;
        for (size_t i = 0; i < text.size();) {
            size_t length = 1;
            if (!utf8::IsCombining(utf8::Decode(text, i, length)))
                w += style.bold ? 20 : 10;
            i += length;
        }
        return w;
    }
    float LineHeight(const TextStyle& style) override { return static_cast<float>(style.size) * 1.5f; }
    float Ascent(const TextStyle& style) override { return static_cast<float>(style.size); }
};

// Lays out one plain run and joins the runs of each line, so callers compare text only.
std::vector<std::string> Lines(const std::string& text, float width, bool wrap = true) {
    FixedMetrics metrics;
    ThaiWordBreaker thai;
    TextStyle style;
    TextLayout layout =
        TextLayout::Build(std::vector<StyledText>{{text, style}}, style, width, wrap, metrics, thai);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines) {
        std::string joined;
        for (const TextLayout::Run& run : line.runs)
            joined += run.text;
        // A wrapped line may be wider than asked only if it is a single run that could not be
        // split further.
        EXPECT_TRUE(!wrap || line.width <= width || line.runs.size() == 1) << joined;
        lines.push_back(joined);
    }
    return lines;
}

using L = std::vector<std::string>;

}  // namespace

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        L lines;
    };
    // Widths follow from 10 pixels a letter. "one two" is exactly 70 and still fits in 70; in 35
    // only three letters of the long word fit, as a fourth would need 40.
    const Case cases[] = {
        {"spaces", "one two three", 70, {"one two", "three"}},
        {"trailing spaces do not wrap", "abc   def", 60, {"abc", "def"}},
        {"line feeds", "a\nb", 100, {"a", "b"}},
        {"Windows line ends", "a\r\nb", 100, {"a", "b"}},
        {"a final line feed opens a line", "a\n", 100, {"a", ""}},
        {"long word cut between letters", "abcdefghij", 35, {"abc", "def", "ghi", "j"}},
        {"hyphen", "well-known", 60, {"well-", "known"}},
        {"Thai words", "ภาษาไทย", 45, {"ภาษา", "ไทย"}},
        {"Thai sentence", "ฉันชอบภาษาไทยมาก", 65, {"ฉันชอบ", "ภาษา", "ไทยมาก"}},
        {"marks stay on their letter", "ที่นี่", 15, {"ที่", "นี่"}},
        {"Thai after Latin", "Play เล่นเกม", 75, {"Play", "เล่นเกม"}},
        {"no wrap", "one two three", 20, {"one two three"}},
    };
    for (const Case& c : cases) {
        // Wrapping is turned off by the case's name, so renaming that case changes what it tests.
        bool wrap = std::string(c.name) != "no wrap";
        EXPECT_EQ(Lines(c.text, c.width, wrap), c.lines) << c.name;
    }
}

TEST(TextLayout, PlacesStyledRunsAndCaret) {
    FixedMetrics metrics;
    ThaiWordBreaker thai;
    TextStyle plain, bold, big;
    bold.bold = true;
    big.size = 48;
    TextLayout layout =
        TextLayout::Build(std::vector<StyledText>{{"Hi ", plain}, {"you", bold}, {" all", big}}, plain, 1000,
                          true, metrics, thai);
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLayout::Line& line = layout.lines[0];
    ASSERT_EQ(line.runs.size(), 3u);
    // "Hi " takes 30 pixels, the bold "you" 3 x 20 = 60 and " all" 40, which gives starts at 30
    // and 90 and a total of 130.
    EXPECT_EQ(line.runs[1].x, 30);
    EXPECT_EQ(line.runs[2].x, 90);
    EXPECT_EQ(line.width, 130);
    // The tallest run sets the line.
    EXPECT_EQ(line.height, 72);
    EXPECT_EQ(line.ascent, 48);

    EXPECT_EQ(layout.CaretAt(0, metrics), std::make_pair(0.0f, size_t{0}));
    // Index 4 is after "Hi y": 30 plain pixels and one bold letter of 20.
    EXPECT_EQ(layout.CaretAt(4, metrics), std::make_pair(50.0f, size_t{0}));
    EXPECT_EQ(layout.CaretAt(10, metrics), std::make_pair(130.0f, size_t{0}));

    TextLayout two =
        TextLayout::Build(std::vector<StyledText>{{"ab cd", plain}}, plain, 30, true, metrics, thai);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_EQ(two.lines[1].top, 36);
    // The space dropped at the break still counts in the index: 4 is after "ab c", one letter into
    // the second line.
    EXPECT_EQ(two.CaretAt(4, metrics), std::make_pair(10.0f, size_t{1}));
}

// A box two lines of 40 pixel text high, as the menu's greeting: a long name in it is broken between letters
// (never between a Thai letter and its marks), and the largest size that fits keeps every letter inside it.
TEST(TextLayout, ShrinksToTheLargestSizeThatFitsItsBox) {
    FixedMetrics metrics;
    ThaiWordBreaker thai;
    const Vec2 box{200, 120};
    struct Case {
        const char* name;
        std::string text;
        int size;
        size_t lines;
    };
    const Case cases[] = {
        {"a short name keeps its size", "Hi Ann", 40, 1},
        {"a long word is broken and shrunk", "Hi " + std::string(24, 'W'), 26, 3},
        {"a long Thai word", "สวัสดี " + std::string("ที่") + std::string(23, 'W'), 26, 3},
    };
    for (const Case& c : cases) {
        auto layout = [&](int size) {
            TextStyle style;
            style.size = size;
            return TextLayout::Build(std::vector<StyledText>{{c.text, style}}, style, box.x, true, metrics,
                                     thai);
        };
        int size = TextLayout::FitSize(10, 40, [&](int s) { return layout(s).FitsIn(box); });
        EXPECT_EQ(size, c.size) << c.name;
        TextLayout fitted = layout(size);
        EXPECT_TRUE(fitted.FitsIn(box)) << c.name;
        EXPECT_EQ(fitted.lines.size(), c.lines) << c.name;
        // Proves the size is the largest one: the next size up must overflow, unless the search
        // already ended at its upper limit of 40.
        EXPECT_FALSE(size < 40 && layout(size + 1).FitsIn(box)) << c.name;
        std::string shown;
        for (const TextLayout::Line& line : fitted.lines)
            for (const TextLayout::Run& run : line.runs)
                shown += run.text;
        std::string letters = c.text;
        // Spaces are left out of the comparison because a line break may swallow them; the letters
        // must all survive in order.
        std::erase(shown, ' ');
        std::erase(letters, ' ');
        EXPECT_EQ(shown, letters) << c.name;
    }
    EXPECT_EQ(TextLayout::FitSize(10, 40, [](int) { return false; }), 10) << "none fits: the smallest";
}
