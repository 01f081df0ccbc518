#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Reflection.h"

namespace engine {
namespace {

struct Style {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

std::string_view Unquote(std::string_view v) {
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
    if (ec != std::errc() || end != v.data() + v.size() || n <= 0)
        return false;
    out = percent ? base * n / 100 : n;
    return true;
}

/// Applies one tag to the style; false when the tag is not one that applies here.
bool Apply(std::string_view tag, Style& s, float baseSize) {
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

void Append(std::vector<TextRun>& runs, std::string_view piece, const Style& s, float fontSize, Color color) {
    if (piece.empty())
        return;
    TextRun style{{},
                  s.bold > 0,
                  s.italic > 0,
                  s.colors.empty() ? color : s.colors.back(),
                  s.sizes.empty() ? fontSize : s.sizes.back()};
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.bold == style.bold && last.italic == style.italic && last.color == style.color &&
            last.size == style.size) {
            last.text += piece;
            return;
        }
    }
    style.text = piece;
    runs.push_back(std::move(style));
}

}  // namespace

RichText::RichText() : Graphic(Kind::RichText) {
    color = {0.196f, 0.196f, 0.196f, 1};
}

std::vector<TextRun> RichText::Parse(std::string_view text, float fontSize, Color color) {
    std::vector<TextRun> runs;
    Style style;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            Append(runs, text.substr(i), style, fontSize, color);
            break;
        }
        Append(runs, text.substr(i, open - i), style, fontSize, color);
        size_t close = text.find('>', open + 1);
        // A '<' that starts no tag, or a tag that does not apply, is ordinary text.
        if (close == std::string_view::npos ||
            !Apply(text.substr(open + 1, close - open - 1), style, fontSize)) {
            Append(runs, text.substr(open, 1), style, fontSize, color);
            i = open + 1;
        } else {
            i = close + 1;
        }
    }
    return runs;
}

const std::vector<TextRun>& RichText::Runs() const {
    if (!parsed_ || parsedText_ != text || parsedSize_ != fontSize || parsedColor_ != color) {
        runs_ = Parse(text, fontSize, color);
        parsedText_ = text;
        parsedSize_ = fontSize;
        parsedColor_ = color;
        parsed_ = true;
    }
    return runs_;
}

namespace {
const auto richTextType = ReflectGraphic<RichText>("RichText")
                              .Field("text", &RichText::text)
                              .Field("fontSize", &RichText::fontSize)
                              .Field("alignment", &RichText::alignment)
                              .Field("wrap", &RichText::wrap);
}  // namespace

}  // namespace engine
