#include "toolkit/SaveMenu.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "toolkit/Flowchart.h"
#include "toolkit/LabelText.h"
#include "toolkit/Localization.h"
#include "toolkit/ReadLines.h"
#include "toolkit/StoryHistory.h"
#include "toolkit/StoryPreferences.h"
#include "toolkit/StorySave.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<SaveMenu>("SaveMenu")
                              .Field("saveKeyFrom", &SaveMenu::saveKeyFrom)
                              .Field("optionsPanel", &SaveMenu::optionsPanel)
                              .Field("historyPanel", &SaveMenu::historyPanel)
                              .Field("historyText", &SaveMenu::historyText)
                              .Field("messageText", &SaveMenu::messageText)
                              .Field("speedValue", &SaveMenu::speedValue)
                              .Field("autoValue", &SaveMenu::autoValue)
                              .Field("delayValue", &SaveMenu::delayValue)
                              .Field("skipValue", &SaveMenu::skipValue)
                              .Field("historyLines", &SaveMenu::historyLines)
                              .Method("Save", &SaveMenu::Save)
                              .Method("Load", &SaveMenu::Load)
                              .Method("Restart", &SaveMenu::Restart)
                              .Method("ToggleOptions", &SaveMenu::ToggleOptions)
                              .Method("ToggleHistory", &SaveMenu::ToggleHistory)
                              .Method("HistoryOlder", &SaveMenu::HistoryOlder)
                              .Method("HistoryNewer", &SaveMenu::HistoryNewer)
                              .Method("SlowerText", &SaveMenu::SlowerText)
                              .Method("FasterText", &SaveMenu::FasterText)
                              .Method("ToggleAutoAdvance", &SaveMenu::ToggleAutoAdvance)
                              .Method("ShorterDelay", &SaveMenu::ShorterDelay)
                              .Method("LongerDelay", &SaveMenu::LongerDelay)
                              .Method("CycleSkip", &SaveMenu::CycleSkip);

// Characters per second, slow to fast; 0 writes lines at once.
constexpr float kSpeeds[] = {15, 25, 40, 60, 90, 0};
constexpr const char* kSave = "story";

engine::Ref<SaveMenu>& Current() {
    static engine::Ref<SaveMenu> current;
    return current;
}

nlohmann::json& Pending() {
    static nlohmann::json pending;
    return pending;
}

std::vector<Flowchart*> SceneFlowcharts(engine::SceneManager& scenes) {
    return scenes.FindObjectsOfType<Flowchart>(true);
}

std::string ActiveSceneName(engine::SceneManager& scenes) {
    engine::Scene* s = scenes.ActiveScene();
    return s ? s->Name() : std::string();
}

bool Restore(Flowchart& f, const nlohmann::json& flowcharts) {
    for (auto& saved : flowcharts)
        if (saved.is_object() && saved.value("id", "") == f.localizationId) {
            std::string why;
            if (StorySave::Restore(f, saved, why))
                return true;
            engine::Log::Warning("The save of " + f.localizationId + " does not fit the story (" + why + ")");
            return false;
        }
    return false;
}

std::string Seconds(float s) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f s", s);
    return buf;
}

}  // namespace

SaveMenu* SaveMenu::Find() {
    return Current().Get();
}

SaveMenu* SaveMenu::Instance(const engine::Services& services) {
    if (SaveMenu* m = Find())
        return m;
    auto prefab = services.GetResources().LoadTemplate("Toolkit/SaveMenu");
    if (!prefab)
        return nullptr;
    engine::SceneObject* copy = services.GetScenes().Instantiate(*prefab);
    if (!copy)
        return nullptr;
    copy->name = kObjectName;
    return copy->GetComponent<SaveMenu>();
}

void SaveMenu::OnLoad() {
    if (Current() && Current().Get() != this) {
        engine::Destroy(Owner());
        return;
    }
    Current() = this;
    if (!Owner().Parent())
        GetServices().GetScenes().KeepAlive(Owner());
    if (optionsPanel)
        optionsPanel->SetActive(false);
    if (historyPanel)
        historyPanel->SetActive(false);
    Refresh();
}

std::string SaveMenu::SaveKey() const {
    size_t dot = saveKeyFrom.find('.');
    if (dot != std::string::npos) {
        const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(saveKeyFrom.substr(0, dot));
        const engine::FieldInfo* field = type ? type->FindField(saveKeyFrom.substr(dot + 1)) : nullptr;
        std::string key;
        if (field)
            GetServices().GetScenes().VisitObjects(
                [&](const engine::SceneObject& o) {
                    for (auto& c : o.Components())
                        if (key.empty() && type->isInstance(c.get())) {
                            nlohmann::json value = field->write(type->fromObject(c.get()));
                            if (value.is_string())
                                key = value.get<std::string>();
                        }
                },
                false);
        if (!key.empty())
            return key;
    }
    return std::string("story_save_") + ActiveSceneName(GetServices().GetScenes());
}

