#include "game/story/InputDialog.h"

#include <memory>
#include <utility>

#include "engine/scene/Reflection.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "toolkit/SayDialog.h"
#include "toolkit/StoryEvents.h"
#include "toolkit/StorySession.h"

engine::Ref<InputDialog> InputDialog::activeInputDialog;

namespace {

const auto registered = engine::Reflect<InputDialog>("InputDialog")
                            .Field("Input", &InputDialog::Input)
                            .Field("Label", &InputDialog::Label)
                            .Field("SubmitButton", &InputDialog::SubmitButton)
                            .Method("OnClickSubmit", &InputDialog::OnClickSubmit)
                            .Method("HideSayDialog", &InputDialog::HideSayDialog);

constexpr const char* kTemplate = "InputDialog";

}  // namespace

// Tries the remembered dialog, then the scene, then the template, and remembers what it finds for
// the next call.
InputDialog* InputDialog::GetInputDialog(const engine::Services& e) {
    if (activeInputDialog)
        return activeInputDialog.Get();
    if (InputDialog* found = e.GetScenes().FindObjectOfType<InputDialog>())
        activeInputDialog = found;
    if (!activeInputDialog)
        if (std::shared_ptr<engine::Template> t = e.GetResources().LoadTemplate(kTemplate))
            if (engine::SceneObject* copy = e.GetScenes().Instantiate(*t)) {
                copy->SetActive(false);
                copy->name = kTemplate;
                // A template without this component leaves the reference empty, and the caller
                // gets null.
                activeInputDialog = copy->GetComponent<InputDialog>();
            }
    return activeInputDialog.Get();
}

// Removing the end-edit listeners keeps an earlier request from answering a later one. Callback
// stays set, so whoever abandons a request must reset it.
void InputDialog::Clear() {
    StopAllRoutines();
    if (!Input)
        return;
    Input->onEndEdit.RemoveAllListeners();
    Input->text.clear();
    Input->UpdateDisplay();
}

void InputDialog::InitializeInputField(const std::string& label, const std::string& placeholder,
                                       engine::Delegate<void(std::string)> callback) {
    Callback = std::move(callback);
    if (!Input) {
        Callback("");
        return;
    }
    GetServices().GetUI().SetSelectedGameObject(&Input->Owner());
    if (Input->placeholder)
        if (auto* hint = Input->placeholder->GetComponent<engine::Text>())
            hint->text = placeholder;
    Input->onEndEdit.AddListener(engine::Delegate<void(std::string)>::Bind<&InputDialog::OnEndEdit>(this));
    if (Label)
        Label->text = label;
    if (SubmitButton)
        SubmitButton->onClick.AddListener(engine::Delegate<void()>::Bind<&InputDialog::OnClickSubmit>(this));
    HideSayDialog();
    // The player's answer is wanted: skipping stops here.
    toolkit::StorySession::Of(GetServices()).skipping = false;
    toolkit::StoryEvents::InputOpened().Raise(label);
}

void InputDialog::OnEndEdit(std::string inputValue) {
    if (inputValue.empty())
        return;
    // Cleared before the story hears of it: the story may open the dialog again at once for its next input.
    engine::Delegate<void(std::string)> callback = Callback;
    Clear();
    // Called through the local copy, because a story that reopens the dialog during this call
    // replaces Callback.
    callback(std::move(inputValue));
}

// When the end of editing has already delivered the answer, Clear has emptied the field, so a
// press that follows passes empty text and is ignored.
void InputDialog::OnClickSubmit() {
    OnEndEdit(Input ? Input->text : std::string());
}

void InputDialog::HideSayDialog() {
    // The lookup alone: the box keeps what it shows, and a scene without one gets its default box now.
    toolkit::SayDialog::GetSayDialog(GetServices());
}

void InputDialog::OnEnable() {
    // Laid out now, so the dialog does not show for a frame at its template's size.
    GetServices().GetUI().Layout();
}
