/*
 * Checks a piece from its setup through play: its tile, initial turn and scatter, its drawing
 * order when grabbed, the tap that turns it, and its animated moves and shadow. Rotation counts
 * clockwise quarter turns. The collider doubles as the lock: it is off while a piece travels or
 * turns, so that input can't reach it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "BoardFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/PuzzleAnimator.h"
#include "game/puzzle/core/PuzzleOrderController.h"
#include "game/puzzle/core/PuzzlePositionRandomizer.h"
#include "game/puzzle/core/SpriteList.h"

using puzzle_test::Board;
using puzzle_test::BoardOptions;

namespace {

PuzzleOrderController& Order(Board& b) {
    return *b.Object("Board").GetComponent<PuzzleOrderController>();
}

// Brings the z angle into the range from 0 to 360. fmod keeps the sign of its argument, so -90
// stays -90 and becomes 270 by adding a full turn.
float TurnOf(Puzzle& p) {
    float z = std::fmod(p.GetTransform().EulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

}  // namespace

TEST(PuzzleInitializer, NumbersDressesTurnsAndScattersThePieces) {
    Board b({.columns = 3, .rows = 2});
    // One frame only: the pieces are dressed and turned but have not arrived, which is why each
    // collider is off here and on after the 0.7 seconds below.
    b.Frames(1);
    auto tiles = b.Engine()->GetAssets().Load<SpriteList>("lists/tiles.json");
    for (int i = 0; i < 6; ++i) {
        Puzzle& p = b.Piece(i);
        EXPECT_EQ(p.Index, i);
        EXPECT_EQ(p.Sprite(), (*tiles)[i]);
        EXPECT_EQ(p.spriteRenderer->sortingOrder, i);
        EXPECT_EQ(p.Shadow->sortingOrder, i - 1);
        // Rotation 1 expects 270. Rotation 0 gives 360, which the outer fmod brings to 0 to match
        // TurnOf.
        EXPECT_NEAR(TurnOf(p), std::fmod(360 - 90.0f * static_cast<float>(p.Rotation), 360.0f), 0.01f);
        EXPECT_FALSE(p.Collider->Enabled()) << "no piece can be grabbed before it arrives";
    }
    EXPECT_EQ(Order(b).TopOrder, 6);

    b.Seconds(0.7f);
    auto& randomizer = *b.Object("Randomizer").GetComponent<PuzzlePositionRandomizer>();
    std::set<float> heights;
    for (int i = 0; i < 6; ++i) {
        heights.insert(b.Piece(i).GetTransform().Position().y);
        engine::Vec3 p = b.Piece(i).GetTransform().Position();
        EXPECT_GE(p.x, randomizer.topLeftPosition.x);
        EXPECT_LE(p.x, randomizer.bottomRightPosition.x);
        EXPECT_LE(p.y, randomizer.topLeftPosition.y);
        EXPECT_GE(p.y, randomizer.bottomRightPosition.y);
        EXPECT_TRUE(b.Piece(i).Collider->Enabled());
    }
    EXPECT_GT(heights.size(), 3u) << "places spread over the whole area";
}

// Twelve seeds with nine pieces each give 108 draws; 0, 1 and 2 must all turn up among them, and a
// single 3 fails the test.
TEST(PuzzleInitializer, InitialTurnsAreZeroToTwoQuarterTurns) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Board b({.columns = 3, .rows = 3, .probe = false}, seed);
        b.Frames(1);
        for (int i = 0; i < 9; ++i)
            seen.insert(b.Piece(i).Rotation);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(PuzzleOrderController, GrabbingRaisesThePieceAndItsShadowAboveAllOthers) {
    Board b;
    b.Settle();
    // The three pieces begin with orders 0 to 2. Each grab here raises the top by two, giving 5, 7
    // and 9, so the shadow, one below its piece, still lies above the other pieces.
    b.DragPiece(1, {0, -2.5f, 0});
    EXPECT_EQ(b.Piece(1).spriteRenderer->sortingOrder, 5);
    EXPECT_EQ(b.Piece(1).Shadow->sortingOrder, 4);
    b.DragPiece(0, {-1, -2.5f, 0});
    EXPECT_EQ(b.Piece(0).spriteRenderer->sortingOrder, 7);
    b.DragPiece(1, {1, -2.5f, 0});
    EXPECT_EQ(b.Piece(1).spriteRenderer->sortingOrder, 9);
    EXPECT_EQ(b.Piece(1).Shadow->sortingOrder, 8);
}

TEST(ClickRotate, ATapTurnsAQuarterTurnClockwiseAndLocksThePieceWhileItTurns) {
    Board b;
    b.Settle();
    Puzzle& p = b.Piece(2);
    // Starting from three quarter turns tests the wrap from 3 to 0. The angle is set along with
    // the count because both describe the same turn.
    p.Rotation = 3;
    p.GetTransform().SetEulerAngles({0, 0, -270});
    b.Tap(2);
    EXPECT_EQ(p.Rotation, 0);
    EXPECT_FALSE(p.Collider->Enabled());
    EXPECT_EQ(p.spriteRenderer->sortingOrder, Order(b).TopOrder);

    b.Tap(2);
    EXPECT_EQ(p.Rotation, 0) << "a turning piece takes no tap";
    b.Seconds(0.3f);
    EXPECT_TRUE(p.Collider->Enabled());
    EXPECT_NEAR(TurnOf(p), 0, 0.01f);
}

TEST(ClickRotate, TheClickThatEndsADragDoesNotTurn) {
    Board b;
    b.Settle();
    int before = b.Piece(0).Rotation;
    b.DragPiece(0, {-1.2f, -3, 0});
    EXPECT_EQ(b.Piece(0).Rotation, before);
    EXPECT_TRUE(b.Piece(0).Collider->Enabled());
}

TEST(PuzzleAnimator, AMoveStartsOnALaterFrameFromWhereThePieceWasAndCanStayLocked) {
    Board b;
    b.Settle();
    Puzzle& p = b.Piece(0);
    engine::Vec3 origin = p.GetTransform().Position();
    // The final false keeps the collider off even after arrival, which the last check confirms.
    p.Animator->MoveTo({1, -3, 0}, 0.2f, 0, false);
    EXPECT_FALSE(p.Collider->Enabled());
    b.Frames(1);
    EXPECT_EQ(p.GetTransform().Position().x, origin.x);
    b.Seconds(0.5f);
    EXPECT_NEAR(p.GetTransform().Position().x, 1, 1e-4);
    EXPECT_NEAR(p.GetTransform().Position().y, -3, 1e-4);
    EXPECT_FALSE(p.Collider->Enabled());
}

TEST(PuzzleShadowController, ShadowRisesWhileDraggedAndFallsFromOneOnRelease) {
    Board b;
    b.Settle();
    Puzzle& p = b.Piece(1);
    engine::Vec2 start = b.ScreenOf(p.GetTransform().Position());
    b.Press(start);
    b.MoveTo({start.x + 40, start.y});
    b.MoveTo({start.x + 60, start.y});
    // The alpha is caught partway through its rise, strictly between 0 and 1; after the release it
    // must come back to exactly 0.
    EXPECT_GT(p.Shadow->color.a, 0);
    EXPECT_LT(p.Shadow->color.a, 1);
    b.Release({start.x + 60, start.y});
    b.Seconds(0.3f);
    EXPECT_EQ(p.Shadow->color.a, 0);
}
