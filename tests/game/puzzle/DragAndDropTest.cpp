/*
 * Plays pieces of a small board with injected pointer input and checks what the drag and drop
 * system reports and where the pieces end up. A typical test builds a Board, lets it settle,
 * clears the static ProbeListener log, drags a piece and compares the logged lines with the
 * expected ones. The log is shared by the whole program, so it has to be cleared after settling
 * and before the drag, or lines from earlier cases would count as results. Other tests look at
 * positions or at the gathered listener lists instead.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/puzzle/core/DragAndDropSystem.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/Slot.h"

using puzzle_test::Board;
using puzzle_test::BoardOptions;
using puzzle_test::ProbeListener;

namespace {

// Filters the probe log down to drop, success and failure lines, keeping their order. The begin
// and drag lines go because the tests compare whole vectors, and drag lines would make the result
// depend on how many moves a helper sends.
std::vector<std::string> Decisions() {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "drag Piece-0" is left out and "drop Piece-0" is kept.
    for (auto& line : ProbeListener::log)
        if (line.rfind("drag ", 0) != 0 && line.rfind("begin ", 0) != 0)
            out.push_back(line);
    return out;
}

}  // namespace

TEST(DragAndDropSystem, ThePieceKeepsTheOffsetAtWhichItWasGrabbed) {
    Board b;
    b.Settle();
    Puzzle& p = b.Piece(1);
    engine::Vec3 from = p.GetTransform().Position();
    engine::Vec2 grab = b.ScreenOf({from.x + 0.4f, from.y + 0.3f, 0});
    b.Press(grab);
    // The drag begins once the pointer has moved past the threshold: the offset is taken there.
    engine::Vec2 begin{grab.x + 20, grab.y};
    b.MoveTo(begin);
    b.Frames(2);
    // This baseline is read after the drag has begun, so the 20 pixels spent on passing the
    // threshold are not counted in the distances below.
    engine::Vec2 atBegin{p.Body->Position().x, p.Body->Position().y};
    // Five moves of 12 and -9 pixels add up to 60 and -45. At 128 pixels per world unit the piece
    // has to travel about 0.469 to the right and 0.352 down.
    for (int k = 1; k <= 5; ++k)
        b.MoveTo({begin.x + 12.0f * static_cast<float>(k), begin.y - 9.0f * static_cast<float>(k)});
    b.Frames(2);
    engine::Vec3 to = p.GetTransform().Position();
    EXPECT_NEAR(to.x, atBegin.x + 60 / 128.0f, 1e-3);
    EXPECT_NEAR(to.y, atBegin.y - 45 / 128.0f, 1e-3);
    b.Release({begin.x + 60, begin.y - 45});
}

TEST(DragAndDropSystem, ADropOverNoSlotTellsOnlyTheDropListeners) {
    Board b;
    b.Settle();
    ProbeListener::log.clear();
    // The slots stand in a row at y = 3, so at y = -2.5 the piece overlaps none of them and
    // neither a success nor a failure line may follow the drop.
    b.DragPiece(0, {-1.5f, -2.5f, 0});
    EXPECT_EQ(Decisions(), std::vector<std::string>{"drop Piece-0"});
    EXPECT_EQ(ProbeListener::log.front(), "begin Piece-0");
    // A second later the piece must still lie where it was let go, with its collider on, so that
    // it can be taken again.
    b.Seconds(1);
    EXPECT_NEAR(b.Piece(0).GetTransform().Position().x, -1.5f, 0.02f);
    EXPECT_TRUE(b.Piece(0).Collider->Enabled());
}

TEST(DragAndDropSystem, DecidesByTheNearestOverlappedSlotAndTheTurn) {
    struct Case {
        const char* name;
        int piece;
        int turns;
        // Slot-1 is at x = 0 and Slot-2 at x = 1.6. Dropped at 1.0 the piece is 1.0 from its own
        // slot but 0.6 from the neighbour, which wins; at 0.6 the distances are swapped.
        float dropX;
        const char* expected;
    };
    const Case cases[] = {
        {"upright over its own slot", 1, 0, 0, "success Piece-1 Slot-1"},
        {"turned once over its own slot", 1, 1, 0, "failure Piece-1 Slot-1"},
        {"turned twice", 1, 2, 0, "failure Piece-1 Slot-1"},
        {"turned three times", 1, 3, 0, "failure Piece-1 Slot-1"},
        {"nearer to the neighbour", 1, 0, 1.0f, "failure Piece-1 Slot-2"},
        {"nearer to its own slot", 1, 0, 0.6f, "success Piece-1 Slot-1"},
    };
    for (const Case& c : cases) {
        // Each case gets its own board, because a success locks the piece and a failure moves it.
        Board b;
        b.Settle();
        b.Piece(c.piece).Rotation = c.turns;
        ProbeListener::log.clear();
        b.DragPiece(c.piece, {c.dropX, 3, 0});
        // Comparing the whole vector also fixes the order: the drop is told before its outcome,
        // and there is just one outcome.
        EXPECT_EQ(Decisions(), (std::vector<std::string>{"drop Piece-1", c.expected})) << c.name;
    }
}

TEST(DragAndDropSystem, EqualDistancesGoToTheSlotEnteredFirst) {
    Board b;
    b.Settle();
    ProbeListener::log.clear();
    // Along the row from the left, the piece enters Slot-0 before Slot-1 and stops on their border.
    b.Grab(2);
    // Starting to the left of the row makes Slot-0 the first one entered. Coming from the right
    // would reverse the order that settles the tie.
    b.DragTo({-2.6f, 3, 0});
    b.DragTo({-0.8f, 3, 0});
    // x = -0.8 is 0.8 away from both -1.6 and 0. The body is placed there directly since a pointer
    // drag can miss by a fraction of a pixel and break the tie; the frames that follow let physics
    // carry out the move before the drop.
    b.Piece(2).Body->MovePosition({-0.8f, 3});
    b.Frames(3);
    b.Drop();
    // Piece-2 belongs to neither slot, so the outcome is a failure either way and only the slot's
    // name shows who won the tie.
    EXPECT_EQ(Decisions(), (std::vector<std::string>{"drop Piece-2", "failure Piece-2 Slot-0"}));
}

TEST(DragAndDropSystem, ListenersAreGatheredOnceFromActiveObjectsInHierarchyOrder) {
    Board b;
    auto& system = *b.Object("Board").GetComponent<DragAndDropSystem>();
    EXPECT_EQ(system.beginDragListeners.Count(), 4u);
    EXPECT_EQ(system.dropListeners.Count(), 4u);
    EXPECT_EQ(system.dragListeners.Count(), 2u);
    EXPECT_EQ(system.successListeners.Count(), 4u);
    EXPECT_EQ(system.failureListeners.Count(), 2u);
    // The order inside the list is checked as well as its size, so moving these objects in the
    // hierarchy can fail this test.
    EXPECT_EQ(system.successListeners.At(0)->Type().name, "AnimationHandler");
    EXPECT_EQ(system.successListeners.At(2)->Type().name, "AudioClipHandler");
    EXPECT_EQ(system.successListeners.At(3)->Type().name, "MatchedPuzzleCounter");
}

TEST(DragAndDropSystem, ASecondFingerIsIgnoredWhileTheFirstDrags) {
    Board b;
    b.Settle();
    engine::Vec3 second = b.Piece(2).GetTransform().Position();
    b.Grab(0);
    engine::Vec2 other = b.ScreenOf(second);
    auto& input = b.Engine()->GetInput();
    input.Inject({.kind = engine::InputEvent::Kind::PointerDown, .position = other, .pointer = 1});
    b.Frames(1);
    // The second pointer ends 120 pixels left and 160 up from its start, 200 in all. That is far
    // beyond the 20 pixels that start a drag in the first test, so the threshold can not be what
    // holds Piece-2 back.
    for (int k = 1; k <= 4; ++k) {
        input.Inject(
            {.kind = engine::InputEvent::Kind::PointerMove,
             .position = {other.x - 30.0f * static_cast<float>(k), other.y + 40.0f * static_cast<float>(k)},
             .pointer = 1});
        b.Frames(1);
    }
    b.DragTo({-1, -3, 0});
    b.Drop();
    // Exact equality is meant here: Piece-2 must not have moved at all, whereas the dragged piece
    // is allowed a small pointer error.
    EXPECT_EQ(b.Piece(2).GetTransform().Position().x, second.x);
    EXPECT_NEAR(b.Piece(0).GetTransform().Position().x, -1, 0.05f);
}
