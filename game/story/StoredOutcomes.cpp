#include "game/story/StoredOutcomes.h"

#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/settings/Settings.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Variable.h"

namespace {

constexpr std::string_view kOldPrefix = "story.";
// Set once the store has been brought up to date; saves written after it fit the chapters as they are.
constexpr const char* kDone = "outcomes_in_globals";

// Each chapter opened with the player's name and language, then one command for each outcome it brought;
// those commands gave way to fewer that start its global variables.
struct Opening {
    std::string_view flowchart;
    int removed;
    int added;
};
constexpr Opening kOpenings[] = {{"c2", 5, 2}, {"c3", 7, 3}, {"sp1", 2, 0}};
constexpr std::string_view kFirstBlock = "Inicio";
constexpr int kOpeningCommands = 2;

void Store(engine::Settings& store, const std::string& key, const toolkit::VariableValue& value) {
    if (const bool* b = std::get_if<bool>(&value))
        store.SetInt(key, *b ? 1 : 0);
    else if (const int* i = std::get_if<int>(&value))
        store.SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        store.SetFloat(key, *f);
    else
        store.SetString(key, std::get<std::string>(value));
}

bool MoveOutcomes(engine::Settings& store) {
    bool moved = false;
    for (const engine::Settings::Entry& entry : store.All()) {
        if (!entry.key.starts_with(kOldPrefix))
            continue;
        // A value no build could read stays where it is.
        auto value = toolkit::ParseLiteral(entry.value);
        if (!value)
            continue;
        std::string key = toolkit::Flowchart::GlobalKey(entry.key.substr(kOldPrefix.size()));
        if (!store.HasKey(key))
            Store(store, key, *value);
        store.DeleteKey(entry.key);
        moved = true;
    }
    return moved;
}

// Commands are numbered through the file and placed by their index in their block: both move back by the
// commands the opening lost.
void FitOpening(nlohmann::json& story, const Opening& o) {
    int shift = o.removed - o.added;
    // The index of the first command kept, and the number of the last one removed.
    int firstKept = kOpeningCommands + o.removed;
    nlohmann::json states = nlohmann::json::object();
    for (auto& [item, state] : story["states"].items()) {
        int id = std::atoi(item.c_str());
        states[std::to_string(id > firstKept ? id - shift : id)] = state;
    }
    story["states"] = states;
    for (nlohmann::json& place : story["blocks"]) {
        if (!place.is_object())
            continue;
        if (place.value("block", "") == kFirstBlock && place.value("index", 0) >= firstKept)
            place["index"] = place["index"].get<int>() - shift;
        if (place.value("caller", "") == kFirstBlock && place.value("resume", 0) >= firstKept)
            place["resume"] = place["resume"].get<int>() - shift;
    }
}

// Chapter 3 now works on copies of two outcomes, so that the stored ones stay as chapter 2 left them.
void CopyWorkingOutcomes(nlohmann::json& variables, const engine::Settings& store) {
    if (variables.contains("Closeness") || !variables.contains("CloseToAdriana") ||
        !variables.contains("MateoInBand"))
        return;
    variables["Closeness"] = variables["CloseToAdriana"];
    variables["MateoPlays"] = variables["MateoInBand"];
    std::string close = toolkit::Flowchart::GlobalKey("CloseToAdriana");
    std::string inBand = toolkit::Flowchart::GlobalKey("MateoInBand");
    if (store.HasKey(close))
        variables["CloseToAdriana"] = store.GetInt(close);
    if (store.HasKey(inBand))
        variables["MateoInBand"] = store.GetInt(inBand) != 0;
}

bool FitSave(nlohmann::json& save, const engine::Settings& store) {
    if (!save.is_object() || save.value("story", 0) != 1 || !save.contains("flowcharts") ||
        !save["flowcharts"].is_array())
        return false;
    bool fitted = false;
    for (nlohmann::json& story : save["flowcharts"]) {
        if (!story.is_object() || !story.contains("states") || !story["states"].is_object() ||
            !story.contains("blocks") || !story["blocks"].is_array() || !story.contains("variables") ||
            !story["variables"].is_object())
            continue;
        for (const Opening& o : kOpenings)
            if (story.value("id", "") == o.flowchart) {
                FitOpening(story, o);
                if (o.flowchart == "c3")
                    CopyWorkingOutcomes(story["variables"], store);
                fitted = true;
            }
    }
    return fitted;
}

void FitSaves(engine::Settings& store) {
    for (const engine::Settings::Entry& entry : store.All()) {
        if (entry.kind != engine::Settings::Kind::String || !entry.value.starts_with("{"))
            continue;
        nlohmann::json save = nlohmann::json::parse(entry.value, nullptr, false);
        if (FitSave(save, store))
            store.SetString(entry.key, save.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

}  // namespace

bool MoveStoredOutcomes(engine::Settings& store) {
    if (store.HasKey(kDone))
        return false;
    bool moved = MoveOutcomes(store);
    FitSaves(store);
    store.SetInt(kDone, 1);
    return moved;
}
