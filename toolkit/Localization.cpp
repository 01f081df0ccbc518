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

std::string Localization::Label(std::string_view key) {
    for (int i = 0; i < kToolkitLabelCount; ++i) {
        const ToolkitLabel& l = kToolkitLabels[i];
        if (key != l.key)
            continue;
        const std::string& code = ActiveLanguage();
        return code == "english"      ? l.english
               : code == "portuguese" ? l.portuguese
               : code == "thai"       ? l.thai
                                      : l.spanish;
    }
    return std::string(key);
}

}  // namespace toolkit
