/*
 * Runs a choice menu on a fixed set of buttons. A caller goes through Clear, AddOption for each
 * choice and then Show; option i sits on button i, and actions_ and texts_ stay the same length. A
 * tap and Choose both end in Pick, which records the choice, empties and hides the menu and then
 * runs the action. The session supplies the history, the skip flag and the cached copy of the
 * menu.
 */
#include "toolkit/MenuDialog.h"

#include "engine/core/Delegate.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "toolkit/StoryEvents.h"
#include "toolkit/StorySession.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<MenuDialog>("MenuDialog")
                              .Field("buttons", &MenuDialog::buttons)
                              .Method("Clear", &MenuDialog::Clear);

void SetLabel(engine::Button& button, const std::string& text) {
    if (auto* rich = button.Owner().GetComponentInChildren<engine::RichText>(true))
        rich->text = text;
    else if (auto* plain = button.Owner().GetComponentInChildren<engine::Text>(true))
        plain->text = text;
}

}  // namespace

MenuDialog* MenuDialog::GetMenuDialog(const engine::Services& services) {
    // A menu hides its object between choices, so hidden ones count.
    auto found = services.GetScenes().FindObjectsOfType<MenuDialog>(true);
    if (!found.empty())
        return found.front();
    // Holds the copy made by an earlier call, so the template is instantiated again only when that
    // reference is empty.
    engine::Ref<MenuDialog>& made = StorySession::Of(services).menuDialog;
    if (made)
        return made.Get();
    auto prefab = services.GetResources().LoadTemplate("Toolkit/MenuDialog");
    if (!prefab)
        return nullptr;
    engine::SceneObject* copy = services.GetScenes().Instantiate(*prefab);
    made = copy ? copy->GetComponentInChildren<MenuDialog>(true) : nullptr;
    if (made)
        made->Owner().SetActive(false);
    return made.Get();
}

void MenuDialog::OnLoad() {
    // The listener holds the button's index, not its option: Pick looks up whatever action stands
    // there when the tap comes.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (auto* b = buttons[i].Get())
            b->onClick.AddListener(engine::Delegate<void()>::Closure([this, i] { Pick(i); }));
}

void MenuDialog::Clear() {
    actions_.clear();
    texts_.clear();
    showing_ = false;
    for (auto& b : buttons)
        if (b)
            b->Owner().SetActive(false);
}

bool MenuDialog::AddOption(const std::string& text, std::function<void()> action) {
    // The next free button is the one at index actions_.size(). An empty reference there also
    // refuses the option, even if later buttons exist.
    if (actions_.size() >= buttons.size() || !buttons[actions_.size()])
        return false;
    SetLabel(*buttons[actions_.size()], text);
    actions_.push_back(std::move(action));
    texts_.push_back(text);
    return true;
}

void MenuDialog::Show() {
    Owner().SetActive(true);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->Owner().SetActive(i < actions_.size());
    showing_ = true;
    // A choice is the player's: skipping stops here.
    StorySession::Of(GetServices()).skipping = false;
    Select(0);
    StoryEvents::MenuShown().Raise(texts_);
}

void MenuDialog::Select(size_t index) {
    if (index < actions_.size() && buttons[index])
        GetServices().GetUI().SetSelectedGameObject(&buttons[index]->Owner());
}

bool MenuDialog::Choose(size_t index) {
    if (!showing_ || index >= actions_.size())
        return false;
    Pick(index);
    return true;
}

void MenuDialog::Pick(size_t index) {
    if (!showing_ || index >= actions_.size())
        return;
    // Moved out first, since Clear destroys actions_; the text is used before Clear for the same
    // reason. The action runs last, on an emptied and hidden menu, so it can add options and show
    // the menu again without having them wiped.
    auto action = std::move(actions_[index]);
    StorySession::Of(GetServices()).History().AddChoice(texts_[index]);
    StoryEvents::ChoiceTaken().Raise(texts_[index]);
    Clear();
    Owner().SetActive(false);
    action();
}

}  // namespace toolkit
