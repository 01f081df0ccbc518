/*
 * Runs the menu scene: OnLoad hands the stored hairstyle to the character, OnStart applies the
 * graphics level, builds the chapter buttons and makes the seasonal check, and the registered
 * methods answer events by name. Name, hair colour, hairstyle and graphics level pass through the
 * settings, so a later step reads what an earlier one stored, as History does with the name from
 * GetName. The story object and the season controller are shared with other scenes: the save menu
 * is disabled here and enabled again by the methods that start a story.
 */
#include "game/menu/MenuManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/HtmlColor.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/CharacterCosmetic.h"
#include "game/menu/Cosmetics.h"
#include "game/menu/SeasonController.h"
#include "game/menu/StoredHairstyle.h"
#include "game/menu/StoryManager.h"
#include "game/services/AdsManager.h"
#include "game/start/LanguageManager.h"
#include "game/start/TextoUI.h"
#include "game/start/UISystemSelector.h"
#include "game/story/ChapterScriptables.h"

namespace {

using Velbrin::Game::utils::StoryManager;

// MenuManager has a field of type LocalDateTime, so that type's own fields are described first.
// Constants of one source file are initialised in the order they are written, which puts this
// before the registration below; the bool only gives the lambda a reason to run then.
const bool dateFieldsRegistered = [] {
    engine::Reflect<engine::LocalDateTime>("LocalDateTime")
        .Field("year", &engine::LocalDateTime::year)
        .Field("month", &engine::LocalDateTime::month)
        .Field("day", &engine::LocalDateTime::day)
        .Field("hour", &engine::LocalDateTime::hour)
        .Field("minute", &engine::LocalDateTime::minute);
    return true;
}();

const auto registered = engine::Reflect<MenuManager>("MenuManager")
                            .Field("isGoogleGame", &MenuManager::isGoogleGame)
                            .Field("Panel1", &MenuManager::Panel1)
                            .Field("Panel2", &MenuManager::Panel2)
                            .Field("PanelDescription", &MenuManager::PanelDescription)
                            .Field("PanelChapters", &MenuManager::PanelChapters)
                            .Field("InputName", &MenuManager::InputName)
                            .Field("VersionText", &MenuManager::VersionText)
                            .Field("TextName", &MenuManager::TextName)
                            .Field("Sempai", &MenuManager::Sempai)
                            .Field("screenManager", &MenuManager::screenManager)
                            .Field("colorPicker", &MenuManager::colorPicker)
                            .Field("AdsManager", &MenuManager::AdsManager)
                            .Field("sliderGraficos", &MenuManager::sliderGraficos)
                            .Field("qualityLabel", &MenuManager::qualityLabel)
                            .Field("ButtonLogros", &MenuManager::ButtonLogros)
                            .Field("CharacterCosmetic", &MenuManager::CharacterCosmetic)
                            .Field("ChapterScriptables", &MenuManager::ChapterScriptables)
                            .Field("ButtonChapter", &MenuManager::ButtonChapter)
                            .Field("placesChapters", &MenuManager::placesChapters)
                            .Field("comingSoon", &MenuManager::comingSoon)
                            .Field("privacyPolicyUrl", &MenuManager::privacyPolicyUrl)
                            .Field("currentDate", &MenuManager::currentDate)
                            .Field("event_season", &MenuManager::event_season)
                            .Method("StarGame", &MenuManager::StarGame)
                            .Method("GetName", &MenuManager::GetName)
                            .Method("History", &MenuManager::History)
                            .Method("ReEditPlayer", &MenuManager::ReEditPlayer)
                            .Method("StartHistory", &MenuManager::StartHistory)
                            .Method("StartHistoryName", &MenuManager::StartHistoryName)
                            .Method("StartHistorySpecial", &MenuManager::StartHistorySpecial)
                            .Method("OpenScene", &MenuManager::OpenScene)
                            .Method("SeeChapters", &MenuManager::SeeChapters)
                            .Method("ConfigureName", &MenuManager::ConfigureName)
                            .Method("SenpainAnimations", &MenuManager::SenpainAnimations)
                            .Method("MoveHair", &MenuManager::MoveHair)
                            .Method("OpenPrivacyPolice", &MenuManager::OpenPrivacyPolice)
                            .Method("CloseGame", &MenuManager::CloseGame)
                            .Method("ChangeShadowQuality", &MenuManager::ChangeShadowQuality)
                            .Method("CheckEventsDates", &MenuManager::CheckEventsDates);

struct QualityRow {
    engine::LightShadows shadows;
    /// Empty where the level leaves the light's resolution and the shadow distance alone.
    std::optional<engine::LightShadowResolution> resolution;
    std::optional<float> shadowDistance;
};

// The row number is the graphics level. Level 4, for example, gives hard shadows at low resolution
// up to a distance of 30.
constexpr QualityRow kQualityRows[engine::RenderSettings::kQualityLevels] = {
    {engine::LightShadows::None, std::nullopt, std::nullopt},
    {engine::LightShadows::None, std::nullopt, std::nullopt},
    {engine::LightShadows::Hard, engine::LightShadowResolution::Low, 10.0f},
    {engine::LightShadows::Hard, engine::LightShadowResolution::Low, 30.0f},
    {engine::LightShadows::Hard, engine::LightShadowResolution::Low, 30.0f},
    {engine::LightShadows::Soft, engine::LightShadowResolution::High, 30.0f},
};

// The fraction dropped towards zero; what is no number at all counts as a level outside the presets.
int LevelOf(float quality) {
    if (!std::isfinite(quality))
        return -1;
    // The clamp comes before the cast because converting a float beyond the range of int is
    // undefined, and a billion either way still fits. 2.9 becomes 2, -0.7 becomes 0, and 1e20
    // becomes 1000000000, which lies outside the presets.
    return static_cast<int>(std::clamp(std::trunc(quality), -1e9f, 1e9f));
}

}  // namespace

