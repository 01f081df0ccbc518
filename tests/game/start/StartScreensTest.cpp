/*
 * Runs the first screens of the game, language choice and splash, on scenes built in memory as
 * JSON. Each test starts a TestEngine from a file list, loads a scene, lets frames pass so that
 * the components start, then drives a component and reads labels, settings, log lines or the
 * active scene. The language tests and the splash tests meet in one setting: choosing a language
 * stores lang_set, and the splash tests name that same key as the marker that decides which scene
 * comes next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/start/LanguageManager.h"
#include "game/start/LanguageSelector.h"
#include "game/start/LogoManager.h"
#include "game/start/TextoUI.h"
#include "game/start/UISystemSelector.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;
using Velbrin::Lang::Utils::LanguageSelector;
using Velbrin::Utils::Logo::LogoManager;

namespace {

const char* kEnglish = R"(<l><t key="hi">Hi</t><t key="title">Language</t></l>)";
const char* kSpanish = R"(<l><t key="hi">Hola</t><t key="title">Idioma</t></l>)";
// Has no title entry, so switching to Thai shows what a label does when the table lacks its key.
const char* kThai = R"(<l><t key="hi">สวัสดี</t></l>)";

const char* kButton =
    R"({"template": {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "Button"}], "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}})";

// labels is pasted in as raw JSON, so it has to be a complete array; its entries may be null. The
// selector lists Thai twice on purpose, to show that a repeated language still gets its own
// button. Rich asks for a text mesh while its object carries a plain Text.
std::string LanguageScene(const std::string& labels) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
      "children": [
        {"name": "Panel", "components": [{"type": "RectTransform"}]},
        {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "TextoUI", "key": "title"}]},
        {"name": "Hi", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "TextoUI", "key": "hi"}]},
        {"name": "Rich", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "before"},
                                        {"type": "TextoUI", "key": "hi", "isTextMesh": true}]}]},
      {"name": "Selector", "components": [{"type": "LanguageSelector", "ButtonTemplate": "templates/B.json",
        "PanelContainer": "Canvas/Panel", "TextToUpdate": )" +
           labels + R"(,
        "ButtonLangSelectors": [{"lang": "Thai", "TitleLang": "ไทย"}, {"lang": "English", "TitleLang": "English"},
                                {"lang": "Spanish", "TitleLang": "Español"}, {"lang": "Thai", "TitleLang": "again"}]}]}]})";
}

// The build list names Splash, but no such scene file is given here; SplashFiles adds it. Table
// files have lower-case names while the selector's entries say "Thai" or "Spanish", so the tests
// also cover the step from one spelling to the other.
TestEngine::Files Files(const std::string& labels = R"(["Canvas/Title", "Canvas/Hi"])") {
    return {{"build.json", R"({"scenes": ["Lang", "Menu", "Splash"]})"},
            {"scenes/Lang.json", LanguageScene(labels)},
            {"scenes/Menu.json", R"({"objects": []})"},
            {"templates/B.json", kButton},
            {"Resources/Languages/english.xml", kEnglish},
            {"Resources/Languages/spanish.xml", kSpanish},
            {"Resources/Languages/thai.xml", kThai}};
}

// A button made from the template keeps its Text on a child object, hence the search through
// children. The object has to exist, as the result is used unchecked.
std::string TextOf(TestEngine& e, const char* name) {
    return e->GetScenes().Find(name)->GetComponentInChildren<engine::Text>()->text;
}

class StartScreens : public ::testing::Test {
  protected:
    // The language manager and the log are reached through static calls, not through the
    // TestEngine that each test creates, so what one test leaves there would otherwise reach the
    // next.
    void SetUp() override {
        LanguageManager::Reset();
        engine::Log::Clear();
    }
};

// Matches a whole line, not a part of one.
bool Logged(const std::string& line) {
    auto lines = engine::Log::Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST_F(StartScreens, LanguageScreenChoosesTheDeviceLanguageWhenLoaded) {
    TestEngine e(Files());
    // Set before the scene loads, because the selector picks the language while it starts.
    e->GetDevice().SetLanguage(engine::SystemLanguage::Spanish);
    e->GetScenes().LoadScene("Lang");
    e.Frames(2);
    EXPECT_EQ(e->GetSettings().GetString("lang"), "spanish");
    // The same key serves as keyOptions in the splash tests, so a choice made here counts there as
    // the first run being done.
    EXPECT_EQ(e->GetSettings().GetInt("lang_set"), 1);
    EXPECT_EQ(TextOf(e, "Title"), "Idioma");
    EXPECT_EQ(TextOf(e, "Btn-2"), "Español");
    // Spanish is the third entry, index 2, so its button is the one that gets the selection.
    EXPECT_EQ(e->GetUI().firstSelected.Get(), e->GetScenes().Find("Btn-2"));
}

TEST_F(StartScreens, ButtonsAreNamedInListOrderAndTappingSwitchesTheLabels) {
    TestEngine e(Files());
    // No entry and no table exists for French, so the choice falls back to English.
    e->GetDevice().SetLanguage(engine::SystemLanguage::French);
    e->GetScenes().LoadScene("Lang");
    e.Frames(2);
    EXPECT_EQ(e->GetSettings().GetString("lang"), "english");
    // The fallback picks a language but no button, even though the list has an English one.
    EXPECT_EQ(e->GetUI().firstSelected.Get(), nullptr);
    auto* selector = e->GetScenes().FindObjectOfType<LanguageSelector>();
    ASSERT_EQ(selector->ButtonCollection.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(selector->ButtonCollection[i]->Owner().name, "Btn-" + std::to_string(i));

    // Btn-3 is the second Thai entry, titled "again"; it works like the first.
    e->GetScenes().Find("Btn-3")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(e->GetSettings().GetString("lang"), "thai");
    EXPECT_EQ(TextOf(e, "Hi"), "สวัสดี");
    // The Thai table has no title, so this label still shows the English text.
    EXPECT_EQ(TextOf(e, "Title"), "Language");
}

TEST_F(StartScreens, AnEmptyLabelEntryEndsTheRefreshThere) {
    // The null sits between the two labels: Title comes before it and is refreshed, Hi comes after
    // it and is not reached.
    TestEngine e(Files(R"(["Canvas/Title", null, "Canvas/Hi"])"));
    e->GetScenes().LoadScene("Lang");
    e.Frames(2);
    auto* selector = e->GetScenes().FindObjectOfType<LanguageSelector>();
    selector->ChooseLang("spanish");
    EXPECT_EQ(TextOf(e, "Title"), "Idioma");
    EXPECT_EQ(TextOf(e, "Hi"), "Hi");
    // An empty name is ignored, so the stored language stays at the last real choice.
    selector->ChooseLang("");
    EXPECT_EQ(e->GetSettings().GetString("lang"), "spanish");
}

TEST_F(StartScreens, LabelWithoutItsKindOfDisplayKeepsItsText) {
    TestEngine e(Files());
    e->GetScenes().LoadScene("Lang");
    e.Frames(2);
    auto* rich = e->GetScenes().Find("Rich");
    EXPECT_EQ(rich->GetComponent<engine::Text>()->text, "before");
    // The component did look up its key, as its own text shows; the result just has no text mesh
    // to go to, and the plain Text beside it is left alone.
    EXPECT_EQ(rich->GetComponent<TextoUI>()->text, "Hi");
}

TEST_F(StartScreens, ContinueLoadsTheMenuByDefault) {
    TestEngine e(Files());
    e->GetScenes().LoadScene("Lang");
    e.Frames(2);
    // The scene gives the selector no target, so this relies on the component's default scene
    // name.
    e->GetScenes().FindObjectOfType<LanguageSelector>()->Continue();
    e.Frames(1);
    EXPECT_EQ(e->GetScenes().ActiveScene()->Name(), "Menu");
}

namespace {

// logoFields is pasted in as raw JSON members behind a comma, so it must hold at least one member
// and no comma at its end. The loading panel starts inactive, which lets a test see that it was
// switched on.
std::string SplashScene(const std::string& logoFields) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
      "children": [
        {"name": "Icon", "components": [{"type": "RectTransform"}]},
        {"name": "Load", "active": false, "components": [{"type": "RectTransform"}],
         "children": [{"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider"}]}]}]},
      {"name": "Splash", "components": [{"type": "LogoManager", "panelIcon": "Canvas/Icon",
         "panelLoad": "Canvas/Load", )" +
           logoFields + R"(}]}]})";
}

// Keeps the Lang and Menu scenes from Files, since the splash needs real scenes to go to.
TestEngine::Files SplashFiles(const std::string& logoFields) {
    TestEngine::Files files = Files();
    files.emplace_back("scenes/Splash.json", SplashScene(logoFields));
    return files;
}

}  // namespace

TEST_F(StartScreens, SplashLoadsTheFirstRunSceneUntilTheMarkerIsStored) {
    struct Case {
        bool hasOptions;
        bool markerStored;
        const char* loaded;
    };
    // Nivel holds Menu at index 0 and Lang at index 1. With options and no marker, index 1 is
    // loaded; once the marker is stored, index 0. Without options the marker does not matter: the
    // third case has none stored and still goes to Menu.
    for (Case c : {Case{true, false, "Lang"}, Case{true, true, "Menu"}, Case{false, false, "Menu"}}) {
        SCOPED_TRACE(std::string(c.loaded) + (c.hasOptions ? " options" : "") +
                     (c.markerStored ? " marker" : ""));
        TestEngine e(SplashFiles(std::string(
                                     R"("mode": "Normal", "Nivel": ["Menu", "Lang"], "keyOptions": "lang_set",
            "hasOptions": )") + (c.hasOptions ? "true" : "false")));
        // Written before the scene loads, so the marker is there whenever the splash reads it.
        if (c.markerStored)
            e->GetSettings().SetInt("lang_set", 1);
        e->GetScenes().LoadScene("Splash");
        e.Frames(2);
        e->GetScenes().FindObjectOfType<LogoManager>()->LoadLevel();
        // The load takes effect with the next frame, so right after the call the splash scene is
        // still there and, in this mode, its icon still shows.
        EXPECT_TRUE(e->GetScenes().Find("Icon"));
        e.Frames(1);
        EXPECT_EQ(e->GetScenes().ActiveScene()->Name(), c.loaded);
    }
}

TEST_F(StartScreens, BackgroundSplashShowsTheLoadingViewAndFollowsTheProgress) {
    // No mode is given, so this runs the default, which loads in the background.
    TestEngine e(SplashFiles(R"("Nivel": ["Menu"], "Slider": "Canvas/Load/Bar")"));
    e->GetScenes().LoadScene("Splash");
    e.Frames(2);
    auto* logo = e->GetScenes().FindObjectOfType<LogoManager>();
    logo->LoadLevel();
    EXPECT_TRUE(e->GetScenes().Find("Load"));
    EXPECT_FALSE(e->GetScenes().Find("Icon"));
    std::vector<float> shown;
    e->GetScenes().Find("Bar")->GetComponent<engine::Slider>()->onValueChanged.AddListener(
        engine::SceneEvent<float>::Handler::Closure([&](float v) { shown.push_back(v); }));
    // The limit of 10 frames makes a load that does not finish fail the next check instead of
    // hanging the test.
    for (int i = 0; i < 10 && e->GetScenes().ActiveScene()->Name() == "Splash"; ++i)
        e.Frames(1);
    EXPECT_EQ(e->GetScenes().ActiveScene()->Name(), "Menu");
    ASSERT_FALSE(shown.empty());
    // Equal neighbours pass, so the bar may stand still but not run back. The last value need not
    // be 1, since the scene can change before a full bar is reported.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.back(), 0.0f);
}

TEST_F(StartScreens, BackgroundSplashWithoutASceneNameReportsEveryFrame) {
    TestEngine e(SplashFiles(R"("Nivel": [], "Slider": "Canvas/Load/Bar")"));
    e->GetScenes().LoadScene("Splash");
    e.Frames(2);
    e->GetScenes().FindObjectOfType<LogoManager>()->LoadLevel();
    // Cleared after LoadLevel, so the count covers exactly the three frames that follow, one line
    // for each.
    engine::Log::Clear();
    e.Frames(3);
    auto lines = engine::Log::Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Async not loaded!"), 3);
    // The flag stays set, which is why the report comes again each frame.
    EXPECT_TRUE(e->GetScenes().FindObjectOfType<LogoManager>()->isLoadAsync);
}

TEST_F(StartScreens, SelectorComponentTakesTheSelection) {
    // A's selector component is disabled in the scene and A still becomes the selection on
    // loading. B is inactive as a whole and takes no part until it is switched on.
    TestEngine e(TestEngine::Files{
        {"build.json", R"({"scenes": ["S"]})"},
        {"scenes/S.json",
         R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
                    "children": [
                      {"name": "A", "components": [{"type": "RectTransform"}, {"type": "Button"}, {"type": "UISystemSelector", "enabled": false}]},
                      {"name": "B", "active": false, "components": [{"type": "RectTransform"}, {"type": "Button"}, {"type": "UISystemSelector"}]}]}]})"}});
    e->GetScenes().LoadScene("S");
    e.Frames(2);
    engine::SceneObject* a = e->GetScenes().Find("A");
    EXPECT_EQ(e->GetUI().firstSelected.Get(), a);
    EXPECT_EQ(e->GetUI().CurrentSelected(), a);

    engine::Log::Clear();
    // Switching off first makes the next call a real change from off to on, whatever state the
    // component was in.
    a->GetComponent<UISystemSelector>()->SetEnabled(false);
    a->GetComponent<UISystemSelector>()->SetEnabled(true);
    EXPECT_TRUE(Logged("Is already selected"));
    EXPECT_EQ(e->GetUI().CurrentSelected(), a);

    // Activating the object is enough to move the selection, with no call to its component.
    a->Parent()->FindChild("B")->SetActive(true);
    EXPECT_EQ(e->GetUI().CurrentSelected()->name, "B");
}
