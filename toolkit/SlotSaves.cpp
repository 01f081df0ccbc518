/*
 * Ties story events, scene loads and the device's leaving event to a store of named saves. A save
 * gathers the scene's name, the time, the first words of the dialogue box and the menu's snapshot,
 * and goes into the settings with the picture last taken. A load of the active scene applies its
 * state at once. For another scene the save waits in pending_ while the scene loads, and OnUpdate
 * applies it a few frames later. While pending_ is set InChapter is false, so nothing is saved
 * from a chapter that is still being loaded.
 */
#include "toolkit/SlotSaves.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/platform/Backend.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/Base64.h"
#include "toolkit/Flowchart.h"
#include "toolkit/SaveMenu.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StoryEvents.h"
#include "toolkit/StorySession.h"
#include "toolkit/TextReveal.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<SlotSaves>("SlotSaves")
                              .Field("pictureWidth", &SlotSaves::pictureWidth)
                              .Method("QuickSave", &SlotSaves::QuickSave)
                              .Method("QuickLoad", &SlotSaves::QuickLoad)
                              .Method("AutoSave", &SlotSaves::AutoSave)
                              .Method("Continue", &SlotSaves::Continue)
                              .Method("SaveTo", &SlotSaves::SaveTo)
                              .Method("LoadFrom", &SlotSaves::LoadFrom);

std::string TimeText(const engine::LocalDateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return buf;
}

// Empty when no scene is active.
std::string ActiveSceneName(const engine::Services& services) {
    engine::Scene* s = services.GetScenes().ActiveScene();
    return s ? s->Name() : std::string();
}

// Frames a loaded chapter runs before a save is put on it, so that its flowcharts have started.
constexpr int kFramesBeforeApply = 2;

}  // namespace

SlotSaves* SlotSaves::Find(const engine::Services& services) {
    SaveMenu* menu = SaveMenu::Find(services);
    return menu ? menu->GetComponent<SlotSaves>() : nullptr;
}

void SlotSaves::OnLoad() {
    line_ = decltype(line_)::Closure([this](const std::string&, const std::string&) { OnStoryShown(); });
    // OnStoryShown comes first because it also clears chapterStarting_: a line after this menu
    // then does not count as the chapter's start.
    menu_ = decltype(menu_)::Closure([this](const std::vector<std::string>&) {
        OnStoryShown();
        AutoSave();
    });
    loaded_ = decltype(loaded_)::Closure([this](engine::Scene& scene) { OnSceneLoaded(scene); });
    leaving_ = decltype(leaving_)::Closure([this] { AutoSave(); });
    StoryEvents::LineWritten().Add(line_);
    StoryEvents::MenuShown().Add(menu_);
    GetServices().GetScenes().sceneLoaded.Add(loaded_);
    GetServices().GetDevice().leaving.Add(leaving_);
}

// The delegates are members so that the ones added in OnLoad can be taken out here. The story
// events are static and need no services, which may already be gone.
void SlotSaves::OnDestroy() {
    StoryEvents::LineWritten().Remove(line_);
    StoryEvents::MenuShown().Remove(menu_);
    if (const engine::Services* services = FindServices()) {
        services->GetScenes().sceneLoaded.Remove(loaded_);
        services->GetDevice().leaving.Remove(leaving_);
    }
}

SaveMenu* SlotSaves::Menu() const {
    return GetComponent<SaveMenu>();
}

bool SlotSaves::InChapter() const {
    return !pending_ && GetServices().GetScenes().FindObjectOfType<Flowchart>() != nullptr;
}

// Only the scene the pending save names starts the countdown. Any other scene is a chapter start,
// saved at its first line or menu.
void SlotSaves::OnSceneLoaded(engine::Scene& scene) {
    chapterStarting_ = false;
    if (pending_ && pending_->scene == scene.Name())
        pendingFrames_ = kFramesBeforeApply;
    else
        chapterStarting_ = true;
}

void SlotSaves::OnStoryShown() {
    // The exchange stands first so that the flag is used up even outside a chapter; later lines
    // then do not save.
    if (!std::exchange(chapterStarting_, false) || !InChapter())
        return;
    AutoSave();
}

void SlotSaves::OnUpdate() {
    // Zero means the scene has not loaded yet. From 2, the first update leaves 1 and returns, the
    // second reaches 0 and applies the save.
    if (!pending_ || pendingFrames_ <= 0 || --pendingFrames_ > 0)
        return;
    // Taken out before Apply, so that InChapter no longer sees a load under way.
    SaveSlot save = std::move(*pending_);
    pending_.reset();
    if (ActiveSceneName(GetServices()) == save.scene && Menu())
        Menu()->Apply(save.state, "The save " + save.name);
}

void SlotSaves::TakePicture() {
    std::vector<unsigned char> png;
    std::string why;
    // A failed picture leaves an empty one, so that an older screen is not kept with the next
    // save.
    picture_ = GetServices().GetBackend().Thumbnail(pictureWidth, png, why) ? Base64(png) : std::string();
}

bool SlotSaves::SaveTo(const std::string& name) {
    SaveMenu* menu = Menu();
    if (!menu || !InChapter())
        return false;
    SaveSlot slot{.name = name, .scene = ActiveSceneName(GetServices())};
    slot.time = TimeText(GetServices().GetDevice().Now());
    if (SayDialog* dialog = StorySession::Of(GetServices()).sayDialog.Get()) {
        std::string plain;
        PlainText(dialog->FullText(), plain);
        slot.words = SaveSlots::FirstWords(plain);
    }
    slot.state = menu->Snapshot();
    SaveSlots(GetServices().GetSettings()).Put(std::move(slot), picture_);
    return true;
}

bool SlotSaves::LoadFrom(const std::string& name) {
    return LoadSave(SaveSlots(GetServices().GetSettings()).Get(name));
}

bool SlotSaves::LoadSave(const SaveSlot& save) {
    SaveMenu* menu = Menu();
    if (!menu)
        return false;
    if (save.status != SaveSlot::Status::Ready) {
        if (save.status == SaveSlot::Status::Damaged)
            engine::Log::Info("The save " + save.name + " is damaged and is not loaded");
        menu->Message(save.status == SaveSlot::Status::Damaged ? "save_damaged" : "no_save");
        return false;
    }
    if (save.scene == ActiveSceneName(GetServices())) {
        bool loaded = menu->Apply(save.state, "The save " + save.name);
        if (loaded)
            menu->Message("loaded");
        return loaded;
    }
    // Set before LoadScene, since OnSceneLoaded looks for it. True then means only that the load
    // was asked for, not that the state is applied.
    pending_ = save;
    pendingFrames_ = 0;
    GetServices().GetScenes().LoadScene(save.scene);
    return true;
}

void SlotSaves::QuickSave() {
    TakePicture();
    if (SaveTo(SaveSlots::kQuick) && Menu())
        Menu()->Message("quick_saved");
}

void SlotSaves::QuickLoad() {
    LoadFrom(SaveSlots::kQuick);
}

void SlotSaves::AutoSave() {
    TakePicture();
    SaveTo(SaveSlots::kAuto);
}

bool SlotSaves::Continue() {
    std::optional<SaveSlot> newest = SaveSlots(GetServices().GetSettings()).Newest();
    return newest && LoadSave(*newest);
}

}  // namespace toolkit
