#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TempContent;

namespace {

constexpr int kWidth = 720, kHeight = 1280;

// A 320 x 120 pixel picture in the middle of a camera that shows 100 pixels per world unit.
class TurnedSprite : public ::testing::Test {
  protected:
    void SetUp() override {
        content_.Write("build.json", R"({"scenes": ["Main"]})");
        content_.Write("scenes/Main.json", R"({"objects": [
          {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 6.4,
                                                                    "backgroundColor": "#000000"}]},
          {"name": "Card", "components": [{"type": "SpriteRenderer", "sprite": "art/button.png"}]}]})");
        std::ifstream in("content/art/button.png", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        content_.Write("art/button.png", bytes.str());
        EngineOptions options;
        options.content = content_.Content();
        options.settingsPath = content_.Root() / "settings.db";
        options.frameDuration = 1.0f / 60;
        auto backend =
            MakeSdlBackend({.width = kWidth, .height = kHeight, .offscreen = true, .sound = false});
        backend_ = backend.get();
        engine_ = std::make_unique<Engine>(options, std::move(backend));
        engine_->GetScenes().LoadScene("Main");
        engine_->Frame();
    }

    /// Columns of the middle row that are drawn, and the first of them.
    std::pair<int, int> DrawnRow(Vec3 eulerDegrees) {
        engine_->GetScenes().Find("Card")->GetTransform().SetEulerAngles(eulerDegrees);
        engine_->Frame();
        FramePixels frame = backend_->ReadFrame();
        int count = 0, first = -1;
        for (int x = 0; x < kWidth; ++x) {
            Color c = frame.At(x, kHeight / 2);
            if (c.r + c.g + c.b > 0.1f) {
                ++count;
                first = first < 0 ? x : first;
            }
        }
        return {count, first};
    }

    TempContent content_;
    SdlBackend* backend_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace

TEST_F(TurnedSprite, TurningAboutTheUpAxisNarrowsThePictureByTheCosine) {
    auto [flat, flatStart] = DrawnRow({0, 0, 0});
    ASSERT_GT(flat, 280);
    auto [turned, turnedStart] = DrawnRow({0, 60, 0});
    EXPECT_NEAR(turned, flat / 2, 6);
    EXPECT_NEAR(turnedStart, kWidth / 2 - flat / 4, 6) << "narrowed about its middle";
    auto [edgeOn, edgeStart] = DrawnRow({0, 90, 0});
    EXPECT_LE(edgeOn, 2);
}

TEST_F(TurnedSprite, SeenFromBehindOrTurnedInItsPlaneThePictureKeepsItsWidth) {
    auto [flat, flatStart] = DrawnRow({0, 0, 0});
    auto [behind, behindStart] = DrawnRow({0, 180, 0});
    EXPECT_NEAR(behind, flat, 4);
    auto [tilted, tiltedStart] = DrawnRow({0, 0, 30});
    EXPECT_GT(tilted, flat / 2) << "a turn in the picture's plane still draws it whole";
}
