/*
 * Lets a story wait, load scenes, switch objects, fire animator triggers and choose the dialogue
 * box. Wait is the one command here that may go on later, from a routine; the others finish their
 * work in OnEnter and continue at once. When a scene, object, animator or box is not found, the
 * command ends in Fail with the name in the message and does not continue. SetActive and
 * SetAnimTrigger share FindSceneObject, so a path means the same to both.
 */
#include "toolkit/commands/SceneCommands.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "toolkit/CommandRegistry.h"
#include "toolkit/Flowchart.h"
#include "toolkit/StorySession.h"
#include "toolkit/Successors.h"

namespace toolkit {

namespace {

const auto waitType =
    RegisterCommand<Wait>(
        {.name = "Wait", .category = "Flow", .help = "Waits seconds of game time.", .keyword = "wait"})
        .Positional("duration", &Wait::duration)
        .Required();
const auto loadType =
    RegisterCommand<LoadScene>(
        {.name = "Load Scene", .category = "Flow", .help = "Loads a scene by name.", .keyword = "load"})
        .Positional("sceneName", &LoadScene::sceneName)
        .Required();
const auto activeType = RegisterCommand<SetActive>({.name = "Set Active",
                                                    .category = "Scripting",
                                                    .help = "Activates or deactivates a scene object.",
                                                    .keyword = "active"})
                            .Positional("targetObject", &SetActive::targetObject)
                            .Required()
                            .Positional("activeState", &SetActive::activeState)
                            .Required();
const auto triggerType = RegisterCommand<SetAnimTrigger>({.name = "Set Anim Trigger",
                                                          .category = "Animation",
                                                          .help = "Sets a trigger on an object's animator.",
                                                          .keyword = "trigger"})
                             .Positional("targetObject", &SetAnimTrigger::targetObject)
                             .Required()
                             .Positional("parameterName", &SetAnimTrigger::parameterName)
                             .Required();
const auto dialogType = RegisterCommand<SetSayDialog>({.name = "Set Say Dialog",
                                                       .category = "Narrative",
                                                       .help = "Makes a dialogue box the active one.",
                                                       .keyword = "dialog"})
                            .Positional("sayDialog", &SetSayDialog::sayDialog)
                            .Required();

}  // namespace

// Searches the loaded scenes in order, then the kept scene, and last asks the scene manager. The
// first hit wins, so an object in a loaded scene hides one with the same path in the kept scene.
// The result can be null, which callers must check.
engine::SceneObject* FindSceneObject(const engine::Services& services, std::string_view path) {
    auto& scenes = services.GetScenes();
    for (engine::Scene* s : scenes.LoadedScenes())
        if (auto* o = s->FindPath(path))
            return o;
    if (auto* o = scenes.KeptScene().FindPath(path))
        return o;
    return scenes.Find(path);
}

void Wait::OnEnter() {
    // A duration of zero or less starts no routine. The skip mode is read only here, on entry; Run
    // does not look at it again.
    if (duration <= 0 ||
        StorySession::Of(GetFlowchart().GetServices()).Preferences().Skip() == SkipMode::All) {
        Continue();
        return;
    }
    // The handle is kept so that OnStopExecuting can end the wait early.
    routine_ = GetFlowchart().StartRoutine(Run());
}

engine::Routine Wait::Run() {
    co_await engine::WaitForSeconds(duration);
    // Cleared before Continue, not after: going on may lead back to this same command, and a late
    // clear could then wipe the handle of the new wait. It also keeps OnStopExecuting from
    // stopping a routine whose wait is already over.
    routine_ = {};
    Continue();
}

void Wait::OnStopExecuting() {
    // The member is emptied as the handle is passed on, so a second call finds nothing to stop.
    if (routine_)
        GetFlowchart().StopRoutine(std::exchange(routine_, {}));
}

std::string Wait::GetSummary() const {
    char buf[32];
    // The %g format drops trailing zeros: 1.5 reads "1.5 seconds" and 2.0 reads "2 seconds".
    std::snprintf(buf, sizeof buf, "%g seconds", duration);
    return buf;
}

void LoadScene::OnEnter() {
    auto& scenes = GetFlowchart().GetServices().GetScenes();
    // A negative index marks a name that is not in the build list. Testing it first lets the
    // failure point at this command, before any load is asked for.
    if (scenes.BuildIndexOf(sceneName) < 0) {
        GetFlowchart().Fail(*this, "no scene \"" + sceneName + "\" in the build list");
        return;
    }
    scenes.LoadScene(sceneName);
    Continue();
}

void LoadScene::Successors(Step& step) const {
    // Replaces the usual step to the next command: the way on is reported as leaving for another
    // scene.
    step.next.push_back({.kind = Successor::Kind::Leave});
}

void SetActive::Successors(Step& step) const {
    // Keeps the ordinary way on and adds which object is switched and to what state, using the
    // path as written without looking it up.
    Command::Successors(step);
    step.object = targetObject;
    step.active = activeState;
}

void SetActive::OnEnter() {
    engine::SceneObject* o = FindSceneObject(GetFlowchart().GetServices(), targetObject);
    if (!o) {
        GetFlowchart().Fail(*this, "no object \"" + targetObject + "\"");
        return;
    }
    // Applied before Continue, so the commands that follow already meet the new state.
    o->SetActive(activeState);
    Continue();
}

std::string SetActive::GetSummary() const {
    return targetObject + (activeState ? " on" : " off");
}

void SetAnimTrigger::OnEnter() {
    engine::SceneObject* o = FindSceneObject(GetFlowchart().GetServices(), targetObject);
    // A missing object and an object without an animator both end up as null here and share one
    // failure message.
    auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        GetFlowchart().Fail(*this, "no animator on \"" + targetObject + "\"");
        return;
    }
    animator->SetTrigger(parameterName);
    Continue();
}

void SetSayDialog::OnEnter() {
    // UseBox reports whether the box could be used; on false the story stops here instead of
    // writing on in another box.
    if (!StorySession::Of(GetFlowchart().GetServices()).Presenter().UseBox(sayDialog)) {
        GetFlowchart().Fail(*this, "no dialogue box at \"" + sayDialog.path + "\"");
        return;
    }
    Continue();
}

}  // namespace toolkit
