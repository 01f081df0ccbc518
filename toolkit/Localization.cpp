#include "toolkit/Localization.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Services.h"
#include "toolkit/Csv.h"
#include "toolkit/Flowchart.h"
#include "toolkit/StringTable.h"
#include "toolkit/ToolkitLabels.h"

namespace toolkit {

namespace {

std::string& Active() {
    static std::string active;
    return active;
}

}  // namespace

const std::string& Localization::ActiveLanguage() {
    return Active();
}

void Localization::SetActiveLanguage(std::string code) {
    Active() = code == "spanish" ? std::string() : std::move(code);
}

std::string Localization::ColumnOf(std::string_view code) {
    return code.empty() ? std::string(kLanguages[0]) : std::string(code);
}

std::string Localization::Hash(std::string_view authored) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : authored) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

void Localization::Apply(Flowchart& flowchart) {
    StringTable table;
    const std::string& code = ActiveLanguage();
    const engine::Services* services = flowchart.FindServices();
    if (!code.empty() && services) {
        std::string why;
        auto file = StringTable::FileOf(services->GetAssets().Root(), flowchart.localizationId);
        if (!file)
            engine::Log::Warning(StringTable::PathOf(flowchart.localizationId) +
                                 ": refused, the path leaves the content folder");
        else if (std::filesystem::exists(*file) && !table.Read(*file, why))
            engine::Log::Warning(StringTable::PathOf(flowchart.localizationId) + ": " + why);
    }
    flowchart.ApplyTexts([&](const std::string& id, const std::string& authored) -> const std::string& {
        const std::string* translated = code.empty() ? nullptr : table.Find(id, code);
        return translated && !translated->empty() ? *translated : authored;
    });
}

std::string Localization::Label(const engine::Assets& assets, std::string_view key) {
    // Read once per content folder; a table that does not read is told once, and the keys stand in.
    static std::filesystem::path root;
    static StringTable labels;
    if (root != assets.Root()) {
        root = assets.Root();
        labels = StringTable();
        std::string why;
        if (!labels.Read(root / kToolkitLabelsPath, why))
            engine::Log::Warning(StringTable::Problem(kToolkitLabelsPath, why));
    }
    const std::string* text = labels.Find(key, ActiveLanguage());
    if (!text || text->empty())
        text = labels.Find(key, "");
    return text && !text->empty() ? *text : std::string(key);
}

}  // namespace toolkit
