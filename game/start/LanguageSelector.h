#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/device/SystemLanguage.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/start/ButtonLangSelector.h"
#include "game/start/TextoUI.h"

namespace Velbrin::Lang::Utils {

/// The language screen: chooses the device language when loaded, builds one button per offered language and
/// continues to the next scene.
class LanguageSelector : public engine::Behaviour {
  public:
    std::vector<ButtonLangSelector> ButtonLangSelectors;
    /// A button control with a child "Text" that holds a plain text display.
    std::shared_ptr<engine::Template> ButtonTemplate;
    engine::Ref<engine::SceneObject> PanelContainer;
    std::vector<engine::Ref<TextoUI>> TextToUpdate;
    std::string SceneLoad = "Menu";

    engine::SystemLanguage systemLanguage = engine::SystemLanguage::English;
    std::vector<engine::Ref<engine::Button>> ButtonCollection;

    engine::SystemLanguage GetSystemLang() const;
    void ChooseLang(const std::string& lang);
    void Continue();

    void OnLoad() override;
    void OnStart() override;

  private:
    void BuildButton(size_t i);
};

}  // namespace Velbrin::Lang::Utils
