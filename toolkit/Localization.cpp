/*
 * Chooses between authored and translated text, both for a flowchart's lines and for the toolkit's
 * own labels. The language lives in the StorySession, with an empty code standing for the authored
 * one. Apply starts from a new table on each call, while Label reads its table once and keeps it
 * in the session.
 */
#include "toolkit/Localization.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Services.h"
#include "toolkit/Csv.h"
#include "toolkit/Flowchart.h"
#include "toolkit/StorySession.h"
#include "toolkit/StringTable.h"
#include "toolkit/ToolkitLabels.h"

namespace toolkit {

const std::string& Localization::ActiveLanguage(const engine::Services& services) {
    return StorySession::Of(services).language;
}

// Stores "spanish" as the empty code, so testing for an empty string is enough to recognise the
// authored language.
void Localization::SetActiveLanguage(const engine::Services& services, std::string code) {
    StorySession::Of(services).language = code == "spanish" ? std::string() : std::move(code);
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
    // Room for 16 digits and the terminating null; the zero padding keeps each hash the same
    // width.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

void Localization::Apply(Flowchart& flowchart) {
    StringTable table;
    const engine::Services* services = flowchart.FindServices();
    // Static because code is a reference that may bind to it. Without services the code is empty,
    // so the block below can use services unchecked.
    static const std::string authored;
    const std::string& code = services ? ActiveLanguage(*services) : authored;
    if (!code.empty()) {
        std::string why;
        auto file = StringTable::FileOf(services->GetAssets().Root(), flowchart.localizationId);
        // A table that does not exist is no error: it stays empty and the authored texts are used.
        if (!file)
            engine::Log::Warning(StringTable::PathOf(flowchart.localizationId) +
                                 ": refused, the path leaves the content folder");
        else if (std::filesystem::exists(*file) && !table.Read(*file, why))
            engine::Log::Warning(StringTable::PathOf(flowchart.localizationId) + ": " + why);
    }
    // The returned reference points into table or at the authored text, so table has to live until
    // ApplyTexts returns. An empty cell counts as untranslated.
    flowchart.ApplyTexts([&](const std::string& id, const std::string& authored) -> const std::string& {
        const std::string* translated = code.empty() ? nullptr : table.Find(id, code);
        return translated && !translated->empty() ? *translated : authored;
    });
}

std::string Localization::Label(const engine::Services& services, std::string_view key) {
    // Read once per session; a table that does not read is told once, and the keys stand in.
    StorySession& session = StorySession::Of(services);
    if (!session.labelsRead) {
        session.labelsRead = true;
        std::string why;
        if (!session.labels.Read(services.GetAssets().Root() / kToolkitLabelsPath, why))
            engine::Log::Warning(StringTable::Problem(kToolkitLabelsPath, why));
    }
    const std::string* text = session.labels.Find(key, session.language);
    if (!text || text->empty())
        text = session.labels.Find(key, "");
    return text && !text->empty() ? *text : std::string(key);
}

}  // namespace toolkit