void SaveMenu::Save() {
    engine::SceneManager& scenes = GetServices().GetScenes();
    nlohmann::json flowcharts = nlohmann::json::array();
    for (Flowchart* f : SceneFlowcharts(scenes))
        flowcharts.push_back(StorySave::Capture(*f));
    nlohmann::json history = nlohmann::json::array();
    for (auto& e : StoryHistory::Get().Entries())
        history.push_back({{"name", e.name}, {"text", e.text}, {"choice", e.choice}});
    nlohmann::json save = {
        {kSave, 1}, {"scene", ActiveSceneName(scenes)}, {"flowcharts", flowcharts}, {"history", history}};
    engine::Settings& settings = GetServices().GetSettings();
    settings.SetString(SaveKey(), save.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    ReadLines::Get(settings).Store();
    Message("saved");
}

void SaveMenu::Load() {
    std::string key = SaveKey();
    auto& settings = GetServices().GetSettings();
    if (!settings.HasKey(key)) {
        Message("no_save");
        return;
    }
    nlohmann::json save = nlohmann::json::parse(settings.GetString(key), nullptr, false);
    bool fits = save.is_object() && save.value(kSave, 0) == 1 && save.contains("flowcharts") &&
                save["flowcharts"].is_array() && !save.value("scene", "").empty() &&
                GetServices().GetScenes().BuildIndexOf(save.value("scene", "")) >= 0;
    if (!fits) {
        engine::Log::Warning("The save under " + key + " is damaged; the chapter starts from its beginning");
        Restart();
        return;
    }
    std::vector<StoryHistory::Entry> history;
    if (save.contains("history") && save["history"].is_array())
        for (auto& e : save["history"])
            if (e.is_object())
                history.push_back({e.value("name", ""), e.value("text", ""), e.value("choice", false)});
    StoryHistory::Get().Replace(std::move(history));
    engine::SceneManager& scenes = GetServices().GetScenes();
    if (save["scene"] != ActiveSceneName(scenes)) {
        Pending() = save;
        scenes.LoadScene(save.value("scene", ""));
        return;
    }
    for (Flowchart* f : SceneFlowcharts(scenes))
        Restore(*f, save["flowcharts"]);
    Message("loaded");
}

bool SaveMenu::TakePendingLoad(Flowchart& flowchart) {
    nlohmann::json& pending = Pending();
    if (pending.is_null() ||
        pending.value("scene", "") != ActiveSceneName(flowchart.GetServices().GetScenes()))
        return false;
    bool restored = Restore(flowchart, pending["flowcharts"]);
    auto& list = pending["flowcharts"];
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->is_object() && it->value("id", "") == flowchart.localizationId) {
            list.erase(it);
            break;
        }
    if (list.empty())
        pending = nullptr;
    return restored;
}

void SaveMenu::Restart() {
    StoryHistory::Get().Clear();
    Pending() = nullptr;
    engine::SceneManager& scenes = GetServices().GetScenes();
    std::string scene = ActiveSceneName(scenes);
    if (!scene.empty())
        scenes.LoadScene(scene);
}

void SaveMenu::ToggleOptions() {
    if (!optionsPanel)
        return;
    optionsPanel->SetActive(!optionsPanel->ActiveSelf());
    if (historyPanel)
        historyPanel->SetActive(false);
    Refresh();
}

void SaveMenu::ToggleHistory() {
    if (!historyPanel)
        return;
    bool open = !historyPanel->ActiveSelf();
    historyPanel->SetActive(open);
    if (optionsPanel)
        optionsPanel->SetActive(false);
    historyEnd_ = static_cast<int>(StoryHistory::Get().Entries().size());
    ShowHistory();
}

void SaveMenu::HistoryOlder() {
    historyEnd_ = std::max(std::min(historyLines, static_cast<int>(StoryHistory::Get().Entries().size())),
                           historyEnd_ - 1);
    ShowHistory();
}

void SaveMenu::HistoryNewer() {
    historyEnd_ = std::min(static_cast<int>(StoryHistory::Get().Entries().size()), historyEnd_ + 1);
    ShowHistory();
}

void SaveMenu::ShowHistory() {
    auto* text = historyText.Get();
    if (!text)
        return;
    const auto& entries = StoryHistory::Get().Entries();
    if (entries.empty()) {
        text->text = Localization::Label("history_empty");
        return;
    }
    int end = std::clamp(historyEnd_, 0, static_cast<int>(entries.size()));
    int begin = std::max(0, end - historyLines);
    text->text.clear();
    for (int i = begin; i < end; ++i) {
        const auto& e = entries[static_cast<size_t>(i)];
        if (i > begin)
            text->text += "\n\n";
        if (e.choice)
            text->text += "<i>» " + e.text + "</i>";
        else if (!e.name.empty())
            text->text += "<b>" + e.name + ":</b> " + e.text;
        else
            text->text += e.text;
    }
}

