/*
 * Checks that a live object can be turned into a template and instantiated as a separate object
 * with the same state. The scene gives an inactive parent with two children, one of which refers
 * to the other. The test changes a value after loading, copies the parent, then inspects the
 * copy's transform, children and slider.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

TEST(ObjectCopy, CopiesTheSubtreeAsItIsNowWithItsInnerReferencesPointingIntoTheCopy) {
    TestEngine e{
        TestEngine::Files{{"build.json", R"({"scenes": ["Main"]})"}, {"scenes/Main.json", R"({"objects": [
            {"name": "Outside"},
            {"name": "Style", "active": false, "position": [1, 2, 0], "scale": [2, 2, 1], "children": [
              {"name": "Knob", "components": [{"type": "RectTransform"}]},
              {"name": "Bar", "components": [{"type": "RectTransform"},
                {"type": "Slider", "handleRect": "Style/Knob", "fillRect": "Style/Knob", "maxValue": 5}]}]}]})"}}};
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    engine::Scene& scene = *e->GetScenes().ActiveScene();
    engine::SceneObject& original = *scene.FindPath("Style");
    // Set after loading and absent from the scene file, so a copy made from the file's data would
    // not have it.
    original.FindChild("Bar")->GetComponent<engine::Slider>()->value = 3;

    engine::SceneObject* copy = e->GetScenes().Instantiate(*engine::TemplateOf(original));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, &original);
    // The copy keeps the inactive state instead of being switched on by Instantiate.
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform().localPosition, (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(copy->GetTransform().localScale, (engine::Vec3{2, 2, 1}));
    ASSERT_EQ(copy->ChildCount(), 2u);
    auto* slider = copy->FindChild("Bar")->GetComponent<engine::Slider>();
    EXPECT_EQ(slider->value, 3) << "the settings as they are now, not as the scene file had them";
    EXPECT_EQ(slider->maxValue, 5);
    // The scene file names the handle by the path "Style/Knob", which leads to the original's
    // knob. The copy must hold its own knob, or moving its slider would move the original's
    // handle.
    EXPECT_EQ(slider->handleRect.Get(), copy->FindChild("Knob")->GetComponent<engine::RectTransform>())
        << "an inner reference points into the copy";
}
