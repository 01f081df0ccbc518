#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/NativeEvent.h"

class AdsManager;

/// The puzzle menu: shows the help on the first visit, prepares an interstitial, and on Play or Back has the
/// gallery record the shown picture before leaving.
class MenuController : public engine::Behaviour {
  public:
    /// Stored once the help has been shown on a first visit; only its presence counts.
    static constexpr const char* kHelpShownKey = "puzzle_how";
    /// The scene to which Back returns.
    static constexpr int kBackSceneIndex = 2;

    std::shared_ptr<NativeEvent<>> onImageSelected;
    /// Build index of the puzzle game scene.
    int gameSceneIndex = 1;
    engine::Ref<::AdsManager> AdsManager;
    /// 0: the main panel; 1: the help panel.
    std::vector<engine::Ref<engine::SceneObject>> panels;
    engine::Ref<engine::SceneObject> Gallery;

    void OnStart() override;

    void ShowHelp();
    void HelpHide();
    void Play();
    void Back();
};