void MenuManager::OnLoad() {
    int style = StoredHairstyle::Stored(GetServices().GetSettings());
    engine::SceneObject* objects = GetServices().GetScenes().Find("Objects");
    auto* collection = objects ? objects->GetComponent<Cosmetics>() : nullptr;
    // Hairstyles count from 1, with 0 for the own hair, so a style equal to the size is still
    // valid: with 5 hairstyles, 5 is taken and 6 leaves CosmeticID as it was.
    if (CharacterCosmetic && collection && style <= collection->GetArraySize("Hairs"))
        CharacterCosmetic->CosmeticID = style;
}

void MenuManager::OnStart() {
    // A build for another store is no Google game, whatever the scene says.
    if (GetServices().GetDevice().Store() != "google")
        isGoogleGame = false;
    VersionText->GetComponent<engine::Text>()->text = engine::Device::AppVersion();
    // A story object has to be loaded by now, as instanceRef is empty until then.
    StoryManager::instanceRef->MenuEnable(false);

    engine::Settings& settings = GetServices().GetSettings();
    auto* slider = sliderGraficos->GetComponent<engine::Slider>();
    slider->onValueChanged.AddListener(SliderHandler());
    // The menu starts with a level from 0 to 2: a stored 5 comes down to 2, and 2 is also the
    // choice when nothing is stored. The call stores the level it applies, so the next line reads
    // that level back and the slider agrees with it. The default of 0 there counts only when no
    // light was found and nothing had been stored.
    ChangeShadowQuality(static_cast<float>(std::clamp(settings.GetInt(kShadowsKey, 2), 0, 2)));
    slider->SetValue(static_cast<float>(settings.GetInt(kShadowsKey, 0)));

    if (isGoogleGame)
        AdsManager->RequestInterstitial();
    else
        ButtonLogros->SetActive(false);

    BuildChapterButtons();
    CheckEventsDates();
}

void MenuManager::OnDestroy() {
    if (sliderGraficos)
        if (auto* slider = sliderGraficos->GetComponent<engine::Slider>())
            slider->onValueChanged.RemoveListener(SliderHandler());
}

// Built in one place so that OnStart and OnDestroy pass the same method and object, which ties the
// listener being removed to the one that was added.
engine::SceneEvent<float>::Handler MenuManager::SliderHandler() {
    return engine::SceneEvent<float>::Handler::Bind<&MenuManager::ChangeShadowQuality>(this);
}

