/*
 * Builds an in-memory project for the menu tests: a build list, scenes, a chapter catalogue,
 * templates, an animator, a language table and one picture, keyed by path. Rect writes one UI
 * object as JSON, MenuScene nests such pieces into the menu scene, and MenuFixture::Files puts the
 * result into the map the test engine starts from. The two strings a test can supply are pasted in
 * unescaped, so a test controls the catalogue and the MenuManager settings exactly, down to
 * malformed JSON. Names and paths here are a contract with the tests, which look objects up by
 * them.
 */
#include "MenuFixture.h"

namespace menu_test {

// The length is passed explicitly because the data holds zero bytes: built from the pointer alone,
// the string would end at the first of them, after 8 bytes.
const std::string kPixel(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x03"
    "\x00\x00\x00\x28\xcb\x34\xbb\x00\x00\x00\x03\x50\x4c\x54\x45\xff\x00\x00\x19\xe2\x09\x37\x00\x00\x00\x0a"
    "\x49\x44\x41\x54\x08\xd7\x63\x60\x00\x00\x00\x02\x00\x01\xe2\x21\xbc\x33\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82",
    82);

namespace {

// Both lists are comma-joined JSON objects without a leading or trailing comma. Empty components
// add no comma after the RectTransform, since a dangling one would break the JSON: Rect("Home",
// "") gives a components array holding just the RectTransform and an empty children array. The
// name is not escaped.
std::string Rect(const std::string& name, const std::string& components, const std::string& children = "",
                 bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": [{"type": "RectTransform", "sizeDelta": [600, 100]})" +
           (components.empty() ? "" : "," + components) + R"(], "children": [)" + children + "]}";
}

// The child Image starts inactive, so a test can tell a chapter with a picture, whose image gets
// switched on, from one without. The selector sits on the template itself, so each button has one
// and the tests check whether it is enabled.
const char* kButtonTemplate = R"({"template": {"name": "ChapterButton", "components": [
    {"type": "RectTransform", "sizeDelta": [500, 100]}, {"type": "Image"}, {"type": "Button"},
    {"type": "UISystemSelector"}],
  "children": [
    {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "TextoUI"}]},
    {"name": "Image", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}})";

const char* kEmptyInput = R"({"template": {"name": "EmptyInput", "components": [
    {"type": "RectTransform"}, {"type": "Popup"}, {"type": "Image"}]}})";

// Holds just the texts whose translation is compared: menu_hi gives "Hi Lia" and ui_quality2 gives
// "Medium". For chapter buttons the tests compare the key of the label, so chapter keys need no
// entry.
const char* kEnglish = R"(<?xml version="1.0" encoding="utf-8"?>
<language name="english">
  <text key="menu_hi">Hi</text>
  <text key="ui_quality2">Medium</text>
  <text key="ui_quality3">High</text>
</language>)";

