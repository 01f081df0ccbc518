/*
 * Checks that renderers share a loaded material until one of them asks for its own. SharedMaterial
 * gives what the slot holds now, while GetMaterial replaces an asset in the slot with a copy that
 * belongs to this renderer. Two objects naming the same asset show whether a change through one
 * leaks to the other or into the asset.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

const char* kScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Renderer", "materials": ["mats/hair.mat.json", "mats/skin.json"]}]},
  {"name": "B", "components": [{"type": "Renderer", "materials": ["mats/hair.mat.json"]}]}
]})";

TestEngine::Files Files() {
    return {{"build.json", R"({"scenes": ["Main"]})"},
            {"scenes/Main.json", kScene},
            {"mats/hair.mat.json",
             R"({"type": "Material", "colors": {"_MainColor": "#6f6f6f"}, "mainTextureOffset": [0.25, 0]})"},
            {"mats/skin.json", R"({"type": "Material", "name": "Skin"})"}};
}

}  // namespace

TEST(Renderer, ChangingAMaterialChangesOnlyThisRenderersCopy) {
    TestEngine e(Files());
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    Renderer* a = e->GetScenes().Find("A")->GetComponent<Renderer>();
    Renderer* b = e->GetScenes().Find("B")->GetComponent<Renderer>();
    ASSERT_EQ(a->MaterialCount(), 2u);
    ASSERT_EQ(a->SharedMaterial(0), b->SharedMaterial(0)) << "both name the one asset";
    // The hair file has no name field, so the name comes from the file name without ".mat.json";
    // the skin file gives its own.
    EXPECT_EQ(a->SharedMaterial(0)->name, "hair");
    EXPECT_EQ(a->SharedMaterial(1)->name, "Skin");

    Material* own = a->GetMaterial(0);
    ASSERT_NE(own, nullptr);
    own->SetColor("_MainColor", {1, 0, 0, 1});
    own->mainTextureOffset = {0.5f, 0};
    EXPECT_EQ(a->GetMaterial(0), own) << "the copy is made once";
    // After GetMaterial the slot holds the copy, so SharedMaterial on this renderer sees the red
    // too.
    EXPECT_EQ(a->SharedMaterial(0)->GetColor("_MainColor"), (Color{1, 0, 0, 1}));

    // B has not called GetMaterial yet, so its slot still holds the asset, with the color and
    // offset from the file.
    const Material* shared = b->SharedMaterial(0);
    Color grey{0x6f / 255.0f, 0x6f / 255.0f, 0x6f / 255.0f, 1};
    EXPECT_EQ(shared->GetColor("_MainColor"), grey);
    EXPECT_EQ(shared->mainTextureOffset, (Vec2{0.25f, 0}));
    EXPECT_EQ(e->GetAssets().Load<Material>("mats/hair.mat.json")->GetColor("_MainColor"), grey);

    // The new asset in slot 0 must be copied on the next GetMaterial. A's slot 1 still holds the
    // skin asset itself, so it would show the blue if the asset had been changed.
    b->materials[0] = e->GetAssets().Load<Material>("mats/skin.json");
    b->GetMaterial(0)->SetColor("_MainColor", {0, 0, 1, 1});
    EXPECT_FALSE(a->SharedMaterial(1)->HasColor("_MainColor")) << "a material put in later is copied too";

    // A has two materials, so index 2 is just past the end and gives null.
    EXPECT_EQ(a->GetMaterial(2), nullptr);
    EXPECT_FALSE(shared->HasColor("_Color"));
    EXPECT_EQ(shared->GetColor("_Color"), Color{}) << "a missing property reads white";
}
