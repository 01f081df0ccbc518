#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "toolkit/Command.h"
#include "toolkit/CommandArgs.h"

namespace engine {
class SceneObject;
}

namespace toolkit {

class SayDialog;

/// Waits seconds of game time (at once while skipping everything).
class Wait : public Command {
  public:
    float duration = 1;

    void OnEnter() override;
    void OnStopExecuting() override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {253, 253, 150, 255}; }

  private:
    engine::Routine Run();
    engine::RoutineHandle routine_;
};

/// Loads a scene by name; it replaces the current one at the end of the frame.
class LoadScene : public Command {
  public:
    std::string sceneName;

    void OnEnter() override;
    void Successors(Step& step) const override;
    std::string GetSummary() const override { return sceneName; }
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

/// Activates or deactivates a scene object by its path.
class SetActive : public Command {
  public:
    std::string targetObject;
    bool activeState = true;

    void OnEnter() override;
    void Successors(Step& step) const override;
    std::string GetSummary() const override;
    Color32 GetButtonColor() const override { return {235, 191, 217, 255}; }
};

/// Sets a trigger on the animator of a scene object.
class SetAnimTrigger : public Command {
  public:
    std::string targetObject;
    std::string parameterName;

    void OnEnter() override;
    std::string GetSummary() const override { return targetObject + " " + parameterName; }
    Color32 GetButtonColor() const override { return {170, 204, 169, 255}; }
};

/// Makes a dialogue box of the scene the active one.
class SetSayDialog : public Command {
  public:
    SceneRef<SayDialog> sayDialog;

    void OnEnter() override;
    std::string GetSummary() const override { return sayDialog.path; }
    Color32 GetButtonColor() const override { return {184, 210, 235, 255}; }
};

/// The scene object at a path ("Canvas/Panel") in the loaded scenes, or an active object of that name.
engine::SceneObject* FindSceneObject(const engine::Services& services, std::string_view path);

}  // namespace toolkit
