#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/SpriteList.h"

namespace engine {
class Template;
}  // namespace engine

class PuzzleBoundsPositionHandler;
class PuzzleInitializer;
class ScaleData;
class SceneResponsiveManager;
class ScatterSpreader;

/// Lays out the board for the chosen picture's level when the game scene loads, before anything else of
/// the scene: a square of slots and one piece per tile, named Slot-i and Piece-i in slot order (rows from
/// the top, left to right). The grid keeps its size and its cells shrink as their number grows; at the harder
/// levels the layout scales the board by the level's own scale data, so that a piece stays large enough for
/// a thumb while the tray keeps room for all of them. Its object must be the scene's first: the others find
/// the slots and pieces when they load.
class BoardBuilder : public engine::Behaviour {
  public:
    /// The chosen picture's tiles; a square number of them sets the pieces per side.
    std::shared_ptr<SpriteList> sprites;
    std::shared_ptr<engine::Template> slotTemplate;
    std::shared_ptr<engine::Template> pieceTemplate;
    engine::Ref<engine::SceneObject> slots;
    engine::Ref<engine::SceneObject> pieces;
    /// Scaled with the cells.
    engine::Ref<engine::SceneObject> highlight;
    engine::Ref<PuzzleInitializer> initializer;
    engine::Ref<ScatterSpreader> spreader;
    engine::Ref<PuzzleBoundsPositionHandler> bounds;
    /// Side of the grid in the board's units.
    float gridSize = 4.8f;
    /// Scale the board with the screen's shape: on phones and on wider screens.
    engine::Ref<SceneResponsiveManager> layout;
    engine::Ref<SceneResponsiveManager> wideLayout;
    /// The layouts' scale data at 4, 5, 6... pieces per side; a layout keeps its own where none is given.
    std::vector<std::shared_ptr<ScaleData>> levelScales;
    std::vector<std::shared_ptr<ScaleData>> levelWideScales;

    void OnLoad() override;
    /// Pieces per side of the board built.
    int Side() const { return side_; }

  private:
    int side_ = 3;
};