size_t SpeedIndex(engine::Settings& store) {
    float now = StoryPreferences::TextSpeed(store);
    size_t best = 0;
    for (size_t i = 0; i < std::size(kSpeeds); ++i)
        if (std::fabs(kSpeeds[i] - now) < std::fabs(kSpeeds[best] - now) || (now <= 0 && kSpeeds[i] <= 0))
            best = i;
    return best;
}

void SaveMenu::SlowerText() {
    engine::Settings& store = GetServices().GetSettings();
    size_t i = SpeedIndex(store);
    StoryPreferences::SetTextSpeed(store, kSpeeds[i > 0 ? i - 1 : 0]);
    Refresh();
}

void SaveMenu::FasterText() {
    engine::Settings& store = GetServices().GetSettings();
    size_t i = SpeedIndex(store);
    StoryPreferences::SetTextSpeed(store, kSpeeds[i + 1 < std::size(kSpeeds) ? i + 1 : i]);
    Refresh();
}

void SaveMenu::ToggleAutoAdvance() {
    engine::Settings& store = GetServices().GetSettings();
    StoryPreferences::SetAutoAdvance(store, !StoryPreferences::AutoAdvance(store));
    Refresh();
}

void SaveMenu::ShorterDelay() {
    engine::Settings& store = GetServices().GetSettings();
    StoryPreferences::SetAutoAdvanceDelay(store,
                                          std::max(0.5f, StoryPreferences::AutoAdvanceDelay(store) - 0.5f));
    Refresh();
}

void SaveMenu::LongerDelay() {
    engine::Settings& store = GetServices().GetSettings();
    StoryPreferences::SetAutoAdvanceDelay(store,
                                          std::min(6.0f, StoryPreferences::AutoAdvanceDelay(store) + 0.5f));
    Refresh();
}

void SaveMenu::CycleSkip() {
    engine::Settings& store = GetServices().GetSettings();
    int next = (static_cast<int>(StoryPreferences::Skip(store)) + 1) % 3;
    StoryPreferences::SetSkip(store, static_cast<SkipMode>(next));
    Refresh();
}

bool SaveMenu::IsPanelOpen() const {
    return (optionsPanel && optionsPanel->ActiveInHierarchy()) ||
           (historyPanel && historyPanel->ActiveInHierarchy());
}

void SaveMenu::Refresh() {
    for (LabelText* label : Owner().GetComponentsInChildren<LabelText>(true))
        label->Refresh();
    engine::Settings& store = GetServices().GetSettings();
    float speed = StoryPreferences::TextSpeed(store);
    if (speedValue)
        speedValue->text =
            speed <= 0 ? Localization::Label("instant") : std::to_string(static_cast<int>(speed));
    if (autoValue)
        autoValue->text = Localization::Label(StoryPreferences::AutoAdvance(store) ? "on" : "off");
    if (delayValue)
        delayValue->text = Seconds(StoryPreferences::AutoAdvanceDelay(store));
    if (skipValue) {
        static const char* keys[] = {"skip_off", "skip_read", "skip_all"};
        skipValue->text = Localization::Label(keys[static_cast<int>(StoryPreferences::Skip(store))]);
    }
}

engine::SceneObject& SaveMenu::MessageBox() const {
    engine::SceneObject& text = messageText->Owner();
    return text.Parent() && text.Parent() != &Owner() ? *text.Parent() : text;
}

void SaveMenu::Message(const std::string& key) {
    if (!messageText)
        return;
    messageText->text = Localization::Label(key);
    MessageBox().SetActive(true);
    messageTime_ = 1.5f;
}

void SaveMenu::OnUpdate() {
    if (messageTime_ > 0) {
        messageTime_ -= GetServices().DeltaTime();
        if (messageTime_ <= 0 && messageText)
            MessageBox().SetActive(false);
    }
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas && !canvas->enabled)
        return;
    auto& input = GetServices().GetInput();
    bool historyOpen = historyPanel && historyPanel->ActiveSelf();
    if (input.GetKeyDown(engine::Key::Up) || input.WheelDelta() > 0)
        historyOpen ? HistoryOlder() : ToggleHistory();
    else if (historyOpen && (input.GetKeyDown(engine::Key::Down) || input.WheelDelta() < 0))
        HistoryNewer();
    else if (input.GetKeyDown(engine::Key::Escape) && historyOpen)
        ToggleHistory();
}

}  // namespace toolkit
