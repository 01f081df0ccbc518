/*
 * Passes the story's lines and choices on to the dialogs of the scene. ShowLine first settles
 * which box is active and then writes to it, so StopLine and later lines without a box of their
 * own use the same one. Dialogs are looked up on every call, so no pointer to one is kept between
 * calls.
 */
#include "toolkit/DialogPresenter.h"

#include "engine/scene/SceneObject.h"
#include "toolkit/Character.h"
#include "toolkit/MenuDialog.h"
#include "toolkit/SayDialog.h"

namespace toolkit {

bool DialogPresenter::ShowLine(const Line& line, std::function<void()> done) {
    // The speaker's own box, unless the line names one.
    if (line.speaker)
        if (SayDialog* own = line.speaker->SetSayDialog(services_))
            SayDialog::SetActiveSayDialog(services_, own);
    // Comes after the speaker's own box and so wins over it; a box that does not resolve leaves
    // the earlier choice standing.
    if (line.box)
        if (SayDialog* chosen = Resolve(*line.box, services_))
            SayDialog::SetActiveSayDialog(services_, chosen);
    SayDialog* dialog = SayDialog::GetSayDialog(services_);
    // On false, done has been neither called nor kept.
    if (!dialog)
        return false;
    dialog->SetActive(true);
    dialog->SetCharacter(line.speaker);
    dialog->SetCharacterImage(line.portrait);
    dialog->Say(line.text, line.clearPrevious, line.waitForInput, line.fadeWhenDone, line.stopVoiceover,
                line.waitForVoiceOver, line.voiceOver, std::move(done));
    return true;
}

void DialogPresenter::StopLine() {
    if (SayDialog* dialog = SayDialog::GetSayDialog(services_))
        dialog->Stop();
}

bool DialogPresenter::UseBox(SceneRef<SayDialog>& box) {
    SayDialog* dialog = Resolve(box, services_);
    if (dialog)
        SayDialog::SetActiveSayDialog(services_, dialog);
    return dialog != nullptr;
}

bool DialogPresenter::BeginChoices() {
    MenuDialog* menu = MenuDialog::GetMenuDialog(services_);
    if (menu)
        menu->Clear();
    return menu != nullptr;
}

bool DialogPresenter::AddChoice(const std::string& text, std::function<void()> taken) {
    MenuDialog* menu = MenuDialog::GetMenuDialog(services_);
    return menu && menu->AddOption(text, std::move(taken));
}

size_t DialogPresenter::ChoiceRoom() const {
    MenuDialog* menu = MenuDialog::GetMenuDialog(services_);
    // One option fits on each button, and without a menu there is no room at all.
    return menu ? menu->buttons.size() : 0;
}

size_t DialogPresenter::ChoiceCount() const {
    MenuDialog* menu = MenuDialog::GetMenuDialog(services_);
    return menu ? menu->OptionCount() : 0;
}

void DialogPresenter::ShowChoices() {
    if (MenuDialog* menu = MenuDialog::GetMenuDialog(services_))
        menu->Show();
}

void DialogPresenter::WithdrawChoices() {
    MenuDialog* menu = MenuDialog::GetMenuDialog(services_);
    // Options added but not yet shown stay; BeginChoices is what clears those.
    if (menu && menu->IsShowing()) {
        menu->Clear();
        menu->Owner().SetActive(false);
    }
}

}  // namespace toolkit