void MenuManager::BuildChapterButtons() {
    // The asset loader has said why the catalogue did not load.
    if (!ChapterScriptables)
        return;
    engine::EventSystem& ui = GetServices().GetUI();
    // Each new button's selector takes the selection as it loads; building the list moves no focus.
    engine::Ref<engine::SceneObject> selected = ui.CurrentSelected();
    engine::Ref<engine::SceneObject> first = ui.firstSelected;
    engine::Ref<MenuManager> self = this;
    const std::vector<ChapterData>& chapters = ChapterScriptables->Chapter;
    bool notYetOffered = false;
    for (size_t i = 0; i < chapters.size(); ++i) {
        if (!chapters[i].isAvailable) {
            notYetOffered = true;
            continue;
        }
        engine::SceneObject* copy = GetServices().GetScenes().Instantiate(*ButtonChapter);
        copy->name = "Btn-" + chapters[i].chapterName;
        // The closure holds a Ref instead of a bare this, so a click after the menu is gone does
        // nothing. The index is the position in the catalogue, not among the buttons: if entry 1
        // is unavailable, the second button carries 2. The name is looked up at the click, so the
        // catalogue must keep its order while the buttons exist.
        copy->GetComponent<engine::Button>()->onClick.AddListener(
            engine::SceneEvent<>::Handler::Closure([self, i] {
                if (MenuManager* menu = self.Get())
                    menu->StartHistoryName(menu->ChapterScriptables->Chapter[i].chapterName);
            }));
        copy->FindChild("Text")->GetComponent<TextoUI>()->key = chapters[i].langKey;
        if (chapters[i].image) {
            engine::SceneObject* image = copy->FindChild("Image");
            image->GetComponent<engine::Image>()->sprite = chapters[i].image;
            image->SetActive(true);
        }
        copy->SetParent(placesChapters.Get());
        // Set after SetParent, so the button's scale under placesChapters is 1 whatever the move
        // to the new parent did to it.
        copy->GetTransform().localScale = {1, 1, 1};
        copy->GetComponent<UISystemSelector>()->SetEnabled(i == 0);
    }
    if (comingSoon)
        comingSoon->SetActive(notYetOffered);
    // Both are put back only after the loop, since each copy may take the selection while it
    // loads.
    ui.firstSelected = first;
    ui.SetSelectedGameObject(selected.Get());
}

void MenuManager::StarGame() {
    // A stored name marks a returning player, and History fills in the greeting before its screen
    // is shown. Otherwise the name screen comes first, and GetName stores the name.
    if (GetServices().GetSettings().HasKey(kNameKey)) {
        History();
        screenManager->ShowScreen(kGreetingScreen);
    } else {
        screenManager->ShowScreen(kNameScreen);
    }
}

void MenuManager::GetName() {
    const std::string& name = InputName->GetComponent<engine::InputField>()->text;
    // An empty name is refused before anything is stored, so an earlier name and colour stay as
    // they were.
    if (name.empty()) {
        screenManager->ShowPopup(kEmptyNamePopup);
        return;
    }
    engine::Settings& settings = GetServices().GetSettings();
    settings.SetString(kNameKey, name);
    settings.SetString("ColorHair", "#" + engine::HtmlColorRGB(colorPicker->GetColor()));
    // History reads the name from the settings, so it has to follow SetString; before it, the
    // greeting would show the previous name or none.
    History();
    screenManager->ShowScreen(kGreetingScreen);
}

void MenuManager::History() {
    TextName->GetComponent<engine::Text>()->text = LanguageManager::GetText(GetServices(), "menu_hi") + " " +
                                                   GetServices().GetSettings().GetString(kNameKey);
    Sempai->SetActive(true);
}

void MenuManager::ReEditPlayer() {
    auto* field = InputName->GetComponent<engine::InputField>();
    field->text = GetServices().GetSettings().GetString(kNameKey);
    // The text was set by code, not typed, so the field is told to redraw it.
    field->UpdateDisplay();
    Sempai->SetActive(false);
}

void MenuManager::StartHistory(int value) {
    StoryManager::instanceRef->MenuEnable(true);
    AdsManager->ShowInterstitial();
    // The controller's object outlives scene loads and would otherwise come along into the
    // chapter. With a value of 3, the scene loaded next is Capitulo3.
    DestroySeasonController();
    GetServices().GetScenes().LoadScene("Capitulo" + std::to_string(value));
}

// The chapter buttons pass their chapterName here, so that name in the catalogue must also be the
// name of the chapter's scene.
void MenuManager::StartHistoryName(const std::string& cap) {
    StoryManager::instanceRef->MenuEnable(true);
    AdsManager->ShowInterstitial();
    GetServices().GetScenes().LoadScene(cap);
    DestroySeasonController();
}

