/*
 * Keeps saved games as JSON records in the settings store and finds the newest of them. Put stamps
 * each record from one counter shared by all slots, and Newest compares those stamps rather than
 * the displayed times. Get checks a record field by field and reports what is wrong through the
 * slot's status instead of throwing. Pictures are stored apart and fetched only by Picture, so Get
 * never touches them.
 */
#include "toolkit/SaveSlots.h"

#include <nlohmann/json.hpp>

#include "engine/settings/Settings.h"

namespace toolkit {

namespace {

// Shares the prefix that Key puts before slot names, so no slot may be called "order".
constexpr const char* kOrderKey = "story_slot_order";

bool IsText(const nlohmann::json& record, const char* field) {
    auto it = record.find(field);
    return it != record.end() && it->is_string();
}

// A per-chapter save of an earlier build: the story's JSON itself, with its scene.
std::optional<std::string> EarlierSaveScene(std::string_view value) {
    // A cheap text check before parsing, because Newest tries this on every string setting. A
    // record written by Put has no "flowcharts" member of its own and is not taken for an earlier
    // save.
    if (!value.starts_with('{') || value.find("\"flowcharts\"") == std::string_view::npos)
        return std::nullopt;
    nlohmann::json save = nlohmann::json::parse(value, nullptr, false);
    if (!save.is_object() || !IsText(save, "scene") || !save.contains("flowcharts") ||
        !save.contains("story"))
        return std::nullopt;
    return save["scene"].get<std::string>();
}

// The Thai vowel and tone marks written above or below a consonant (U+0E31, U+0E34..U+0E3A, U+0E47..U+0E4E).
bool IsThaiMark(std::string_view text, size_t at) {
    if (at + 2 >= text.size() || static_cast<unsigned char>(text[at]) != 0xE0)
        return false;
    // Joins the low six bits of the second and third bytes; the lead byte 0xE0 adds nothing. For
    // E0 B9 88 that is 0x39 << 6 | 0x08 = 0x0E48, a tone mark.
    unsigned code = (static_cast<unsigned char>(text[at + 1]) & 0x3F) << 6 |
                    (static_cast<unsigned char>(text[at + 2]) & 0x3F);
    return (code == 0x0E31 || (code >= 0x0E34 && code <= 0x0E3A) || (code >= 0x0E47 && code <= 0x0E4E));
}

}  // namespace

std::string SaveSlots::Key(std::string_view name) {
    return "story_slot_" + std::string(name);
}

SaveSlot SaveSlots::Get(std::string_view name) const {
    SaveSlot slot{.name = std::string(name)};
    std::string key = Key(name);
    if (!store_.HasKey(key))
        return slot;
    // Assumed damaged until every check has passed, so each early return below reports it without
    // further work. A missing key has already returned as Empty.
    slot.status = SaveSlot::Status::Damaged;
    // With exceptions off, text that is not JSON gives a discarded value, which fails the object
    // test.
    nlohmann::json record = nlohmann::json::parse(store_.GetString(key), nullptr, false);
    if (!record.is_object())
        return slot;
    for (const char* field : {"scene", "time", "words", "state"})
        if (!IsText(record, field))
            return slot;
    auto order = record.find("order");
    if (order == record.end() || !order->is_number_integer())
        return slot;
    slot.scene = record["scene"].get<std::string>();
    slot.time = record["time"].get<std::string>();
    slot.words = record["words"].get<std::string>();
    slot.state = record["state"].get<std::string>();
    slot.order = order->get<int>();
    // The story's own state is checked when it is loaded; an empty one never loads.
    if (!slot.scene.empty() && !slot.state.empty())
        slot.status = SaveSlot::Status::Ready;
    return slot;
}

void SaveSlots::Put(SaveSlot slot, std::string_view picture) {
    // Any order the caller set is replaced. The first save gets 1, and the raised counter is
    // stored before the record.
    slot.order = store_.GetInt(kOrderKey, 0) + 1;
    store_.SetInt(kOrderKey, slot.order);
    nlohmann::json record = {{"scene", slot.scene},
                             {"time", slot.time},
                             {"words", slot.words},
                             {"state", slot.state},
                             {"order", slot.order}};
    // Bytes that are not valid UTF-8 are written as the replacement character; by default dump
    // would throw on them.
    store_.SetString(Key(slot.name), record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    std::string pictureKey = Key(slot.name) + "_picture";
    // Without the delete, a save with no picture would show the one left by the save before it.
    if (picture.empty())
        store_.DeleteKey(pictureKey);
    else
        store_.SetString(pictureKey, picture);
}

std::string SaveSlots::Picture(std::string_view name) const {
    return store_.GetString(Key(name) + "_picture");
}

std::vector<std::string> SaveSlots::PageNames(int page) {
    std::vector<std::string> names;
    // Page 0 gives "1" to "6", page 4 gives 4 * 6 + 1 = "25" to "30".
    for (int i = 1; i <= kPerPage; ++i)
        names.push_back(std::to_string(page * kPerPage + i));
    return names;
}

std::optional<SaveSlot> SaveSlots::Newest() const {
    std::optional<SaveSlot> newest;
    auto consider = [&](SaveSlot slot) {
        // Strictly greater, so among equal orders the first one considered stays.
        if (slot.status == SaveSlot::Status::Ready && (!newest || slot.order > newest->order))
            newest = std::move(slot);
    };
    for (int page = 0; page < kPages; ++page)
        for (const std::string& name : PageNames(page))
            consider(Get(name));
    consider(Get(kQuick));
    consider(Get(kAuto));
    if (newest)
        return newest;
    // Reached only when no slot is Ready. These saves carry no order and all count as 0, so the
    // first one the store lists wins; its name is the settings key, not a slot name.
    for (const engine::Settings::Entry& e : store_.All())
        if (e.kind == engine::Settings::Kind::String)
            if (std::optional<std::string> scene = EarlierSaveScene(e.value))
                consider(SaveSlot{
                    .name = e.key, .status = SaveSlot::Status::Ready, .scene = *scene, .state = e.value});
    return newest;
}

std::string SaveSlots::FirstWords(std::string_view text, size_t maxCharacters) {
    size_t cut = 0, characters = 0;
    // Steps over one whole character per round, a first byte and its continuation bytes, so cut
    // never lands inside a character.
    while (cut < text.size() && characters < maxCharacters) {
        ++cut;
        while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            ++cut;
        ++characters;
    }
    if (cut >= text.size())
        return std::string(text);
    // Never before a mark that sits on the character before it.
    while (cut > 0 && ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80 || IsThaiMark(text, cut)))
        --cut;
    // Both positions are bytes. With cut at 46, a space at 40 shortens the text to 40, but one at
    // 10 is not past 23 and is ignored, since too little would remain.
    size_t space = text.rfind(' ', cut);
    if (space != std::string_view::npos && space > cut / 2)
        cut = space;
    return std::string(text.substr(0, cut)) + "…";
}

}  // namespace toolkit
