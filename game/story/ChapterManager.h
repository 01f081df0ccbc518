#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class AdsManager;
/// The field below takes the class's name, so the class is named here under another.
using AdsController = AdsManager;

namespace engine {
class Text;
}

/// The controller of a chapter scene: prepares the scene when it opens and offers the operations that the
/// chapter's flowcharts and buttons call by name.
class ChapterManager : public engine::Behaviour {
  public:
    /// Required.
    engine::Ref<AdsController> AdsManager;
    /// Free for the scene data.
    bool isTalking = false;
    /// The player's name when the scene loaded.
    std::string username;
    /// The story language code when the scene loaded.
    std::string languaje;
    /// Where the toolkit keeps this chapter's saved progress.
    std::string savekey = "save_datachapter1";
    /// Optional label for the player's name.
    engine::Ref<engine::Text> user;
    /// Free for the scene data.
    int32_t Level = 0;

    void OnLoad() override;
    void OnStart() override;

    /// "" for spanish, the language the story is written in; otherwise the stored language as it is.
    std::string GetLanguajeCode();
    std::string GetUserName();
    void ChangeScene(const std::string& scenename);
    /// Reports the achievement as complete; lost when the player is not signed in.
    void UnlockArchivement(const std::string& idArchivement);
    /// Shows the loaded interstitial and starts loading the next one at once.
    void ShowInsertial();
};
