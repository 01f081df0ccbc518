/*
 * Saves and restores the story as one text in the settings store, and drives the options, history
 * and message displays of the menu. Save writes a Snapshot of the flowcharts and the history under
 * SaveKey; Load hands that text to Apply, which restores it or, if it does not fit, restarts the
 * scene through StartOver. The option methods change the StoryPreferences and call Refresh to show
 * the new values. The history panel is a window of entries ending at historyEnd_. OnLoad registers
 * one menu as the session's current one, and OnUpdate handles message timing and input.
 */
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
#include "toolkit/SaveSlotPage.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StoryPreferences.h"
#include "toolkit/StorySession.h"
#include "toolkit/StoryState.h"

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
                              .Method("StepBack", &SaveMenu::StepBack)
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
// Passes true so that flowcharts on hidden objects are found, and thus saved, as well.
std::vector<Flowchart*> SceneFlowcharts(engine::SceneManager& scenes) {
    return scenes.FindObjectsOfType<Flowchart>(true);
}

std::string ActiveSceneName(engine::SceneManager& scenes) {
    engine::Scene* s = scenes.ActiveScene();
    return s ? s->Name() : std::string();
}

// A question whose choices are offered: a save made now asks it again when loaded.
bool AsksAgain(engine::SceneManager& scenes) {
    for (Flowchart* f : SceneFlowcharts(scenes))
        for (auto& b : f->Blocks())
            if (Command* active = b->ActiveCommand(); active && active->ResumesAtPrevious())
                return true;
    return false;
}

std::string Seconds(float s) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f s", s);
    return buf;
}

}  // namespace

SaveMenu* SaveMenu::Find(const engine::Services& services) {
    return StorySession::Of(services).saveMenu.Get();
}

// Asks Find first, so no second menu is made while one is registered; OnLoad of the copy does the
// registering.
SaveMenu* SaveMenu::Instance(const engine::Services& services) {
    if (SaveMenu* m = Find(services))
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
    engine::Ref<SaveMenu>& current = StorySession::Of(GetServices()).saveMenu;
    // The menu registered first stays; a second one destroys its own object and leaves the
    // session's reference alone.
    if (current && current.Get() != this) {
        engine::Destroy(Owner());
        return;
    }
    current = this;
    if (!Owner().Parent())
        GetServices().GetScenes().KeepAlive(Owner());
    if (optionsPanel)
        optionsPanel->SetActive(false);
    if (historyPanel)
        historyPanel->SetActive(false);
    Refresh();
}

// saveKeyFrom names a reflected field as Type.field, split at the first dot: "Chapter.id" would
// look up the type Chapter and its field id. The first non-empty string found in that field on a
// visited component is the key. When the type or field is unknown, or no such string turns up, the
// key is built from the active scene's name, so that each scene name has a key of its own.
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

std::string SaveMenu::Snapshot() const {
    engine::SceneManager& scenes = GetServices().GetScenes();
    StorySession& session = StorySession::Of(GetServices());
    StoryState state{.scene = ActiveSceneName(scenes), .history = session.History().Entries()};
    for (Flowchart* f : SceneFlowcharts(scenes))
        state.flowcharts.push_back(StoryState::Capture(*f));
    // The line on the box is written again when the save is loaded, and goes into the history then.
    SayDialog* dialog = session.sayDialog.Get();
    if (((dialog && dialog->LineInHistory()) || AsksAgain(scenes)) && !state.history.empty())
        state.history.pop_back();
    // Done here so that the lines marked as read are stored along with the save.
    session.Read().Store();
    return state.Write();
}

void SaveMenu::Save() {
    GetServices().GetSettings().SetString(SaveKey(), Snapshot());
    Message("saved");
}

void SaveMenu::Load() {
    std::string key = SaveKey();
    auto& settings = GetServices().GetSettings();
    if (!settings.HasKey(key)) {
        Message("no_save");
        return;
    }
    // On failure Apply has already logged the reason and gone through Restart, so no message is
    // shown.
    if (Apply(settings.GetString(key), "The save under " + key))
        Message("loaded");
}

