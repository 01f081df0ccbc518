/*
 * Scans the text from left to right, with Apply turning tags into style changes and Append
 * emitting the text between them in the current style. Bold and italic are counters, colours and
 * sizes are stacks, so closing an inner tag brings back the outer style.
 */
#include "engine/ui/RichTextParser.h"

#include <charconv>

#include "engine/scene/FieldCodec.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

using Style = RichTextParser::Style;

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool ParseSize(std::string_view v, float base, float& out) {
    v = Unquote(v);
    bool percent = !v.empty() && v.back() == '%';
    if (percent)
        v.remove_suffix(1);
    float n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The number must fill the whole value: with a base of 36, 50% gives 18 and 24 gives 24, but
    // 24px fails, as do zero and negative numbers, and out stays untouched.
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0)
        return false;
    out = percent ? base * n / 100 : n;
    return true;
}

/// Applies one tag to the style; false when the tag is not one that applies here.
bool Apply(std::string_view tag, Style& s, float baseSize) {
    // Each kind of tag has its own counter or stack, so different kinds may overlap without
    // nesting. A closing tag applies only while its kind is open, which keeps counters from going
    // negative and stacks from being popped empty. Names must match exactly, case and spaces
    // included.
    if (tag == "b") {
        ++s.bold;
    } else if (tag == "i") {
        ++s.italic;
    } else if (tag == "/b" && s.bold > 0) {
        --s.bold;
    } else if (tag == "/i" && s.italic > 0) {
        --s.italic;
    } else if (tag == "/color" && !s.colors.empty()) {
        s.colors.pop_back();
    } else if (tag == "/size" && !s.sizes.empty()) {
        s.sizes.pop_back();
    } else if (Color c; tag.starts_with("color=") && ParseHexColor(Unquote(tag.substr(6)), c)) {
        s.colors.push_back(c);
    } else if (float size = 0; tag.starts_with("size=") && ParseSize(tag.substr(5), baseSize, size)) {
        s.sizes.push_back(size);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void RichTextParser::Append(std::vector<TextRun>& runs, std::string_view piece, float fontSize, Color color) {
    if (piece.empty())
        return;
    const Style& s = style_;
    TextRun style{{},
                  s.bold > 0,
                  s.italic > 0,
                  s.colors.empty() ? color : s.colors.back(),
                  s.sizes.empty() ? fontSize : s.sizes.back()};
    // Text in an unchanged style joins the last run: "a < b" arrives here as three pieces but
    // yields one run.
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.bold == style.bold && last.italic == style.italic && last.color == style.color &&
            last.size == style.size) {
            last.text += piece;
            return;
        }
    }
    if (!spare_.empty()) {
        style.text = std::move(spare_.back());
        spare_.pop_back();
    }
    // Assigning into a recycled string reuses its capacity where the piece fits.
    style.text.assign(piece);
    runs.push_back(std::move(style));
}

void RichTextParser::Parse(std::string_view text, float fontSize, Color color, std::vector<TextRun>& runs) {
    // Each run takes the string of the run at its place in the last text.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        spare_.push_back(std::move(run->text));
    runs.clear();
    // Tags left open by the last text must not style this one; clearing the vectors keeps their
    // room.
    style_.bold = style_.italic = 0;
    style_.colors.clear();
    style_.sizes.clear();
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            Append(runs, text.substr(i), fontSize, color);
            break;
        }
        Append(runs, text.substr(i, open - i), fontSize, color);
        size_t close = text.find('>', open + 1);
        // A '<' that starts no tag, or a tag that does not apply, is ordinary text.
        if (close == std::string_view::npos ||
            !Apply(text.substr(open + 1, close - open - 1), style_, fontSize)) {
            // Only the '<' is emitted and the scan resumes right behind it. With a stray '<' ahead
            // of a bold tag, the first try reaches to that tag's '>' and fails, and the second
            // finds the tag.
            Append(runs, text.substr(open, 1), fontSize, color);
            i = open + 1;
        } else {
            i = close + 1;
        }
    }
}

}  // namespace engine
