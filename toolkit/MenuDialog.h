#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace toolkit {

/// The buttons of a choice menu: tapped, clicked, or picked with the arrow keys and Enter.
class MenuDialog : public engine::Behaviour {
  public:
    /// Made in advance; a menu offers at most this many choices.
    std::vector<engine::Ref<engine::Button>> buttons;

    /// The active menu: the first in the scene, else a copy of the template "Toolkit/MenuDialog".
    static MenuDialog* GetMenuDialog(const engine::Services& services);

    /// Hides every button and forgets their actions.
    void Clear();
    /// False when every button is taken.
    bool AddOption(const std::string& text, std::function<void()> action);
    /// Shows the options added since Clear and selects the first.
    void Show();
    /// Takes an offered option, from 0, as a tap on it would.
    bool Choose(size_t index);
    size_t OptionCount() const { return actions_.size(); }
    bool IsShowing() const { return showing_; }

    void OnLoad() override;

  private:
    void Pick(size_t index);
    void Select(size_t index);

    std::vector<std::function<void()>> actions_;
    std::vector<std::string> texts_;
    bool showing_ = false;
};

}  // namespace toolkit
