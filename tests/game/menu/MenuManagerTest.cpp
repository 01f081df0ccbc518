/*
 * Drives the menu through a headless engine and checks what a player would notice: the current
 * screen, texts, focus, stored settings, render state and the active scene. Most tests build a
 * Menu, call Open, act on MenuManager or a control, and run a few frames before reading effects
 * that are not immediate, such as scene loads and popups. Where a result could also come from a
 * default, the test first sets a different value or clears the log, so that the check proves
 * something. GameState and ContinueMenu are covered at the end, the former with a tiny project of
 * its own.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/render/HtmlColor.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/ContinueMenu.h"
#include "game/menu/GameState.h"
#include "game/menu/MenuManager.h"
#include "game/services/AdsManager.h"
#include "game/start/TextoUI.h"
#include "game/start/UISystemSelector.h"

using menu_test::MenuFixture;

namespace {

// Inherits the fixture's constructors and adds shortcuts. Those that go through Get or At look in
// the first loaded scene at each call, so they work only while the menu scene is that scene.
struct Menu : MenuFixture {
    using MenuFixture::MenuFixture;
    MenuManager& M() { return Get<MenuManager>("Menu"); }
    engine::Settings& S() { return E()->GetSettings(); }
    // An empty string stands for no current screen, so a comparison fails cleanly instead of
    // dereferencing null.
    std::string Screen() {
        engine::SceneObject* current = Get<engine::ScreenManager>("Menu").CurrentScreen();
        return current ? current->name : "";
    }
    // Returns the children in their order under the container, which is the order the tests
    // compare with the catalogue. The pointers belong to the scene and must not be used after it
    // is left.
    std::vector<engine::SceneObject*> Buttons() {
        std::vector<engine::SceneObject*> out;
        engine::SceneObject& places = At("Canvas/Panel Description/PanelChapters/placesChapters");
        for (size_t i = 0; i < places.ChildCount(); ++i)
            out.push_back(places.Child(i));
        return out;
    }
};

}  // namespace

TEST(MenuManager, AFirstPlayAsksForANameRefusesAnEmptyOneAndGreetsTheNamedPlayer) {
    Menu m;
    m.Open();
    EXPECT_EQ(m.Get<engine::Text>("Canvas/Home/VersionText").text, engine::Device::AppVersion());
    m.M().StarGame();
    EXPECT_EQ(m.Screen(), "Panel_Name");

    // The input field has no text yet, so this is the refused case. It comes before the valid one
    // so that the missing keys show that nothing was stored, neither name nor colour.
    m.M().GetName();
    m.E().Frames(1);
    EXPECT_TRUE(m.Find("EmptyInput")) << "the popup is shown";
    EXPECT_FALSE(m.S().HasKey("PlayerName"));
    EXPECT_FALSE(m.S().HasKey("ColorHair"));
    EXPECT_EQ(m.Screen(), "Panel_Name");

    // The spaces around the name are deliberate. The greeting joins "Hi", one space and the
    // untrimmed name, which makes three spaces before "Ana" and one after it.
    m.Get<engine::InputField>("Canvas/Panel_Name/InputName").text = "  Ana ";
    // Full red becomes "#FF0000": two hex digits for each of red, green and blue, with the alpha
    // of 1 left out.
    m.Get<engine::ColorPicker>("Canvas/Panel_Name/Picker").SetColor({1, 0, 0, 1});
    m.M().GetName();
    EXPECT_EQ(m.S().GetString("PlayerName"), "  Ana ") << "spaces are kept";
    EXPECT_EQ(m.S().GetString("ColorHair"), "#FF0000");
    EXPECT_EQ(m.Get<engine::Text>("Canvas/Panel Description/TextName").text, "Hi   Ana ");
    EXPECT_EQ(m.Screen(), "Panel Description");
    EXPECT_TRUE(m.At("Sempai").ActiveSelf());
}

TEST(MenuManager, AReturningPlayerIsGreetedAtOnceAndEditsTheStoredName) {
    Menu m;
    // Stored before Open, so the menu finds a known player and StarGame goes straight to the
    // greeting without the name panel.
    m.S().SetString("PlayerName", "Lia");
    m.Open();
    m.M().StarGame();
    EXPECT_EQ(m.Screen(), "Panel Description");
    EXPECT_EQ(m.Get<engine::Text>("Canvas/Panel Description/TextName").text, "Hi Lia");
    EXPECT_TRUE(m.At("Sempai").ActiveSelf());

    m.M().ReEditPlayer();
    EXPECT_EQ(m.Get<engine::InputField>("Canvas/Panel_Name/InputName").text, "Lia");
    EXPECT_FALSE(m.At("Sempai").ActiveSelf());
}

// Covers multi-byte text, emoji and a name of 1000 characters, to catch trimming, truncation or
// re-encoding. A new Menu for each name keeps the previous name out of the next pass. GetName is
// called without StarGame first, so it has to work while the name panel is not the current screen.
TEST(MenuManager, AnyUnicodeNameIsStoredExactly) {
    std::string longName(1000, 'x');
    for (const std::string& name : {std::string("สมศรี"), std::string("Zoë 🌸✨"), longName}) {
        Menu m;
        m.Open();
        m.Get<engine::InputField>("Canvas/Panel_Name/InputName").text = name;
        m.M().GetName();
        EXPECT_EQ(m.S().GetString("PlayerName"), name);
        EXPECT_EQ(m.Get<engine::Text>("Canvas/Panel Description/TextName").text, "Hi " + name);
    }
}

// Follows the default catalogue from buttons to a loaded chapter. Capitulo2 is withheld, so three
// entries give two buttons, and the second button belongs to the third entry.
TEST(MenuManager, OfferedChaptersGetButtonsInCatalogueOrderAndOnlyTheFirstEntryTakesTheFocus) {
    Menu m;
    m.Open();
    auto buttons = m.Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->name, "Btn-Capitulo1");
    EXPECT_EQ(buttons[1]->name, "Btn-Capitulo3");
    EXPECT_TRUE(buttons[0]->GetComponent<UISystemSelector>()->Enabled());
    EXPECT_FALSE(buttons[1]->GetComponent<UISystemSelector>()->Enabled());
    EXPECT_EQ(buttons[0]->FindChild("Text")->GetComponent<TextoUI>()->key, "chapter_1");
    EXPECT_EQ(buttons[1]->FindChild("Text")->GetComponent<TextoUI>()->key, "chapter_3");
    EXPECT_FALSE(buttons[0]->FindChild("Image")->ActiveSelf()) << "no picture, no image";
    EXPECT_TRUE(buttons[1]->FindChild("Image")->ActiveSelf());
    EXPECT_TRUE(buttons[1]->FindChild("Image")->GetComponent<engine::Image>()->sprite);

    // Held as a Ref so it can be tested after the scene change: it reads false once the controller
    // is gone, while the Season object can still be found.
    engine::Ref<SeasonController> season = SeasonController::singleton;
    ASSERT_TRUE(season);
    // The chapter panel sits inside this screen, so the screen has to be shown before SeeChapters
    // can make the buttons visible and let the first one take the focus.
    m.Get<engine::ScreenManager>("Menu").ShowScreen("Panel Description");
    m.M().SeeChapters();
    EXPECT_FALSE(m.At("Canvas/Panel Description/PanelDescription").ActiveSelf());
    m.E().Frames(1);
    EXPECT_EQ(m->GetUI().CurrentSelected(), buttons[0]) << "the first chapter takes the focus when shown";
    buttons[1]->GetComponent<engine::Button>()->Press();
    // From here on the menu scene has been left, so the buttons vector must not be used again.
    m.E().Frames(2);
    EXPECT_EQ(m->GetScenes().ActiveScene()->Name(), "Capitulo3");
    EXPECT_FALSE(season) << "the seasonal controller goes";
    EXPECT_TRUE(m.Find("Season")) << "its object stays";
}

// The focus goes with the first catalogue entry, not with the first button made. Here that entry
// is withheld, so both remaining buttons have their selector disabled. Two entries with the same
// name are not merged: each gets a button called Btn-Capitulo3.
TEST(MenuManager, ACatalogueWithoutItsFirstEntryGivesNoButtonTheFocusAndRepeatsNamesAsTheyCome) {
    Menu m(R"([{"chapterName": "Capitulo1", "isAvailable": false}, {"chapterName": "Capitulo3"},
               {"chapterName": "Capitulo3"}])");
    m.Open();
    auto buttons = m.Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    for (engine::SceneObject* b : buttons) {
        EXPECT_EQ(b->name, "Btn-Capitulo3");
        EXPECT_FALSE(b->GetComponent<UISystemSelector>()->Enabled());
    }
}

// The button template carries a UISystemSelector just as Play does. Creating chapter buttons must
// therefore not replace Play as the first selected control, or the menu would open with the focus
// on a hidden button.
TEST(MenuManager, BuildingTheChapterButtonsLeavesTheFirstSelectedControlToTheMenu) {
    Menu m;
    m.Open();
    EXPECT_EQ(m->GetUI().firstSelected.Get(), &m.At("Canvas/Home/Play"));
    EXPECT_EQ(m->GetUI().CurrentSelected(), &m.At("Canvas/Home/Play"));
}

TEST(MenuManager, ACatalogueThatDoesNotLoadLeavesTheMenuWithoutChapterButtons) {
    // Three ways to fail: a string where the list belongs, a number where a chapter name belongs,
    // and a fragment that leaves the whole asset invalid JSON.
    for (const char* catalogue : {R"("three")", R"([{"chapterName": 5}])", "[{"}) {
        Menu m(catalogue);
        m.Open();
        EXPECT_TRUE(m.Buttons().empty()) << catalogue;
        EXPECT_EQ(m.Screen(), "Home") << catalogue;
        std::vector<std::string> log = engine::Log::Lines();
        // Exactly one line may name the asset, so the failure is neither silent nor reported
        // twice.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& line) {
                                    return line.find("Chapters.json") != std::string::npos;
                                }),
                  1)
            << catalogue;
    }
}

// The notice depends on withheld entries, not on the number of buttons: two offered chapters
// promise nothing, one offered and one withheld promise more, and an empty catalogue promises
// nothing.
TEST(MenuManager, TheChapterPanelPromisesMoreChaptersOnlyWhileTheCatalogueHoldsSomeNotYetOffered) {
    struct Case {
        const char* catalogue;
        bool promised;
    };
    for (const Case& c : {Case{R"([{"chapterName": "Capitulo1"}, {"chapterName": "Capitulo3"}])", false},
                          Case{R"([{"chapterName": "Capitulo1"},
                                   {"chapterName": "Capitulo3", "isAvailable": false}])",
                               true},
                          Case{"[]", false}}) {
        Menu m(c.catalogue);
        m.Open();
        // ActiveInHierarchy needs active parents too. Without showing the screen and the panel
        // first, the notice would read as hidden in each case.
        m.Get<engine::ScreenManager>("Menu").ShowScreen("Panel Description");
        m.M().SeeChapters();
        m.E().Frames(1);
        EXPECT_EQ(m.At("Canvas/Panel Description/PanelChapters/ComingSoon").ActiveInHierarchy(), c.promised)
            << c.catalogue;
    }
}

// A stored 5 comes back as 2, and the lower level reaches the setting itself, the slider, the
// render quality, the light and the label alike. The limit belongs to opening the menu: the later
// tests choose levels 3 to 5 afterwards and keep them.
TEST(MenuManager, TheStoredLevelIsClampedToMediumWhenTheMenuOpens) {
    Menu m;
    m.S().SetInt("shadows", 5);
    m.Open();
    EXPECT_EQ(m.S().GetInt("shadows"), 2);
    EXPECT_EQ(m.Get<engine::Slider>("Canvas/sliderGraficos").value, 2);
    EXPECT_EQ(m->GetRender().QualityLevel(), 2);
    EXPECT_EQ(m.Get<engine::Light>("Directional Light").shadows, engine::LightShadows::Hard);
    EXPECT_EQ(m.Get<engine::Text>("Canvas/qualityLabel").text, "Medium");
}

// The level is the slider value with its fraction cut off, not rounded: 2.7 gives level 2. Shadow
// distance is 10 in the rows up to level 2 and 30 from level 3.
TEST(MenuManager, EachGraphicsLevelSetsTheLightTheQualityAndTheLabel) {
    struct Case {
        float quality;
        int level;
        engine::LightShadows shadows;
        engine::LightShadowResolution resolution;
        float distance;
    } cases[] = {
        {0, 0, engine::LightShadows::None, engine::LightShadowResolution::Medium, 10},
        {2.7f, 2, engine::LightShadows::Hard, engine::LightShadowResolution::Low, 10},
        {3, 3, engine::LightShadows::Hard, engine::LightShadowResolution::Low, 30},
        {5, 5, engine::LightShadows::Soft, engine::LightShadowResolution::High, 30},
    };
    for (const Case& c : cases) {
        Menu m;
        m.Open();
        auto& light = m.Get<engine::Light>("Directional Light");
        // Set to Medium beforehand because level 0 turns shadows off and leaves the resolution as
        // it was, while the other rows must replace it. vSync is switched on for the same reason,
        // to show that the call turns it off.
        light.shadowResolution = engine::LightShadowResolution::Medium;
        m->GetRender().vSync = true;
        m.M().ChangeShadowQuality(c.quality);
        EXPECT_EQ(light.shadows, c.shadows) << c.quality;
        EXPECT_EQ(light.shadowResolution, c.resolution) << c.quality;
        EXPECT_EQ(m->GetRender().shadowDistance, c.distance) << c.quality;
        EXPECT_EQ(m->GetRender().QualityLevel(), c.level);
        EXPECT_EQ(m.S().GetInt("shadows"), c.level);
        EXPECT_EQ(m.Get<TextoUI>("Canvas/qualityLabel").key, "ui_quality" + std::to_string(c.level));
        EXPECT_FALSE(m->GetRender().vSync);
    }
}

TEST(MenuManager, ALevelBeyondThePresetsIsStoredButLeavesTheLightAndQualityAlone) {
    Menu m;
    m.Open();
    auto& light = m.Get<engine::Light>("Directional Light");
    m.M().ChangeShadowQuality(3);
    // Level 3 is applied first to give a known state, then these three settings are moved away
    // from what the call sets. After level 7 the light and quality must still be those of level 3,
    // while vSync, anti-aliasing and the sleep timeout are set again, and the setting and label
    // key take the 7.
    m->GetRender().vSync = true;
    m->GetRender().antiAliasing = 4;
    m->GetRender().sleepTimeout = engine::RenderSettings::kSystemSetting;
    m.M().ChangeShadowQuality(7);
    EXPECT_EQ(light.shadows, engine::LightShadows::Hard);
    EXPECT_EQ(m->GetRender().QualityLevel(), 3);
    EXPECT_EQ(m.S().GetInt("shadows"), 7);
    EXPECT_EQ(m.Get<TextoUI>("Canvas/qualityLabel").key, "ui_quality7");
    EXPECT_FALSE(m->GetRender().vSync);
    EXPECT_EQ(m->GetRender().antiAliasing, 0);
    EXPECT_EQ(m->GetRender().sleepTimeout, engine::RenderSettings::kNeverSleep);
}

// No frame runs between the slider change and the checks, so the level has to be applied within
// SetValue, through the slider's change callback.
TEST(MenuManager, TheSliderAppliesItsLevelAtOnce) {
    Menu m;
    m.Open();
    m.Get<engine::Slider>("Canvas/sliderGraficos").SetValue(4);
    EXPECT_EQ(m.S().GetInt("shadows"), 4);
    EXPECT_EQ(m->GetRender().QualityLevel(), 4);
}

// Episode 0 is a special case: it shows the save canvas and stays in the menu, while episode 1
// loads Special1. Unlike a numbered chapter, a special episode leaves the seasonal controller
// alive.
TEST(MenuManager, SpecialEpisodeZeroOnlyShowsTheSaveMenu) {
    Menu m;
    m.Open();
    auto* saveMenu = m.Find("SaveMenu")->GetComponent<engine::Canvas>();
    EXPECT_FALSE(saveMenu->Enabled()) << "hidden while the menu is open";
    // Cleared after opening, so the empty log checked below speaks for StartHistorySpecial(0)
    // alone.
    engine::Log::Clear();
    m.M().StartHistorySpecial(0);
    m.E().Frames(2);
    EXPECT_TRUE(saveMenu->Enabled());
    EXPECT_EQ(m->GetScenes().ActiveScene()->Name(), "Menu");
    EXPECT_TRUE(engine::Log::Lines().empty()) << "no advertisement";

    m.M().StartHistorySpecial(1);
    m.E().Frames(2);
    EXPECT_EQ(m->GetScenes().ActiveScene()->Name(), "Special1");
    EXPECT_TRUE(SeasonController::singleton) << "a special episode keeps the seasonal controller";
}

// The number is appended to the scene name, so 1 loads Capitulo1. Like a press on a chapter
// button, this removes the seasonal controller.
TEST(MenuManager, ChapterNumberOneLoadsItsScene) {
    Menu m;
    m.Open();
    m.M().StartHistory(1);
    m.E().Frames(2);
    EXPECT_EQ(m->GetScenes().ActiveScene()->Name(), "Capitulo1");
    EXPECT_FALSE(SeasonController::singleton);
}

// Without event_season the month of the engine's date decides; with it the given number wins in
// both directions. July with 12 adds the seasonal scene, and December with 5 does not. The Snow
// object exists only in that scene, so finding it shows that the scene was loaded beside the menu.
TEST(MenuManager, DecemberAddsTheSeasonalSceneAndOtherMonthsDoNot) {
    struct Case {
        const char* date;
        const char* forced;
        bool added;
        int season;
    } cases[] = {
        {"2026-12-24 10:00", "", true, 12},
        {"2026-07-01 10:00", "", false, 7},
        {"2026-07-01 10:00", R"(, "event_season": 12)", true, 12},
        {"2026-12-24 10:00", R"(, "event_season": 5)", false, 5},
    };
    for (const Case& c : cases) {
        engine::EngineOptions options;
        options.date = c.date;
        Menu m(MenuFixture::DefaultCatalogue(), c.forced, options);
        m.Open();
        EXPECT_EQ(m.Find("Snow") != nullptr, c.added) << c.date << c.forced;
        EXPECT_EQ(m.M().event_season, c.season);
        // Reads the month from the two digits at positions 5 and 6: "2026-12-24" gives 2 + 1 * 10
        // = 12, "2026-07-01" gives 7. currentDate keeps the real month even when the season is
        // forced.
        EXPECT_EQ(m.M().currentDate.month, c.date[6] - '0' + (c.date[5] - '0') * 10);
    }
}

// The button is active in the scene data, so finding it inactive shows that the menu hid it.
TEST(MenuManager, OtherStoreBuildsHideTheAchievementsButton) {
    Menu m(MenuFixture::DefaultCatalogue(), R"(, "isGoogleGame": false)");
    m.Open();
    EXPECT_FALSE(m.At("Canvas/Home/ButtonLogros").ActiveSelf());
}

// The engine under test writes a log line for an opened URL, which is what the test reads, so
// nothing may be logged after it.
TEST(MenuManager, ThePrivacyPolicyOpensInTheBrowser) {
    Menu m(MenuFixture::DefaultCatalogue(), R"(, "privacyPolicyUrl": "https://example.org/privacy")");
    m.Open();
    m.M().OpenPrivacyPolice();
    EXPECT_EQ(engine::Log::Lines().back(), "open URL https://example.org/privacy");
}

// Does not use MenuFixture, so the log is not cleared for it; the test clears it just before the
// call to compare the whole log with one line.
TEST(GameState, KeepsTheTextItIsGivenAndLogsIt) {
    testing_support::TestEngine e{testing_support::TestEngine::Files{
        {"build.json", R"({"scenes": ["Main"]})"},
        {"scenes/Main.json", R"({"objects": [{"name": "State", "components": [{"type": "GameState"}]}]})"}}};
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    auto* state = e->GetScenes().Find("State")->GetComponent<GameState>();
    engine::Log::Clear();
    state->Test("thai");
    EXPECT_EQ(engine::Log::Lines(), (std::vector<std::string>{"Llamando funciones thai"}));
    EXPECT_EQ(state->GetLanguaje(), "thai");
}

// Leaves the menu for a chapter scene first, so that reaching Menu at the end is a real change of
// scene. The panel is assembled in code on the root object of that scene, which means its
// AdsManager and store URL have to be set by hand before use.
TEST(ContinueMenu, RatesInTheStoreAndGoesBackToTheMenu) {
    Menu m;
    m.Open();
    m.M().StartHistory(1);
    m.E().Frames(2);
    engine::SceneObject& root = *m->GetScenes().ActiveScene()->Roots().front();
    auto& panel = *root.AddComponent<ContinueMenu>();
    panel.AdsManager = root.AddComponent<AdsManager>();
    panel.storePageUrl = "https://example.org/velbrin";
    panel.RateUs();
    EXPECT_EQ(engine::Log::Lines().back(), "open URL https://example.org/velbrin");
    // The panel lives in the scene being left, so it must not be used once the following frames
    // have run.
    panel.BackMenu();
    m.E().Frames(2);
    EXPECT_EQ(m->GetScenes().ActiveScene()->Name(), "Menu");
}