// menuFields lands directly after the last MenuManager field, so it must be empty or start with a
// comma, as in , "event_season": 12. The paths in the menu object must match the names and nesting
// built above it; renaming a panel means changing both, and the paths in the tests.
std::string MenuScene(const std::string& menuFields) {
    std::string home =
        Rect("Home", "",
             Rect("VersionText", R"({"type": "Text"})") + "," +
                 Rect("Play", R"({"type": "Image"}, {"type": "Button"}, {"type": "UISystemSelector"})") +
                 "," + Rect("ButtonLogros", R"({"type": "Image"}, {"type": "Button"})"));
    // Starts inactive, like the description panel, so Home is the one of the three screens that is
    // active in the scene data.
    std::string name = Rect("Panel_Name", "",
                            Rect("InputName", R"({"type": "Image"}, {"type": "InputField"})") + "," +
                                Rect("Picker", R"({"type": "ColorPicker"})"),
                            false);
    std::string greeting =
        Rect("Panel Description", "",
             Rect("TextName", R"({"type": "Text"})") + "," +
                 Rect("PanelDescription", R"({"type": "Image"})") + "," +
                 Rect("PanelChapters", "",
                      Rect("placesChapters", "") + "," + Rect("ComingSoon", R"({"type": "Text"})"), false),
             false);
    std::string settings =
        Rect("sliderGraficos", R"({"type": "Slider", "maxValue": 5, "wholeNumbers": true})") + "," +
        Rect("qualityLabel", R"({"type": "Text"}, {"type": "TextoUI"})");
    std::string canvas = R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
        "children": [)" + home +
                         "," + name + "," + greeting + "," + settings + "]}";
    std::string menu = R"({"name": "Menu", "components": [
        {"type": "ScreenManager", "screens": ["Canvas/Home", "Canvas/Panel_Name", "Canvas/Panel Description"],
         "popups": ["templates/EmptyInput.json"], "popupParent": "Canvas", "transitionDuration": 0},
        {"type": "MenuManager", "Panel1": "Canvas/Home", "Panel2": "Canvas/Panel_Name",
         "PanelDescription": "Canvas/Panel Description/PanelDescription",
         "PanelChapters": "Canvas/Panel Description/PanelChapters", "InputName": "Canvas/Panel_Name/InputName",
         "VersionText": "Canvas/Home/VersionText", "TextName": "Canvas/Panel Description/TextName",
         "Sempai": "Sempai", "screenManager": "Menu", "colorPicker": "Canvas/Panel_Name/Picker",
         "AdsManager": "Ads", "sliderGraficos": "Canvas/sliderGraficos", "qualityLabel": "Canvas/qualityLabel",
         "ButtonLogros": "Canvas/Home/ButtonLogros", "ChapterScriptables": "data/Chapters.json",
         "ButtonChapter": "templates/ChapterButton.json",
         "placesChapters": "Canvas/Panel Description/PanelChapters/placesChapters",
         "comingSoon": "Canvas/Panel Description/PanelChapters/ComingSoon")" +
                       menuFields + "}]}";
    // Starts inactive so that the tests can see the greeting switch it on.
    std::string sempai = R"({"name": "Sempai", "active": false, "components": [{"type": "Animator",
        "controller": "anim/Sempai.json"}]})";
    return R"({"objects": [{"name": "Story", "components": [{"type": "StoryManager"}]},
        {"name": "SaveMenu", "components": [{"type": "Canvas"}]}, {"name": "ToolkitManager"},
        {"name": "Directional Light", "components": [{"type": "Light"}]},
        {"name": "Ads", "components": [{"type": "AdsManager"}]},
        {"name": "Season", "components": [{"type": "SeasonController", "GirlHead": "Sempai"}]},
        )" +
           sempai + "," + canvas + "," + menu + "]}";
}

}  // namespace

testing_support::TestEngine::Files MenuFixture::Files(const std::string& catalogue,
                                                      const std::string& menuFields) {
    // Not quite empty: the one root object gives a test something to add components to once such a
    // scene is active.
    const char* empty = R"({"objects": [{"name": "Here"}]})";
    return {{"build.json", R"({"scenes": ["Splash", "Language", "Menu", "Capitulo1", "Capitulo3", "Special1",
                                         "ChristmasMenu", "Other"]})"},
            {"scenes/Menu.json", MenuScene(menuFields)},
            {"scenes/Capitulo1.json", empty},
            {"scenes/Capitulo3.json", empty},
            {"scenes/Special1.json", empty},
            {"scenes/Other.json", empty},
            {"scenes/ChristmasMenu.json", R"({"objects": [{"name": "Snow"}]})"},
            {"data/Chapters.json", R"({"type": "ChapterScriptables", "Chapter": )" + catalogue + "}"},
            {"art/pic.png", kPixel},
            {"anim/Sempai.json", R"({"type": "AnimatorController", "parameters": [{"name": "Wave"}],
               "states": [{"name": "Idle", "loop": true}, {"name": "Wave"}],
               "transitions": [{"from": "*", "to": "Wave", "conditions": [{"parameter": "Wave"}]}]})"},
            {"templates/ChapterButton.json", kButtonTemplate},
            {"templates/EmptyInput.json", kEmptyInput},
            {"Resources/Languages/english.xml", kEnglish}};
}

}  // namespace menu_test
