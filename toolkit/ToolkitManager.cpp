/*
 * Keeps one manager object per run, which owns the story session. Instance returns the manager
 * that Find sees or builds the object, and OnLoad then creates the session, or destroys the object
 * when another manager already has one.
 */
#include "toolkit/ToolkitManager.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/DialogPresenter.h"
#include "toolkit/MusicManager.h"
#include "toolkit/StorySession.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<ToolkitManager>("ToolkitManager").Order(-50);

}  // namespace

ToolkitManager::ToolkitManager() = default;
ToolkitManager::~ToolkitManager() = default;

ToolkitManager* ToolkitManager::Find(const engine::Services& services) {
    // A manager counts only once it has its session, so one that is still in OnLoad does not find
    // itself.
    for (auto& root : services.GetScenes().KeptScene().Roots())
        if (root->name == kObjectName)
            if (auto* manager = root->GetComponent<ToolkitManager>(); manager && manager->session_)
                return manager;
    return nullptr;
}

ToolkitManager& ToolkitManager::Instance(const engine::Services& services) {
    if (ToolkitManager* m = Find(services))
        return *m;
    auto& scenes = services.GetScenes();
    engine::SceneObject& object = scenes.CreateObject(kObjectName);
    // Added before the manager, so that OnLoad finds it and adds no second one.
    object.AddComponent<MusicManager>();
    return *object.AddComponent<ToolkitManager>();
}

void ToolkitManager::OnLoad() {
    if (Find(GetServices())) {
        // The first manager of the run stays the only one.
        engine::Destroy(Owner());
        return;
    }
    if (!Owner().Parent())
        GetServices().GetScenes().KeepAlive(Owner());
    session_ = std::make_unique<StorySession>(GetServices().GetSettings());
    session_->presenter = std::make_unique<DialogPresenter>(GetServices());
    if (!GetComponent<MusicManager>())
        Owner().AddComponent<MusicManager>();
}

void ToolkitManager::OnDestroy() {
    // A duplicate turned away in OnLoad never got a session and has nothing to store.
    if (session_)
        session_->Read().Store();
}

}  // namespace toolkit
