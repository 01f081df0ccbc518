#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/IBeginDragListener.h"
#include "game/puzzle/core/IDragListener.h"
#include "game/puzzle/core/IDropListener.h"
#include "game/puzzle/core/IMatchFailureListener.h"
#include "game/puzzle/core/IMatchSuccessListener.h"
#include "support/TestEngine.h"

class Puzzle;
class Slot;

namespace puzzle_test {

/// Records every listener call it gets, in order, into log.
class ProbeListener : public engine::Behaviour,
                      public IBeginDragListener,
                      public IDragListener,
                      public IDropListener,
                      public IMatchSuccessListener,
                      public IMatchFailureListener {
  public:
    static std::vector<std::string> log;
    using engine::Behaviour::OnBeginDrag;
    using engine::Behaviour::OnDrag;
    void OnBeginDrag(Puzzle& puzzle) override;
    void OnDrag(Puzzle& puzzle) override;
    void OnDrop(Puzzle& puzzle) override;
    void OnSuccess(Puzzle& puzzle, Slot& slot) override;
    void OnFailure(Puzzle& puzzle, Slot& slot) override;
};

/// What the board scene of a test holds.
struct BoardOptions {
    int columns = 3;
    int rows = 1;
    /// Pieces start at these world points (default: below the board, in a row).
    std::vector<engine::Vec2> pieceStarts;
    /// Slot names that start inactive.
    std::vector<int> inactiveSlots;
    bool probe = true;
};

/// A headless board scene: slots of 1.6 units in a grid whose top row stands at y 3, one piece per slot,
/// the scatter area from (-2, -2) to (2, -4), and the match feedback of the real game scene.
class Board {
  public:
    explicit Board(BoardOptions options = {}, uint64_t seed = 7);

    testing_support::TestEngine& Engine() { return e; }
    Puzzle& Piece(int i);
    Slot& SlotAt(int i);
    engine::SceneObject& Object(const std::string& path);
    int SlotCount() const { return options_.columns * options_.rows; }
    engine::Vec3 SlotPosition(int i) const;

    void Frames(int n) { e.Frames(n); }
    void Seconds(float s) { e.Frames(static_cast<int>(s * 60 + 0.5f)); }
    /// Lets the pieces finish their first glide, then lays them out side by side in the scatter area, apart.
    void Settle();

    engine::Vec2 ScreenOf(engine::Vec3 world);
    void Press(engine::Vec2 screen);
    void MoveTo(engine::Vec2 screen);
    void Release(engine::Vec2 screen);
    /// Presses piece i off its centre by grab (world units) and moves past the drag threshold.
    void Grab(int i, engine::Vec2 grab = {});
    /// Moves the pointer in steps so that the grabbed piece heads for a world point.
    void DragTo(engine::Vec3 to, int steps = 8);
    /// A one-pixel move: the drag listeners run again with the piece where the physics put it.
    void Nudge();
    void Drop();
    /// Grab, DragTo and Drop.
    void DragPiece(int i, engine::Vec3 to, engine::Vec2 grab = {}, int steps = 8);
    void Tap(int i);
    /// Turns piece i upright with taps, waiting for each turn to end; false when the taps do not turn it.
    bool MakeUpright(int i);

  private:
    BoardOptions options_;
    engine::Vec2 pointer_;
    /// Screen offset from the pointer to the grabbed piece.
    engine::Vec2 held_;
    testing_support::TestEngine e;
};

std::string SceneOf(const BoardOptions& options);
std::string TinyPng();
std::string TinyWav();

}  // namespace puzzle_test
