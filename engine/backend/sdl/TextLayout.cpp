/*
 * Breaks styled text into lines and places it, measuring through TextMetrics. Build joins the
 * spans into one string, Pieces cuts that into stretches to keep whole, and a greedy loop collects
 * them into byte ranges, one per line; MakeLine then turns each range into runs, one per span it
 * touches. Offsets are bytes in the joined text, which is how CaretAt finds its way back from a
 * text position to a line and run.
 */
#include "engine/backend/sdl/TextLayout.h"

#include <algorithm>

#include "engine/backend/sdl/ThaiWordBreaker.h"
#include "engine/backend/sdl/Utf8.h"

namespace engine {
namespace {

// The spans joined into one string, so that breaks can be found across style changes.
class Joined {
  public:
    Joined(std::span<const StyledText> spans, TextMetrics& metrics) : spans_(spans), metrics_(metrics) {
        for (const StyledText& s : spans) {
            starts_.push_back(text.size());
            text += s.text;
        }
        // The end of the text closes the list, so span k covers starts_[k] up to starts_[k + 1],
        // the last span included.
        starts_.push_back(text.size());
    }

    std::string text;

    /// Width of [a, b), measured span by span.
    float Width(size_t a, size_t b) const {
        float w = 0;
        for (size_t k = 0; k < spans_.size() && a < b; ++k) {
            size_t from = std::max(a, starts_[k]), to = std::min(b, starts_[k + 1]);
            if (from < to)
                w += metrics_.Width(std::string_view(text).substr(from, to - from), spans_[k].style);
        }
        return w;
    }

    TextLayout::Line MakeLine(size_t a, size_t b, const TextStyle& base) const {
        TextLayout::Line line;
        line.begin = a;
        line.end = b;
        for (size_t k = 0; k < spans_.size(); ++k) {
            size_t from = std::max(a, starts_[k]), to = std::min(b, starts_[k + 1]);
            if (from >= to)
                continue;
            TextLayout::Run run{text.substr(from, to - from), spans_[k].style, from, line.width, 0};
            run.width = metrics_.Width(run.text, run.style);
            line.width += run.width;
            line.ascent = std::max(line.ascent, metrics_.Ascent(run.style));
            line.height = std::max(line.height, metrics_.LineHeight(run.style));
            line.runs.push_back(std::move(run));
        }
        // A blank line has no run to take its height from, so the base style supplies it.
        if (line.runs.empty()) {
            line.ascent = metrics_.Ascent(base);
            line.height = metrics_.LineHeight(base);
        }
        return line;
    }

