/*
 * Keeps one manager for the run and feeds the story history from story events. The first instance
 * to load claims the shared reference, makes its object persistent and subscribes; later ones
 * destroy their own object. On destruction it unsubscribes and stores the read lines.
 */
#include "toolkit/ToolkitManager.h"

#include "engine/core/Delegate.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/MusicManager.h"
#include "toolkit/ReadLines.h"
#include "toolkit/StoryEvents.h"
#include "toolkit/StoryHistory.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<ToolkitManager>("ToolkitManager").Order(-50);

// A function-local static is built on first use, so it does not depend on the order of static
// initialisation.
engine::Ref<ToolkitManager>& Current() {
    static engine::Ref<ToolkitManager> current;
    return current;
}

}  // namespace

ToolkitManager* ToolkitManager::Find() {
    return Current().Get();
}

ToolkitManager& ToolkitManager::Instance(const engine::Services& services) {
    if (ToolkitManager* m = Find())
        return *m;
    auto& scenes = services.GetScenes();
    engine::SceneObject& object = scenes.CreateObject(kObjectName);
    // Added before the manager, so that OnLoad finds a MusicManager and does not add a second one.
    object.AddComponent<MusicManager>();
    return *object.AddComponent<ToolkitManager>();
}

void ToolkitManager::OnLoad() {
    if (Current() && Current().Get() != this) {
        // The first manager of the run stays the only one.
        engine::Destroy(Owner());
        // Leaves before listening_ is set, so the duplicate's OnDestroy neither unsubscribes nor
        // stores the read lines.
        return;
    }
    Current() = this;
    // Only an object without a parent is kept alive by itself.
    if (!Owner().Parent())
        GetServices().GetScenes().KeepAlive(Owner());
    if (!GetComponent<MusicManager>())
        Owner().AddComponent<MusicManager>();
    StoryEvents::LineWritten().Add(
        engine::Delegate<void(const std::string&, const std::string&)>::Bind<&ToolkitManager::OnLine>(this));
    StoryEvents::ChoiceTaken().Add(
        engine::Delegate<void(const std::string&)>::Bind<&ToolkitManager::OnChoice>(this));
    listening_ = true;
}

void ToolkitManager::OnLine(const std::string& name, const std::string& text) {
    StoryHistory::Get().AddLine(name, text);
}

void ToolkitManager::OnChoice(const std::string& text) {
    StoryHistory::Get().AddChoice(text);
}

void ToolkitManager::OnDestroy() {
    // The delegates are built again from the same method and this, so that they match the ones
    // added in OnLoad. Left in place, they would call into a destroyed component.
    if (listening_) {
        StoryEvents::LineWritten().Remove(
            engine::Delegate<void(const std::string&, const std::string&)>::Bind<&ToolkitManager::OnLine>(
                this));
        StoryEvents::ChoiceTaken().Remove(
            engine::Delegate<void(const std::string&)>::Bind<&ToolkitManager::OnChoice>(this));
    }
    if (Current().Get() == this)
        if (const engine::Services* services = FindServices())
            ReadLines::Get(services->GetSettings()).Store();
}

}  // namespace toolkit
