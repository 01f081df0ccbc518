/*
 * Checks what follows a drop on the small board: the snap into a right slot, the return to the
 * scatter area after a wrong one, the count of remaining pieces, the sounds and the end of the
 * game. The highlight that marks the closest slot during a drag is covered too. Feedback collects
 * the shared value, event and audio objects through the board's engine, so it is built after the
 * Board it refers to. Since the reactions take time, tests check the state right after the drop
 * and again once some frames have run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "game/puzzle/core/ClosestSlotHighlighter.h"
#include "game/puzzle/core/GameAudio.h"
#include "game/puzzle/core/IntValue.h"
#include "game/puzzle/core/NativeEvent.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/PuzzlePositionRandomizer.h"
#include "game/puzzle/core/Slot.h"
#include "game/puzzle/view/Timer.h"

using puzzle_test::Board;
using puzzle_test::BoardOptions;

namespace {

// The members are initialised in the order they are declared, and the later ones are loaded
// through b, so b has to stay first.
struct Feedback {
    Board& b;
    std::shared_ptr<IntValue> remaining = b.Engine()->GetAssets().Load<IntValue>("values/remaining.json");
    std::shared_ptr<NativeEvent<>> over = b.Engine()->GetAssets().Load<NativeEvent<>>("events/over.json");
    GameAudio& audio = *b.Object("Board/Feedback").GetComponent<GameAudio>();
    engine::AudioSource& source = *b.Object("Board/Feedback").GetComponent<engine::AudioSource>();
    int gameOvers = 0;

    explicit Feedback(Board& board) : b(board) {
        // The closure keeps the address of this object, so a Feedback must not be copied or moved
        // to another place while the event can still be raised.
        over->AddListener(NativeEvent<>::Handler::Closure([this] { ++gameOvers; }));
    }
    // Drops piece i upright on its own slot and waits half a second, which covers the pause and
    // the snap. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Place(int i) {
        ASSERT_TRUE(b.MakeUpright(i));
        b.DragPiece(i, b.SlotPosition(i));
        b.Seconds(0.5f);
    }
};

}  // namespace

TEST(MatchFeedback, ARightDropSnapsAfterAPauseAndLocksThePiece) {
    Board b;
    b.Settle();
    Feedback f(b);
    EXPECT_EQ(f.remaining->Value(), 3);
    ASSERT_TRUE(b.MakeUpright(0));
    // Slot-0 is at {-1.6, 3}, so the piece is let go 0.2 to the right of it and 0.1 below. The
    // offset makes the later snap visible.
    b.DragPiece(0, {-1.4f, 2.9f, 0});
    Puzzle& p = b.Piece(0);
    // The piece is locked and counted at once, before it has moved to the slot, so it can not be
    // grabbed during the pause.
    EXPECT_FALSE(p.Enabled());
    EXPECT_FALSE(p.Collider->Enabled());
    EXPECT_EQ(f.remaining->Value(), 2);
    EXPECT_EQ(f.source.clip, f.audio.matchSuccess);
    EXPECT_TRUE(f.source.IsPlaying());

    // After 0.1 s the piece still stands where it was dropped; 0.4 s later it has reached the
    // slot.
    b.Seconds(0.1f);
    EXPECT_NEAR(p.GetTransform().Position().x, -1.4f, 0.02f);
    b.Seconds(0.4f);
    EXPECT_NEAR(p.GetTransform().Position().x, -1.6f, 1e-4);
    EXPECT_NEAR(p.GetTransform().Position().y, 3, 1e-4);

    b.DragPiece(0, {0, -3, 0});
    EXPECT_NEAR(p.GetTransform().Position().x, -1.6f, 1e-4) << "a placed piece can not be moved again";
}

TEST(MatchFeedback, ASnapGlidesFromWhereThePieceWasLetGoThoughItsLastMoveWasNotSteppedYet) {
    Board b;
    b.Settle();
    Feedback f(b);
    ASSERT_TRUE(b.MakeUpright(0));
    engine::Vec3 slot = b.SlotPosition(0);
    b.Grab(0);
    b.DragTo({slot.x + 0.5f, slot.y - 0.4f, 0});
    // The last move and the release arrive in one frame, before a physics step has taken the piece there.
    // The grab held the piece 12 pixels left of the pointer.
    engine::Vec2 pointer = b.ScreenOf({slot.x + 0.2f, slot.y - 0.15f, 0});
    pointer.x += 12;
    b.Engine()->GetInput().Inject({.kind = engine::InputEvent::Kind::PointerMove, .position = pointer});
    // Both events are queued before a single frame runs, so the release is handled while the body
    // may still be at the place of the earlier drag.
    b.Engine()->GetInput().Inject({.kind = engine::InputEvent::Kind::PointerUp, .position = pointer});
    b.Frames(1);
    Puzzle& p = b.Piece(0);
    auto distance = [&] {
        engine::Vec3 at = p.GetTransform().Position();
        return std::hypot(at.x - slot.x, at.y - slot.y);
    };
    float last = distance();
    // Offsets of 0.2 and 0.15 give a distance of 0.25. A larger value would mean that the last
    // move was lost.
    EXPECT_NEAR(last, std::hypot(0.2f, 0.15f), 0.02f);
    // Over 36 frames, 0.6 s, the distance may stay the same or shrink but not grow, apart from
    // rounding. A glide starting from the old position would jump outwards and fail here.
    for (int frame = 0; frame < 36; ++frame) {
        b.Frames(1);
        EXPECT_LE(distance(), last + 1e-4f) << "frame " << frame << ": the piece moved away from its slot";
        last = distance();
    }
    EXPECT_LT(last, 1e-3f);
}

TEST(MatchFeedback, AWrongDropSendsThePieceToANewPlaceInTheScatterArea) {
    Board b;
    b.Settle();
    Feedback f(b);
    ASSERT_TRUE(b.MakeUpright(0));
    // x = 1.6 is the place of Slot-2, so an upright Piece-0 is still wrong there. Its collider
    // stays off on the way back and is on again after 0.8 s.
    b.DragPiece(0, {1.6f, 3, 0});
    EXPECT_FALSE(b.Piece(0).Collider->Enabled());
    EXPECT_EQ(f.remaining->Value(), 3);
    b.Seconds(0.8f);
    engine::Vec3 p = b.Piece(0).GetTransform().Position();
    EXPECT_GE(p.x, -2);
    EXPECT_LE(p.x, 2);
    EXPECT_LE(p.y, -2);
    EXPECT_GE(p.y, -4);
    EXPECT_TRUE(b.Piece(0).Collider->Enabled());
}

TEST(MatchFeedback, TheLastRightDropEndsTheGameOnce) {
    Board b;
    b.Settle();
    Feedback f(b);
    auto& timer = *b.Object("Timer").GetComponent<Timer>();
    f.Place(0);
    f.Place(1);
    EXPECT_EQ(f.gameOvers, 0);
    f.Place(2);
    EXPECT_EQ(f.remaining->Value(), 0);
    EXPECT_EQ(f.gameOvers, 1);
    EXPECT_EQ(f.source.clip, f.audio.gameOver);
    // The timer counts whole seconds, so the wait of 2.5 s would show up as at least two more if
    // it were still running.
    int stoppedAt = timer.elapsedSeconds;
    b.Seconds(2.5f);
    EXPECT_EQ(timer.elapsedSeconds, stoppedAt);
}

TEST(MatchFeedback, TheSpaceKeyRaisesGameOverWhateverTheCount) {
    Board b;
    b.Settle();
    Feedback f(b);
    b.Engine()->GetInput().Inject({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Space});
    b.Frames(1);
    EXPECT_EQ(f.gameOvers, 1);
    // The key raises the event without touching the count: all three pieces remain open.
    EXPECT_EQ(f.remaining->Value(), 3);
    EXPECT_EQ(f.source.clip, f.audio.gameOver);
}

TEST(ClosestSlotHighlighter, MarksTheSlotUnderTheHeldPieceNotTheOneItLeft) {
    Board b;
    b.Settle();
    auto& highlight = *b.Object("Board/Highlight").GetComponent<ClosestSlotHighlighter>();
    b.Grab(0);
    b.DragTo({-1.6f, 3, 0}, 3);
    b.Frames(2);
    EXPECT_EQ(highlight.lastSlot.Get(), &b.SlotAt(0));
    // The piece goes straight from Slot-0 to its neighbour, and the mark must follow even though
    // it has just left the other slot.
    b.DragTo({0, 3, 0}, 3);
    b.Frames(2);
    EXPECT_EQ(highlight.lastSlot.Get(), &b.SlotAt(1));
    b.Seconds(0.3f);
    EXPECT_NEAR(highlight.GetTransform().Position().x, 0, 1e-4);
    b.Drop();
    EXPECT_FALSE(highlight.lastSlot);
}

TEST(ClosestSlotHighlighter, FadesInAtTheFirstSlotGlidesOnAndFadesOut) {
    Board b;
    b.Settle();
    auto& highlight = *b.Object("Board/Highlight").GetComponent<ClosestSlotHighlighter>();
    b.Grab(0);
    // Ends each drag with a nudge before the highlight is checked.
    auto moveTo = [&](engine::Vec3 w) {
        b.DragTo(w, 3);
        b.Nudge();
    };
    moveTo({-1.6f, 3, 0});
    EXPECT_EQ(highlight.lastSlot.Get(), &b.SlotAt(0));
    // With no slot marked before, the highlight stands on the first one immediately and only its
    // alpha is animated, up to 0.25.
    EXPECT_NEAR(highlight.GetTransform().Position().x, -1.6f, 1e-4);
    b.Seconds(0.3f);
    EXPECT_NEAR(highlight.sprite->color.a, 0.25f, 1e-4);

    moveTo({0, 3, 0});
    EXPECT_EQ(highlight.lastSlot.Get(), &b.SlotAt(1));
    b.Seconds(0.3f);
    EXPECT_NEAR(highlight.GetTransform().Position().x, 0, 1e-4);
    moveTo({1.6f, 3, 0});
    b.Seconds(0.3f);
    EXPECT_NEAR(highlight.GetTransform().Position().x, 1.6f, 1e-4);

    // Four units below the row the piece overlaps no slot. The mark is cleared at once, while the
    // sprite needs the following 0.3 s to fade to zero.
    moveTo({1.6f, -1, 0});
    EXPECT_FALSE(highlight.lastSlot);
    b.Seconds(0.3f);
    EXPECT_EQ(highlight.sprite->color.a, 0);
    b.Drop();
}

TEST(ClosestSlotHighlighter, StandsOnTheMarkedSlotInEveryFrameOfAQuickDrag) {
    Board b;
    b.Settle();
    auto& highlight = *b.Object("Board/Highlight").GetComponent<ClosestSlotHighlighter>();
    b.Grab(0);
    b.DragTo({-1.6f, 3, 0}, 2);
    int marked = 0;
    for (int step = 0; step < 12; ++step) {
        // Twelve positions from x = -1.6 to 1.6, about 0.29 apart, each reached in a short drag
        // with no waiting time for an animation to catch up.
        b.DragTo({-1.6f + 3.2f * static_cast<float>(step) / 11, 3, 0}, 1);
        Slot* slot = highlight.lastSlot.Get();
        ASSERT_TRUE(slot);
        // Sets one bit for each slot index that was marked. Ending with 0b111 proves that the drag
        // passed over all three slots and the position check was not made on a single one.
        marked |= 1 << slot->Index;
        EXPECT_NEAR(highlight.GetTransform().Position().x, slot->GetTransform().Position().x, 1e-4)
            << "step " << step << ": the mark trails its slot";
    }
    EXPECT_EQ(marked, 0b111);
    b.Drop();
}
