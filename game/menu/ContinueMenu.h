#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class AdsManager;

/// The panel at the end of a chapter: a store rating, or back to the menu after an advertisement.
class ContinueMenu : public engine::Behaviour {
  public:
    engine::Ref<::AdsManager> AdsManager;
    /// The game's page in the app store.
    std::string storePageUrl = "https://play.google.com/store/apps/details?id=com.velbrin.story";

    void OnStart() override;
    void RateUs();
    void BackMenu();
};
