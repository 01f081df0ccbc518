#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fwd.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class ColorPicker;
class ScreenManager;
}  // namespace engine
class AdsManager;
class CharacterCosmetic;
class ChapterScriptables;

/// The menu scene's hub: version, chapter buttons from the catalogue, the player's name and hair colour on
/// the first play and a greeting after that, the graphics level, the December scene, and the ways out.
class MenuManager : public engine::Behaviour {
  public:
    static constexpr const char* kNameKey = "PlayerName";
    static constexpr const char* kShadowsKey = "shadows";
    static constexpr const char* kNameScreen = "Panel_Name";
    static constexpr const char* kGreetingScreen = "Panel Description";
    static constexpr const char* kEmptyNamePopup = "EmptyInput";
    static constexpr const char* kMainLight = "Directional Light";
    static constexpr const char* kSeasonalScene = "ChristmasMenu";

    /// The build is for the Google store; false from the start in a build for another store.
    bool isGoogleGame = true;
    engine::Ref<engine::SceneObject> Panel1, Panel2;
    engine::Ref<engine::SceneObject> PanelDescription, PanelChapters;
    /// Carries the input field for the name.
    engine::Ref<engine::SceneObject> InputName;
    engine::Ref<engine::SceneObject> VersionText;
    /// Shows the greeting.
    engine::Ref<engine::SceneObject> TextName;
    /// The menu character, with an animation state machine.
    engine::Ref<engine::SceneObject> Sempai;
    engine::Ref<engine::ScreenManager> screenManager;
    /// The hair colour chosen with the name.
    engine::Ref<engine::ColorPicker> colorPicker;
    engine::Ref<::AdsManager> AdsManager;
    /// The graphics-level slider and the label that names the level.
    engine::Ref<engine::SceneObject> sliderGraficos, qualityLabel;
    /// The achievements button.
    engine::Ref<engine::SceneObject> ButtonLogros;
    engine::Ref<::CharacterCosmetic> CharacterCosmetic;
    std::shared_ptr<::ChapterScriptables> ChapterScriptables;
    /// One chapter button.
    std::shared_ptr<engine::Template> ButtonChapter;
    /// Holds the chapter buttons.
    engine::Ref<engine::SceneObject> placesChapters;
    /// A note that more chapters are coming, shown only while the catalogue has entries not yet offered.
    engine::Ref<engine::SceneObject> comingSoon;
    /// The privacy-policy page.
    std::string privacyPolicyUrl = "https://velbrin.example/privacy";
    /// The date and time of the last seasonal check.
    engine::LocalDateTime currentDate;
    /// The month of the seasonal check; 0 takes the current month, any other value forces that month.
    int event_season = 0;

    /// The menu character wears the stored hairstyle from her first frame.
    void OnLoad() override;
    void OnStart() override;
    void OnDestroy() override;

    void StarGame();
    void GetName();
    void History();
    void ReEditPlayer();
    void StartHistory(int value);
    void StartHistoryName(const std::string& cap);
    void StartHistorySpecial(int value);
    void OpenScene(const std::string& name);
    void SeeChapters();
    void ConfigureName();
    void SenpainAnimations(const std::string& animations);
    /// Steps the menu character's hairstyle and keeps the one she wears.
    void MoveHair(int mode);
    void OpenPrivacyPolice();
    void CloseGame();

    /// Applies and stores a graphics level: the fraction of newQuality is dropped.
    void ChangeShadowQuality(float newQuality);
    /// Adds the December scene on top in December (or in the month event_season forces).
    void CheckEventsDates();

  private:
    /// The slider's values go to ChangeShadowQuality.
    engine::SceneEvent<float>::Handler SliderHandler();
    void BuildChapterButtons();
    void DestroySeasonController();
};
