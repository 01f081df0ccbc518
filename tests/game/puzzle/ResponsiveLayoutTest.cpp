/*
 * Checks how the puzzle layout adapts to the screen: first the scale computed from an aspect
 * ratio, then whole scenes in which a manager on the camera passes control to its handlers. The
 * layout handler scales the frame and the board and shifts the board; the bounds handler places
 * the corners of the scatter area from the camera's view and the bottom slot.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/view/PositionCorrector.h"
#include "game/puzzle/view/ResponsivenessHelper.h"
#include "game/puzzle/view/ScaleData.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

TEST(ResponsivenessHelper, ScaleFollowsTheAspectRatioBetweenItsTwoEnds) {
    struct Case {
        const char* name;
        float minAspect, maxAspect, minScale, maxScale, aspect, expected;
    };
    // Between the ends the scale is interpolated: aspect 0.6 is halfway from 0.5 to 0.7, giving
    // 0.8 + 0.5 * 0.4 = 1.0. The reversed row has (0.65 - 0.7) / (0.5 - 0.7) = 0.25, giving 0.9.
    // Equal aspects leave no range to divide by, so the minimum is expected.
    const Case cases[] = {
        {"equal aspects give the minimum scale", 0.5f, 0.5f, 0.8f, 1.2f, 0.9f, 0.8f},
        {"below the range", 0.5f, 0.7f, 0.8f, 1.2f, 0.3f, 0.8f},
        {"above the range", 0.5f, 0.7f, 0.8f, 1.2f, 1.0f, 1.2f},
        {"halfway", 0.5f, 0.7f, 0.8f, 1.2f, 0.6f, 1.0f},
        {"reversed range measured from minAspect", 0.7f, 0.5f, 0.8f, 1.2f, 0.65f, 0.9f},
    };
    for (const Case& c : cases) {
        ScaleData data;
        data.minAspect = c.minAspect;
        data.maxAspect = c.maxAspect;
        data.minScale = c.minScale;
        data.maxScale = c.maxScale;
        EXPECT_NEAR(ResponsivenessHelper::GetScale(data, c.aspect), c.expected, 1e-5) << c.name;
    }
}

namespace {

// A 9:16 screen with an orthographic half-height of 5 sees 5.625 x 10 world units.
const char* kLayoutScene = R"({"objects": [
  {"name": "Camera", "components": [
    {"type": "Camera", "orthographicSize": 5},
    {"type": "CameraDataManager", "camera": "Camera", "handlers": ["Layout", "Bounds"]}]},
  {"name": "Layout", "components": [
    {"type": "SceneResponsiveManager", "scaleData": "layout/scale.json", "toScale": ["Frame"],
     "positionCorrectors": ["Board", "Still"]}]},
  {"name": "Bounds", "components": [
    {"type": "PuzzleBoundsPositionHandler", "topLeftBound": "TopLeft", "bottomRightBound": "BottomRight",
     "bottomSlot": "Board/BottomSlot", "margin": 0.2}]},
  {"name": "Frame", "scale": [2, 2, 1]},
  {"name": "Board", "position": [0, 1, 0],
   "components": [{"type": "PositionCorrector", "baseScale": 1, "baseHeight": 10}],
   "children": [{"name": "BottomSlot", "position": [0, -1, 0], "scale": [1, 1, 1]}]},
  {"name": "Still", "position": [3, 3, 0], "components": [{"type": "PositionCorrector", "baseScale": 1.2, "baseHeight": 10}]},
  {"name": "TopLeft", "position": [0, 0, 7]},
  {"name": "BottomRight", "position": [0, 0, 7]}
]})";

}  // namespace

TEST(ResponsiveLayout, LoadingScalesCorrectsAndPlacesTheScatterArea) {
    // Both aspects in the scale data equal 720 / 1280 = 0.5625, so the scale in use is the
    // minimum, 1.2.
    TestEngine e(
        {{"build.json", R"({"scenes": ["Main"]})"},
         {"layout/scale.json",
          R"({"type": "ScaleData", "minAspect": 0.5625, "maxAspect": 0.5625, "minScale": 1.2, "maxScale": 2})"},
         {"scenes/Main.json", kLayoutScene}},
        {}, {720, 1280});
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    auto& scenes = e->GetScenes();

    // The scale multiplies the one set in the scene: 2 * 1.2.
    EXPECT_FLOAT_EQ(scenes.Find("Frame")->GetTransform().localScale.x, 2.4f);
    // Scale 1.2 over base 1 and height 10 grows by 2: one unit down.
    EXPECT_NEAR(scenes.Find("Board")->GetTransform().Position().y, 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(scenes.Find("Board")->GetTransform().localScale.x, 1.2f);
    // Its base scale already equals 1.2, so there is no growth to correct and it keeps its height.
    EXPECT_NEAR(scenes.Find("Still")->GetTransform().Position().y, 3.0f, 1e-5);

    // Layout has to take effect before Bounds: measured before the board moved, the slot would
    // stand at y 0 and the top bound at -1.2 instead of -2.4.
    engine::Vec3 topLeft = scenes.Find("TopLeft")->GetTransform().Position();
    engine::Vec3 bottomRight = scenes.Find("BottomRight")->GetTransform().Position();
    // Half the view is 2.8125 wide and 5 high. The side and bottom edges are drawn in by 0.7, so
    // -5 becomes -4.3.
    EXPECT_NEAR(topLeft.x, -2.1125f, 1e-4);
    EXPECT_NEAR(bottomRight.x, 2.1125f, 1e-4);
    EXPECT_NEAR(bottomRight.y, -4.3f, 1e-4);
    // The bottom slot now stands at y -1.2 after the board moved and grew.
    EXPECT_NEAR(topLeft.y, -1.2f - 1 - 0.2f, 1e-4);
    EXPECT_EQ(topLeft.z, 7);
}

// Covers both an empty handler list and a manager whose scene entry has no list; either must load
// and leave the camera's scale at 1.
TEST(ResponsiveLayout, AManagerWithNoHandlersChangesNothing) {
    TestEngine e(TestEngine::Files{
        {"build.json", R"({"scenes": ["Main"]})"},
        {"scenes/Main.json", R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"},
             {"type": "CameraDataManager", "camera": "Camera", "handlers": []}]},
             {"name": "Idle", "components": [{"type": "CameraDataManager", "camera": "Camera"}]}]})"}});
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    EXPECT_EQ(e->GetScenes().Find("Camera")->GetTransform().localScale.x, 1);
}
