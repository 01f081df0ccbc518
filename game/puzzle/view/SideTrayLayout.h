#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"
#include "game/puzzle/view/CameraDataHandler.h"

class BoardBuilder;
class ScatterSpreader;

/// On a screen held sideways, the harder levels' pieces would be too small for a thumb with the tray under
/// the board: there the board takes the left of the view at a cell size fit for a finger (less where the
/// view's height does not allow it), and the scatter area the rest of the view to its right. Places the board
/// and the scatter area's corner markers, and the result panel over the tray, where it leaves the finished
/// picture in sight; earlier handlers' placement stands elsewhere.
class SideTrayLayout : public CameraDataHandler {
  public:
    engine::Ref<engine::SceneObject> board;
    engine::Ref<BoardBuilder> builder;
    engine::Ref<ScatterSpreader> spreader;
    engine::Ref<engine::SceneObject> topLeftBound;
    engine::Ref<engine::SceneObject> bottomRightBound;
    /// Anchored at the bottom centre of the screen; moved to stand under the middle of the tray.
    engine::Ref<engine::RectTransform> resultDock;
    /// Views at least this much wider than high, boards of at least this many pieces per side.
    float minAspect = 1.2f;
    int minSide = 4;
    /// World units: a cell of the board, the most the board may take of the view's height, and the room
    /// kept to the view's edges, below its top and between the board and the tray.
    float cellSize = 1.45f;
    float maxGridHeight = 7.6f;
    float margin = 0.2f;
    float topMargin = 0.85f;
    float gap = 0.5f;
    /// The board's half height, frame included, over the grid's half height.
    float frame = 1.07f;

    void HandleCameraData(const CameraData& data) override;
};