  private:
    std::span<const StyledText> spans_;
    TextMetrics& metrics_;
    std::vector<size_t> starts_;
};

// A stretch that is never broken inside (unless it is wider than a line), with its trailing spaces.
struct Piece {
    size_t begin, contentEnd, end;
    bool endsLine;
};

// A carriage return before a line feed (text written on Windows) counts as a space.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Cuts after spaces, hyphens and line feeds and at the Thai breaks. "ab cd\nef" is cut at 3, 6 and
// 8, which gives the contents 0-2, 3-5 (ends its line) and 6-8. Empty text gives no piece.
std::vector<Piece> Pieces(const std::string& text, ThaiWordBreaker& thai) {
    std::vector<size_t> cuts = thai.Breaks(text);
    for (size_t i = 1; i < text.size(); ++i) {
        bool afterSpace = IsSpace(text[i - 1]) && !IsSpace(text[i]) && text[i] != '\n';
        bool afterFeed = text[i - 1] == '\n';
        bool afterHyphen = text[i - 1] == '-' && !IsSpace(text[i]) && text[i] != '\n';
        if (afterSpace || afterFeed || afterHyphen)
            cuts.push_back(i);
    }
    cuts.push_back(text.size());
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<Piece> pieces;
    size_t begin = 0;
    for (size_t end : cuts) {
        if (end == begin)
            continue;
        bool endsLine = text[end - 1] == '\n';
        size_t contentEnd = endsLine ? end - 1 : end;
        while (contentEnd > begin && IsSpace(text[contentEnd - 1]))
            --contentEnd;
        pieces.push_back({begin, contentEnd, endsLine ? end - 1 : end, endsLine});
        begin = end;
    }
    return pieces;
}

// Where a too long word may be cut: before every character that is not a mark on the one before it.
size_t NextCluster(const std::string& text, size_t i, size_t end) {
    size_t length = 1;
    utf8::Decode(text, i, length);
    i += length;
    // Marks stay with their letter: a 3-byte letter and one 3-byte mark move i on by 6.
    while (i < end && utf8::IsCombining(utf8::Decode(text, i, length)))
        i += length;
    return std::min(i, end);
}

}  // namespace

TextLayout TextLayout::Build(std::span<const StyledText> spans, const TextStyle& base, float maxWidth,
                             bool wrap, TextMetrics& metrics, ThaiWordBreaker& thai) {
    Joined joined(spans, metrics);
    const std::string& text = joined.text;
    // A rectangle without width has no lines to fill.
    wrap = wrap && maxWidth >= 1;
    std::vector<std::pair<size_t, size_t>> ranges;

    size_t lineBegin = 0, lineEnd = 0;
    float width = 0;
    bool lineEmpty = true;
    for (const Piece& piece : Pieces(text, thai)) {
        float content = joined.Width(piece.begin, piece.contentEnd);
        // Only the piece's letters must fit, while width counts the spaces before them. With 10
        // pixels per character and maxWidth 100, "aaaa bbbb " brings width to 100; a following "c"
        // makes 110 and starts a new line at byte 10, and the line before ends at byte 9.
        if (wrap && !lineEmpty && width + content > maxWidth) {
            ranges.emplace_back(lineBegin, lineEnd);
            lineBegin = piece.begin;
            width = 0;
            lineEmpty = true;
        }
        size_t start = piece.begin;
        // A piece this wide always arrives on an empty line, since the test above has just closed
        // any line before it.
        if (wrap && lineEmpty && content > maxWidth) {
            // Cut the word into lines that each hold as many letters as fit, at least one.
            while (joined.Width(start, piece.contentEnd) > maxWidth) {
                size_t cut = NextCluster(text, start, piece.contentEnd);
                // Ten letters of 10 pixels at maxWidth 35 are cut at 3, 6 and 9; the last letter
                // stays open so that the next piece can follow it.
                while (cut < piece.contentEnd) {
                    size_t further = NextCluster(text, cut, piece.contentEnd);
                    if (joined.Width(start, further) > maxWidth)
                        break;
                    cut = further;
                }
                // The rest is a single letter wider than the line; it becomes the open line and is
                // not cut again.
                if (cut >= piece.contentEnd)
                    break;
                ranges.emplace_back(start, cut);
                start = cut;
            }
            lineBegin = start;
        }
        width += joined.Width(start, piece.end);
        lineEnd = piece.contentEnd;
        lineEmpty = false;
        if (piece.endsLine) {
            ranges.emplace_back(lineBegin, lineEnd);
            lineBegin = lineEnd = piece.end + 1;
            width = 0;
            lineEmpty = true;
        }
    }
    // Text that ends in a line feed gets an empty last line: "ab\n" gives the ranges 0-2 and 3-3.
    // Empty text gives no line.
    if (!lineEmpty || (!text.empty() && text.back() == '\n'))
        ranges.emplace_back(lineBegin, lineEnd);

    TextLayout layout;
    for (auto [a, b] : ranges) {
        Line line = joined.MakeLine(a, b, base);
        line.top = layout.height;
        layout.height += line.height;
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

bool TextLayout::FitsIn(Vec2 size) const {
    // Half a pixel of slack for the rounding of box edges to screen pixels.
    return width <= size.x + 0.5f && height <= size.y + 0.5f;
}

std::pair<float, size_t> TextLayout::CaretAt(size_t index, TextMetrics& metrics) const {
    if (lines.empty())
        return {0, 0};
    size_t row = 0;
    // Takes the last line that begins at or before index. Spaces dropped at a line's end lie
    // before the next line's begin, so a caret among them stays on the upper line, at its end.
    while (row + 1 < lines.size() && index >= lines[row + 1].begin)
        ++row;
    const Line& line = lines[row];
    for (const Run& run : line.runs)
        if (index <= run.begin + run.text.size()) {
            size_t inside = index > run.begin ? index - run.begin : 0;
            return {run.x + metrics.Width(std::string_view(run.text).substr(0, inside), run.style), row};
        }
    return {line.width, row};
}

}  // namespace engine