// Checks from coarse to fine: the text must parse, the saved scene must be the active one, and
// each flowchart must accept its state. Flowcharts ahead of a failing one may have been changed by
// then, so returning without StartOver could leave the story half loaded.
bool SaveMenu::Apply(const std::string& text, const std::string& what) {
    engine::SceneManager& scenes = GetServices().GetScenes();
    std::vector<Flowchart*> flowcharts = SceneFlowcharts(scenes);
    std::string why;
    std::optional<StoryState> state = StoryState::Read(text, why);
    if (!state) {
        StartOver(what + " is damaged");
        return false;
    }
    std::string scene = ActiveSceneName(scenes);
    if (state->scene != scene) {
        StartOver(what + " belongs to " + state->scene + ", not to " + scene);
        return false;
    }
    for (Flowchart* f : flowcharts) {
        const FlowchartState* saved = state->Find(f->localizationId);
        // A flowchart that the save has no entry for is left as it is and counts as fitting.
        StoryState::Fit fit = saved ? StoryState::Apply(*saved, *f, why) : StoryState::Fit::Exact;
        if (fit == StoryState::Fit::None) {
            StartOver("The save of " + f->localizationId + " does not fit the story (" + why + ")");
            return false;
        }
        if (fit == StoryState::Fit::Earlier)
            engine::Log::Info(
                "The save of " + f->localizationId +
                ": its line is no longer in the story; it goes on at the nearest line above it");
    }
    // Replaced only after all flowcharts have accepted their state, so a refused save never brings
    // its history in.
    StorySession::Of(GetServices()).History().Replace(state->history);
    return true;
}

void SaveMenu::StartOver(const std::string& why) {
    engine::Log::Warning(why + "; the chapter starts from its beginning");
    Restart();
}

// Clears the history before the scene is loaded again. Without an active scene, or with an unnamed
// one, only the history is cleared.
void SaveMenu::Restart() {
    StorySession::Of(GetServices()).History().Clear();
    engine::SceneManager& scenes = GetServices().GetScenes();
    std::string scene = ActiveSceneName(scenes);
    if (!scene.empty())
        scenes.LoadScene(scene);
}

void SaveMenu::StepBack() {
    Flowchart::StepBack(GetServices(), 1);
}

void SaveMenu::ToggleOptions() {
    if (!optionsPanel)
        return;
    // The two panels take turns: toggling either one hides the other.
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
    // Starts at the newest entries; the end is exclusive, one past the last entry shown.
    historyEnd_ = static_cast<int>(StorySession::Of(GetServices()).History().Size());
    ShowHistory();
}

// Moves the window one entry back, but not so far that it shows fewer lines than it could. With 30
// entries and historyLines 8 it goes from entries 22-29 to 21-28 and stops at 0-7; with only 5
// entries it does not move.
void SaveMenu::HistoryOlder() {
    historyEnd_ =
        std::max(std::min(historyLines, static_cast<int>(StorySession::Of(GetServices()).History().Size())),
                 historyEnd_ - 1);
    ShowHistory();
}

void SaveMenu::HistoryNewer() {
    historyEnd_ =
        std::min(static_cast<int>(StorySession::Of(GetServices()).History().Size()), historyEnd_ + 1);
    ShowHistory();
}