void MenuManager::StartHistorySpecial(int value) {
    StoryManager::instanceRef->MenuEnable(true);
    // For 0 the save menu is enabled but no scene is loaded; 2 would load Special2.
    if (value == 0)
        return;
    AdsManager->ShowInterstitial();
    GetServices().GetScenes().LoadScene("Special" + std::to_string(value));
}

void MenuManager::OpenScene(const std::string& name) {
    DestroySeasonController();
    GetServices().GetScenes().LoadScene(name);
}

void MenuManager::SeeChapters() {
    PanelDescription->SetActive(false);
    PanelChapters->SetActive(true);
}

void MenuManager::ConfigureName() {
    Panel1->SetActive(false);
    Panel2->SetActive(true);
}

void MenuManager::SenpainAnimations(const std::string& animations) {
    Sempai->GetComponent<engine::Animator>()->SetTrigger(animations);
}

void MenuManager::MoveHair(int mode) {
    // The step comes first because it may change CosmeticID. The number stored afterwards is the
    // one that StoredHairstyle::Stored gives back to OnLoad and to the figures in other scenes.
    CharacterCosmetic->MoveCosmetic(mode);
    GetServices().GetSettings().SetInt(StoredHairstyle::kStyleKey, CharacterCosmetic->CosmeticID);
}

void MenuManager::OpenPrivacyPolice() {
    GetServices().GetDevice().OpenURL(privacyPolicyUrl);
}

void MenuManager::CloseGame() {
    GetServices().GetDevice().Quit();
}

void MenuManager::DestroySeasonController() {
    if (SeasonController* season = SeasonController::singleton.Get())
        engine::Destroy(*season);
    // Emptied here explicitly, so singleton is clear on return however long the destruction itself
    // takes.
    SeasonController::singleton.Reset();
}

void MenuManager::ChangeShadowQuality(float newQuality) {
    int level = LevelOf(newQuality);
    engine::RenderSettings& render = GetServices().GetRender();
    // A level outside the presets touches neither the light nor the render preset and goes
    // straight on to being stored.
    if (level >= 0 && level < engine::RenderSettings::kQualityLevels) {
        const QualityRow& row = kQualityRows[level];
        engine::SceneObject* lightObject = GetServices().GetScenes().Find(kMainLight);
        engine::Light* light = lightObject ? lightObject->GetComponent<engine::Light>() : nullptr;
        // Leaving here keeps the stored level and the label as they were, so a preset that could
        // not be applied is not recorded.
        if (!light) {
            engine::Log::Info("MenuManager: the scene has no light named Directional Light");
            return;
        }
        light->shadows = row.shadows;
        // An empty value keeps what an earlier level set: going from level 5 to level 1 turns the
        // shadows off, while the high resolution and the distance of 30 remain.
        if (row.resolution)
            light->shadowResolution = *row.resolution;
        if (row.shadowDistance)
            render.shadowDistance = *row.shadowDistance;
        render.SetQualityLevel(level);
    }
    GetServices().GetSettings().SetInt(kShadowsKey, level);
    auto* label = qualityLabel->GetComponent<TextoUI>();
    // The key changes before LoadText, which then fetches the text for the new level, for example
    // ui_quality2.
    label->key = "ui_quality" + std::to_string(level);
    label->LoadText();
    // These follow SetQualityLevel, so they hold at every level whatever that call sets.
    render.vSync = false;
    render.antiAliasing = 0;
    render.sleepTimeout = engine::RenderSettings::kNeverSleep;
}

void MenuManager::CheckEventsDates() {
    currentDate = GetServices().GetDevice().Now();
    // A month outside 1 to 12 cannot be used as a date. Resetting event_season, even a forced one,
    // lets a later check start again from the clock.
    if (currentDate.month < 1 || currentDate.month > 12) {
        event_season = 0;
        return;
    }
    // Filled in only while it is 0: after a check in March it stays 3, and later checks go by 3
    // even if the date has moved on.
    if (event_season == 0)
        event_season = currentDate.month;
    if (event_season == 12)
        GetServices().GetScenes().LoadScene(kSeasonalScene, engine::LoadMode::Additive);
}
