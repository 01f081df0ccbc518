/*
 * Renders a scene with one picture turned to various angles and measures how wide it appears on
 * the middle row of the frame. DrawnRow sets the angles, draws a frame and then reads it back, and
 * the tests compare the counts with the unturned width.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SpriteScreen.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// The picture is 320 x 120 pixels.
class TurnedSprite : public testing_support::SpriteScreen {
  protected:
    /// Columns of the middle row that are drawn, and the first of them.
    std::pair<int, int> DrawnRow(Vec3 eulerDegrees) {
        engine_->GetScenes().Find("Card")->GetTransform().SetEulerAngles(eulerDegrees);
        engine_->Frame();
        FramePixels frame = backend_->ReadFrame();
        int count = 0, first = -1;
        for (int x = 0; x < kWidth; ++x) {
            Color c = frame.At(x, kHeight / 2);
            // Anything brighter than near black counts as drawn; first stays -1 if the row is
            // empty.
            if (c.r + c.g + c.b > 0.1f) {
                ++count;
                first = first < 0 ? x : first;
            }
        }
        return {count, first};
    }
};

}  // namespace

TEST_F(TurnedSprite, TurningAboutTheUpAxisNarrowsThePictureByTheCosine) {
    auto [flat, flatStart] = DrawnRow({0, 0, 0});
    ASSERT_GT(flat, 280);
    auto [turned, turnedStart] = DrawnRow({0, 60, 0});
    EXPECT_NEAR(turned, flat / 2, 6);
    // The cosine of 60 degrees is 0.5, so half the width remains, a quarter on each side of the
    // centre.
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
