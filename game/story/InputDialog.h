#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

/// The dialog in which the player types an answer for the story: a field, a label and a submit button.
/// One dialog serves every input of a scene; it comes from the scene or from the "InputDialog" template.
class InputDialog : public engine::Behaviour {
  public:
    /// The dialog in use; empty at start and again once its object is destroyed.
    static engine::Ref<InputDialog> activeInputDialog;

    engine::Ref<engine::InputField> Input;
    /// Optional: shows the asking command's label text.
    engine::Ref<engine::Text> Label;
    /// Optional.
    engine::Ref<engine::Button> SubmitButton;
    /// Receives the submitted text.
    engine::Delegate<void(std::string)> Callback;

    /// The scene's active dialog, else a fresh inactive copy of the template; null when neither exists.
    /// Class-level: the caller hands the services of the scene it runs in.
    static InputDialog* GetInputDialog(const engine::Services& services);

    virtual void Clear();
    virtual void InitializeInputField(const std::string& label, const std::string& placeholder,
                                      engine::Delegate<void(std::string)> callback);
    /// Submits a text that is not empty.
    virtual void OnEndEdit(std::string inputValue);
    virtual void OnClickSubmit();
    /// Leaves the toolkit's active dialogue box as it is while the dialog is shown.
    virtual void HideSayDialog();

    void OnLoad() override { Clear(); }
    void OnEnable() override;
};
