/*
 * Loads a one-camera scene into a 500 x 1000 test engine and checks the world area the camera
 * shows, the conversion between pixels and world points, and what a changed screen or an
 * explicitly set aspect does to them.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

TEST(Camera, FollowsTheScreenUnlessItsAspectIsSet) {
    TestEngine e({{"build.json", R"({"scenes": ["Main"]})"},
                  {"scenes/Main.json",
                   R"({"objects": [{"name": "Cam", "position": [1, 0, -10],
                        "components": [{"type": "Camera", "orthographicSize": 5}]}]})"}},
                 {}, {500, 1000});
    e->GetScenes().LoadScene("Main");
    e.Frames(1);
    Camera* cam = Camera::Main(e->GetServices());
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->Aspect(), 0.5f);
    // The height is twice the orthographic size, 10, and the width 10 * 0.5 = 5; centred on x = 1,
    // the left edge is at -1.5.
    EXPECT_EQ(cam->ViewRect(), (Rect{-1.5f, -5, 5, 10}));
    Vec3 corner = cam->ScreenToWorldPoint({500, 1000, 0});
    EXPECT_FLOAT_EQ(corner.x, 3.5f);
    EXPECT_FLOAT_EQ(corner.y, 5);
    e.Backend().SetScreenSize({1000, 1000});
    EXPECT_FLOAT_EQ(cam->Aspect(), 1);

    cam->aspect = 2;
    // The set aspect wins over the square screen: the width is 10 * 2 = 20, so the left edge is 1
    // - 10 = -9.
    EXPECT_EQ(cam->ViewRect(), (Rect{-9, -5, 20, 10}));
    Vec3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint({250, 100, 0}));
    EXPECT_FLOAT_EQ(back.x, 250);
    EXPECT_FLOAT_EQ(back.y, 100);
}