void SaveMenu::ShowHistory() {
    auto* text = historyText.Get();
    if (!text)
        return;
    const StoryHistory& entries = StorySession::Of(GetServices()).History();
    if (entries.Size() == 0) {
        text->text = Localization::Label(GetServices(), "history_empty");
        return;
    }
    // The history may have been cleared or replaced since historyEnd_ was set, so the end is
    // brought back into range before entries are read by it.
    int end = std::clamp(historyEnd_, 0, static_cast<int>(entries.Size()));
    int begin = std::max(0, end - historyLines);
    text->text.clear();
    for (int i = begin; i < end; ++i) {
        const auto& e = entries.At(static_cast<size_t>(i));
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

// Index of the entry in kSpeeds nearest to the stored speed, so a value that is not in the list
// still has neighbours to step to: 30 gives 1 (25). Ties go to the earlier entry, so 50 gives 2
// (40). A speed of 0 or less gives the last entry, instant text.
size_t SpeedIndex(const StoryPreferences& prefs) {
    float now = prefs.TextSpeed();
    size_t best = 0;
    for (size_t i = 0; i < std::size(kSpeeds); ++i)
        if (std::fabs(kSpeeds[i] - now) < std::fabs(kSpeeds[best] - now) || (now <= 0 && kSpeeds[i] <= 0))
            best = i;
    return best;
}

void SaveMenu::SlowerText() {
    StoryPreferences& prefs = StorySession::Of(GetServices()).Preferences();
    size_t i = SpeedIndex(prefs);
    // From instant, the last entry, one step slower is 90; the slowest entry stays where it is.
    prefs.SetTextSpeed(kSpeeds[i > 0 ? i - 1 : 0]);
    Refresh();
}

void SaveMenu::FasterText() {
    StoryPreferences& prefs = StorySession::Of(GetServices()).Preferences();
    size_t i = SpeedIndex(prefs);
    // One step past 90 is 0, which writes lines at once; from there the index no longer moves.
    prefs.SetTextSpeed(kSpeeds[i + 1 < std::size(kSpeeds) ? i + 1 : i]);
    Refresh();
}

void SaveMenu::ToggleAutoAdvance() {
    StoryPreferences& prefs = StorySession::Of(GetServices()).Preferences();
    prefs.SetAutoAdvance(!prefs.AutoAdvance());
    Refresh();
}

void SaveMenu::ShorterDelay() {
    StoryPreferences& prefs = StorySession::Of(GetServices()).Preferences();
    // The delay moves in steps of 0.5 between 0.5 and 6; LongerDelay holds the upper limit.
    prefs.SetAutoAdvanceDelay(std::max(0.5f, prefs.AutoAdvanceDelay() - 0.5f));
    Refresh();
}

void SaveMenu::LongerDelay() {
    StoryPreferences& prefs = StorySession::Of(GetServices()).Preferences();
    prefs.SetAutoAdvanceDelay(std::min(6.0f, prefs.AutoAdvanceDelay() + 0.5f));
    Refresh();
}

void SaveMenu::CycleSkip() {
    StoryPreferences& prefs = StorySession::Of(GetServices()).Preferences();
    // Wraps from 2 back to 0. The 3 has to match the number of entries of keys in Refresh, which
    // is indexed by the same value.
    int next = (static_cast<int>(prefs.Skip()) + 1) % 3;
    prefs.SetSkip(static_cast<SkipMode>(next));
    Refresh();
}

// Uses ActiveInHierarchy rather than ActiveSelf for the panels: one left switched on below a
// hidden parent does not count as open.
bool SaveMenu::IsPanelOpen() const {
    const SaveSlotPage* page = Owner().GetComponentInChildren<SaveSlotPage>(true);
    return (optionsPanel && optionsPanel->ActiveInHierarchy()) ||
           (historyPanel && historyPanel->ActiveInHierarchy()) || (page && page->IsOpen());
}

// The methods here that change a preference end with this call, since OnUpdate does not refresh
// the values. The labels are looked up again too, so a changed language shows after it. Each value
// text is optional.
void SaveMenu::Refresh() {
    for (LabelText* label : Owner().GetComponentsInChildren<LabelText>(true))
        label->Refresh();
    StoryPreferences& prefs = StorySession::Of(GetServices()).Preferences();
    float speed = prefs.TextSpeed();
    if (speedValue)
        speedValue->text = speed <= 0 ? Localization::Label(GetServices(), "instant")
                                      : std::to_string(static_cast<int>(speed));
    if (autoValue)
        autoValue->text = Localization::Label(GetServices(), prefs.AutoAdvance() ? "on" : "off");
    if (delayValue)
        delayValue->text = Seconds(prefs.AutoAdvanceDelay());
    if (skipValue) {
        static const char* keys[] = {"skip_off", "skip_read", "skip_all"};
        skipValue->text = Localization::Label(GetServices(), keys[static_cast<int>(prefs.Skip())]);
    }
}

// Needs messageText to be set; both callers check it. The object shown and hidden is the text's
// parent, so that a box around the text goes with it, unless there is no parent or it is the menu
// itself, which would then vanish with the message.
engine::SceneObject& SaveMenu::MessageBox() const {
    engine::SceneObject& text = messageText->Owner();
    return text.Parent() && text.Parent() != &Owner() ? *text.Parent() : text;
}

// Takes a label key, not the text itself. A new message restarts the 1.5 seconds that OnUpdate
// counts down.
void SaveMenu::Message(const std::string& key) {
    if (!messageText)
        return;
    messageText->text = Localization::Label(GetServices(), key);
    MessageBox().SetActive(true);
    messageTime_ = 1.5f;
}

void SaveMenu::OnUpdate() {
    // Counted before the canvas test below, so a message still goes away while the canvas is
    // disabled.
    if (messageTime_ > 0) {
        messageTime_ -= GetServices().DeltaTime();
        if (messageTime_ <= 0 && messageText)
            MessageBox().SetActive(false);
    }
    auto* canvas = GetComponent<engine::Canvas>();
    if (canvas && !canvas->enabled)
        return;
    auto& input = GetServices().GetInput();
    // The branches below exclude each other, so at most one of them acts per frame. With the
    // history closed, the wheel turned up steps the story back and Up opens the history; with it
    // open, both scroll to older entries.
    bool historyOpen = historyPanel && historyPanel->ActiveSelf();
    // Up that moved the selection (between the answers of a choice) was the choice's.
    bool up = input.GetKeyDown(engine::Key::Up) && !input.KeyTakenByControl(engine::Key::Up);
    // The wheel turned up steps the story back a line; the history has its own control.
    if (input.WheelDelta() > 0 && !historyOpen)
        Flowchart::StepBack(GetServices(), 1);
    else if (up || input.WheelDelta() > 0)
        historyOpen ? HistoryOlder() : ToggleHistory();
    else if (historyOpen && (input.GetKeyDown(engine::Key::Down) || input.WheelDelta() < 0))
        HistoryNewer();
    else if (input.GetKeyDown(engine::Key::Escape) && historyOpen)
        ToggleHistory();
}

}  // namespace toolkit
