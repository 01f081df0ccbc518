/*
 * Builds small menu scenes as JSON text, loads them in a test engine and checks which hair a
 * figure wears and in which colour. Character is the common setup: it stores the hair colour,
 * loads the scene and runs two frames, after which the tests act on the components and look at the
 * objects and materials. The values in Settings have to be stored before the scene is loaded,
 * since the components take their starting state from them. The last test brings its own scene and
 * engine.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/settings/Settings.h"
#include "engine/ui/ColorPicker.h"
#include "game/menu/CharacterCosmetic.h"
#include "game/menu/Cosmetics.h"
#include "game/menu/HairColor.h"
#include "game/menu/StoredHairstyle.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

const char* kMaterial = R"({"type": "Material", "colors": {"_MainColor": "#0000FF"}})";

// A hairstyle as it waits under Hairs: inactive, so that it does not show until a figure wears it.
std::string Style(const char* name) {
    return R"({"name": ")" + std::string(name) + R"(", "active": false, "scale": [2, 2, 2],
               "components": [{"type": "Renderer", "materials": ["mat/a.json"]}]})";
}

// The arguments are pasted into the JSON as they are. The text in hairColor follows the last field
// of its component, so it is either empty or starts with a comma; styles is a comma-separated list
// of objects and may be empty.
std::string Scene(int cosmeticId, const std::string& hairColor, const std::string& styles) {
    return R"({"objects": [
        {"name": "Objects", "components": [{"type": "Cosmetics"}],
         "children": [{"name": "Hairs", "children": [)" +
           styles + R"(]}]},
        {"name": "Girl", "position": [5, 0, 0], "components": [{"type": "CharacterCosmetic", "CosmeticID": )" +
           std::to_string(cosmeticId) + R"(, "PrimaryHair": "Girl/Hair", "HeadBase": "Girl/Head"}],
         "children": [{"name": "Head", "position": [0, 3, 0]},
                      {"name": "Hair", "components": [{"type": "Renderer",
                          "materials": ["mat/a.json", "mat/b.json", "mat/c.json"]}]}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
         "children": [{"name": "Picker", "components": [{"type": "RectTransform"}, {"type": "ColorPicker"}]}]},
        {"name": "Paint", "components": [{"type": "HairColor", "Hair": "Girl/Hair", "colorPicker": "Canvas/Picker")" +
           hairColor + "}]}]}";
}

struct Character {
    TestEngine e;
    explicit Character(int cosmeticId = 0, const std::string& hairColor = "", const char* stored = nullptr,
                       const std::string& styles = Style("Bob") + "," + Style("Braid") + "," + Style("Bun"))
        : e(TestEngine::Files{{"build.json", R"({"scenes": ["Main"]})"},
                              {"scenes/Main.json", Scene(cosmeticId, hairColor, styles)},
                              {"mat/a.json", kMaterial},
                              {"mat/b.json", kMaterial},
                              {"mat/c.json", kMaterial}}) {
        // With a null pointer the key is never written, which is the case of a player who has not
        // chosen a colour.
        if (stored)
            e->GetSettings().SetString("ColorHair", stored);
        e->GetScenes().LoadScene("Main");
        e.Frames(2);
    }
    // The path must exist: the result of the search is dereferenced unchecked.
    engine::SceneObject& At(std::string_view path) { return *e->GetScenes().ActiveScene()->FindPath(path); }
    CharacterCosmetic& Cosmetic() { return *At("Girl").GetComponent<CharacterCosmetic>(); }
    engine::Color Material(size_t i) {
        return At("Girl/Hair").GetComponent<engine::Renderer>()->SharedMaterial(i)->GetColor("_MainColor");
    }
    engine::ColorPicker& Picker() { return *At("Canvas/Picker").GetComponent<engine::ColorPicker>(); }
    /// The name of the hairstyle worn, or "own".
    std::string Worn() {
        engine::SceneObject& head = At("Girl/Head");
        // A hairstyle that was taken off can remain a child of the head until its destruction is
        // carried out, so those marked for it are passed over.
        for (size_t i = 0; i < head.ChildCount(); ++i)
            if (!head.Child(i)->IsDestroyPending())
                return head.Child(i)->name;
        // Only when the head has no added hairstyle does the figure's own hair count; "none" means
        // that it is hidden as well.
        return At("Girl/Hair").ActiveSelf() ? "own" : "none";
    }
};

// The colour that kMaterial gives to each material, so a material that still has it was not
// painted.
const engine::Color kBlue{0, 0, 1, 1};
// The colour the tests expect when nothing readable is stored.
const engine::Color kGrey{111 / 255.0f, 111 / 255.0f, 111 / 255.0f, 1};

}  // namespace

TEST(Cosmetics, CollectsTheHairstylesUnderHairs) {
    Character c;
    auto& cosmetics = *c.At("Objects").GetComponent<Cosmetics>();
    ASSERT_EQ(cosmetics.HairsNPC.size(), 3u);
    EXPECT_EQ(cosmetics.HairsNPC[2]->name, "Bun");
    EXPECT_EQ(cosmetics.GetArraySize("Hairs"), 3);
    // An unknown array name gives zero.
    EXPECT_EQ(cosmetics.GetArraySize("Hats"), 0);
}

TEST(CharacterCosmetic, StepsBackFromTheWornHairstyleToTheOwnHairAndThenStops) {
    // The id counts from 1, with 0 for the own hair: 3 is the third style, HairsNPC[2].
    Character c(3);
    EXPECT_EQ(c.Worn(), "Bun");
    EXPECT_FALSE(c.At("Girl/Hair").ActiveSelf());
    engine::SceneObject& worn = *c.Cosmetic().HairNew;
    EXPECT_EQ(worn.GetTransform().localPosition, (engine::Vec3{137, 0.1f, 0.4f}));
    // The styles under Hairs are inactive, so the worn one has to be switched on.
    EXPECT_TRUE(worn.ActiveSelf());

    std::vector<std::string> seen;
    for (int step = 0; step < 6; ++step) {
        c.Cosmetic().MoveCosmetic(0);
        // The frame lets the removal of the previous hairstyle finish before the next step.
        c.e.Frames(1);
        seen.push_back(c.Worn());
    }
    // The first step lands on index 2, which is the Bun already worn, so nothing seems to change.
    // Index 1, index 0 and then -1, the own hair, follow, and further steps stay there.
    EXPECT_EQ(seen, (std::vector<std::string>{"Bun", "Braid", "Bob", "own", "own", "own"}));
    EXPECT_EQ(c.Cosmetic().currentpos, -1);
    EXPECT_EQ(c.Cosmetic().CosmeticID, 0);
    EXPECT_EQ(c.At("Girl/Head").ChildCount(), 0u)
        << "at most one added hairstyle, and none with the own hair";
}

TEST(CharacterCosmetic, TheOwnHairFirstAndOtherModesChangeNothing) {
    Character c(0);
    EXPECT_EQ(c.Worn(), "own");
    // Only mode 0 steps back; with 1 the position stays at 0.
    c.Cosmetic().MoveCosmetic(1);
    EXPECT_EQ(c.Cosmetic().currentpos, 0);
    c.Cosmetic().MoveCosmetic(0);
    EXPECT_EQ(c.Worn(), "own");
    // From 0 the step goes straight to -1, and the own hair stays on.
    EXPECT_EQ(c.Cosmetic().currentpos, -1);
}

TEST(CharacterCosmetic, AnEmptyCollectionLeavesOnlyTheOwnHair) {
    // Hairs exists but has no children, so there is nothing to collect.
    Character c(0, "", nullptr, "");
    EXPECT_TRUE(c.At("Objects").GetComponent<Cosmetics>()->HairsNPC.empty());
    EXPECT_EQ(c.Worn(), "own");
}

TEST(HairColor, EditModeStartsThePickerAtTheStoredColourAndTheHairFollowsIt) {
    // The scene leaves canEdit out, and edit mode is then on.
    Character c(0, "", "#FF0000");
    EXPECT_EQ(c.Picker().GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(c.Material(0), (engine::Color{1, 0, 0, 1}));
    c.Picker().SetColor({0, 1, 0, 1});
    c.e.Frames(1);
    EXPECT_EQ(c.Material(0), (engine::Color{0, 1, 0, 1}));
    // While editing, the picker paints the first material and leaves the third alone; outside edit
    // mode it is the other way round.
    EXPECT_EQ(c.Material(2), kBlue);
}

TEST(HairColor, WithoutAStoredColourThePickerStartsGrey) {
    Character c;
    engine::Color got = c.Picker().GetColor();
    EXPECT_NEAR(got.r, kGrey.r, 1e-6);
    EXPECT_NEAR(got.b, kGrey.b, 1e-6);
    EXPECT_NEAR(c.Material(0).g, kGrey.g, 1e-6) << "the hair follows from the first frame";
}

TEST(HairColor, OutsideEditModeTheStoredColourGoesOnTheThirdMaterialOnce) {
    {
        Character red(0, R"(, "canEdit": false)", "#FF0000");
        EXPECT_EQ(red.Material(2), (engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(red.Material(0), kBlue);
    }
    {
        Character none(0, R"(, "canEdit": false)");
        EXPECT_EQ(none.Material(2), kBlue) << "nothing stored: the scene's colour stays";
    }
    Character broken(0, R"(, "canEdit": false)", "#12345Z");
    // The Z spoils the whole value: its readable digits are not used, as 0x12 for red would show.
    EXPECT_NEAR(broken.Material(2).r, kGrey.r, 1e-6) << "an unreadable colour falls back to the grey";
}

TEST(StoredHairstyle, TheFigureWearsTheStoredHairstyleOnItsHairLayer) {
    // Both components work on the third material of the same object: one sets its texture, the
    // other its colour. Neither may undo what the other did.
    const char* scene = R"({"objects": [{"name": "Figure", "components": [
        {"type": "Renderer", "materials": ["mat/body.json", "mat/star.json", "mat/hair.json"]},
        {"type": "StoredHairstyle", "Hair": "Figure", "styles": ["art/bob.png", "art/buns.png"]},
        {"type": "HairColor", "Hair": "Figure", "canEdit": false}]}]})";
    struct Case {
        int stored;
        const char* shown;
    };
    // The stored number counts from 1: 1 picks styles[0] and 2 picks styles[1]. With -1, 0 and 3
    // there is no such style, and the material keeps the texture from its own file.
    for (Case c : {Case{-1, "art/own.png"}, Case{0, "art/own.png"}, Case{1, "art/bob.png"},
                   Case{2, "art/buns.png"}, Case{3, "art/own.png"}}) {
        // A new engine for each case, so that a texture set in one does not carry over to the
        // next.
        TestEngine e{TestEngine::Files{{"build.json", R"({"scenes": ["Main"]})"},
                                       {"scenes/Main.json", scene},
                                       {"mat/body.json", R"({"type": "Material"})"},
                                       {"mat/star.json", R"({"type": "Material"})"},
                                       {"mat/hair.json", R"({"type": "Material", "texture": "art/own.png"})"},
                                       {"art/own.png", menu_test::kPixel},
                                       {"art/bob.png", menu_test::kPixel},
                                       {"art/buns.png", menu_test::kPixel}}};
        e->GetSettings().SetInt(StoredHairstyle::kStyleKey, c.stored);
        e->GetSettings().SetString(HairColor::kColorKey, "#0000FF");
        e->GetScenes().LoadScene("Main");
        e.Frames(2);
        auto* figure = e->GetScenes().Find("Figure")->GetComponent<engine::Renderer>();
        const engine::Material* hair = figure->SharedMaterial(2);
        ASSERT_NE(hair->texture, nullptr);
        // The three pictures have the same content, so only the identity of the loaded sprite
        // tells them apart. This relies on Load giving the same object again for the same path.
        EXPECT_EQ(hair->texture, e->GetAssets().Load<engine::Sprite>(c.shown)) << "stored " << c.stored;
        EXPECT_EQ(hair->GetColor("_MainColor"), kBlue) << "the hairstyle takes the hair colour";
        EXPECT_EQ(figure->SharedMaterial(0)->texture, nullptr) << "the body stays as it is";
    }
}
