/*
 * Measures a chapter's texts against the boxes that show them and lists those that need too many
 * lines. The constructor reads the rectangles and font sizes of the story text and the choice
 * label from the dialogue templates, and a caller must look at error before relying on a result.
 * Overflows then walks the commands of each block, picks the room for each text and asks LinesOver
 * once per language; LinesOver puts a long sample name in place of the variables and leaves
 * wrapping to the TextMeasure.
 */
#include "app/LineFit.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/ui/RichText.h"
#include "toolkit/Block.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/StringTable.h"
#include "toolkit/Successors.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr float kDesignWidth = 720, kDesignHeight = 1280;

const json* Component(const json& node, std::string_view type) {
    auto components = node.find("components");
    if (components == node.end() || !components->is_array())
        return nullptr;
    for (const json& c : *components)
        if (c.value("type", "") == type)
            return &c;
    return nullptr;
}

// A missing or malformed entry yields the fallback; the fallbacks Room passes (anchors 0 to 1, no
// delta) make such an object as large as its parent.
float Axis(const json& rect, const char* key, size_t axis, float fallback) {
    auto v = rect.find(key);
    return v != rect.end() && v->is_array() && v->size() > axis && (*v)[axis].is_number()
               ? (*v)[axis].get<float>()
               : fallback;
}

// The rectangle of the object at path (child names from the template's root) on a design-sized screen: each
// one spans its anchors' share of its parent plus its size delta.
bool Room(const fs::path& file, const std::vector<std::string>& path, TextRoom& room, std::string& error) {
    std::ifstream in(file);
    json tmpl = json::parse(in, nullptr, false);
    if (tmpl.is_discarded() || !tmpl.contains("template")) {
        error = "cannot read " + file.string();
        return false;
    }
    const json* node = &tmpl["template"];
    float size[2] = {kDesignWidth, kDesignHeight};
    for (size_t depth = 0;; ++depth) {
        // size still holds the parent's size here, so the walk must go from the root down. Anchors
        // 0.1 to 0.9 with a delta of -16 turn a width of 720 into 720 * 0.8 - 16 = 560. An object
        // without a RectTransform keeps its parent's size.
        if (const json* rect = Component(*node, "RectTransform"))
            for (size_t axis = 0; axis < 2; ++axis)
                size[axis] =
                    size[axis] * (Axis(*rect, "anchorMax", axis, 1) - Axis(*rect, "anchorMin", axis, 0)) +
                    Axis(*rect, "sizeDelta", axis, 0);
        if (depth == path.size())
            break;
        const json* child = nullptr;
        if (auto children = node->find("children"); children != node->end() && children->is_array())
            for (const json& c : *children)
                if (c.value("name", "") == path[depth])
                    child = &c;
        if (!child) {
            error = file.string() + " has no " + path[depth];
            return false;
        }
        node = child;
    }
    const json* text = Component(*node, "RichText");
    if (!text) {
        error = file.string() + ": " + path.back() + " has no RichText";
        return false;
    }
    room = {size[0], size[1], static_cast<int>(std::lround(text->value("fontSize", 36.0f)))};
    return true;
}

// The longest name a player can give, in wide letters, in place of each reference, so that lines leave room
// for any name.
std::string WithSampleValues(const std::string& text) {
    static const std::regex reference(R"(\{\$[A-Za-z_][A-Za-z0-9_]*\})");
    static const std::string longest(LineFit::kLongestName, 'W');
    return std::regex_replace(text, reference, longest);
}

}  // namespace

LineFit::LineFit(const fs::path& content, std::unique_ptr<engine::TextMeasure> measure, std::string& error)
    : measure_(std::move(measure)) {
    const fs::path toolkit = content / "Resources" / "Toolkit";
    // The second template is read only when the first one was, so error keeps the first failure.
    if (!Room(toolkit / "SayDialog.json", {"Panel", "StoryText"}, say_, error) ||
        !Room(toolkit / "MenuDialog.json", {"Options", "Option1", "Text"}, choice_, error))
        return;
    // Without a font every text would measure nothing and seem to fit.
    if (measure_->Measure({{"Velbrin", say_.fontSize}}, say_.fontSize, say_.width).width <= 0)
        error = "no font to measure text with";
}

int LineFit::LinesOver(const std::string& text, const TextRoom& room) {
    std::vector<engine::MeasuredSpan> spans;
    for (const engine::TextRun& run :
         engine::RichText::Parse(WithSampleValues(text), static_cast<float>(room.fontSize), {}))
        spans.push_back(
            {run.text, std::max(1, static_cast<int>(std::lround(run.size))), run.bold, run.italic});
    engine::TextExtent extent = measure_->Measure(spans, room.fontSize, room.width);
    if (extent.height <= room.height || extent.lines == 0)
        return 0;
    float lineHeight = extent.height / static_cast<float>(extent.lines);
    int fitting = static_cast<int>(std::floor(room.height / lineHeight));
    // The text is known to be too high here, so rounding must not turn the answer into 0, which
    // means that it fits.
    return std::max(1, extent.lines - fitting);
}

json LineFit::Overflows(const toolkit::Flowchart& f, const toolkit::StringTable& table) {
    json out = json::array();
    for (const auto& b : f.Blocks())
        for (const auto& c : b->CommandList()) {
            toolkit::Step step;
            c->Successors(step);
            const toolkit::Localizable* text = step.text;
            const TextRoom* room = step.choice ? &choice_ : &say_;
            if (!text || text->GetStandardText().empty())
                continue;
            for (const char* language : toolkit::Localization::kLanguages) {
                const std::string* shown = table.Find(text->GetStringId(), language);
                // A language with no translation, or an empty one, is measured with the authored
                // text, so one long authored line can be listed for several languages.
                int over = LinesOver(shown && !shown->empty() ? *shown : text->GetStandardText(), *room);
                if (over > 0)
                    out.push_back(text->GetStringId() + " " + language + ": " + std::to_string(over) +
                                  (over == 1 ? " line over" : " lines over"));
            }
        }
    return out;
}
