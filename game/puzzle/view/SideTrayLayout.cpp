/*
 * Moves the board to the left of a wide view and the scatter area to its right, working from left
 * to right. The grid's size gives the board's scale and framed half height; these place the board,
 * its right edge starts the tray, and the tray's middle places the result panel. When the view is
 * too narrow or the board has too few pieces per side, nothing is touched.
 */
#include "game/puzzle/view/SideTrayLayout.h"

#include <algorithm>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzle/core/BoardBuilder.h"
#include "game/puzzle/core/ScatterSpreader.h"

namespace {

const auto registered = engine::Reflect<SideTrayLayout>("SideTrayLayout")
                            .Field("board", &SideTrayLayout::board)
                            .Field("builder", &SideTrayLayout::builder)
                            .Field("spreader", &SideTrayLayout::spreader)
                            .Field("topLeftBound", &SideTrayLayout::topLeftBound)
                            .Field("bottomRightBound", &SideTrayLayout::bottomRightBound)
                            .Field("resultDock", &SideTrayLayout::resultDock)
                            .Field("minAspect", &SideTrayLayout::minAspect)
                            .Field("minSide", &SideTrayLayout::minSide)
                            .Field("cellSize", &SideTrayLayout::cellSize)
                            .Field("maxGridHeight", &SideTrayLayout::maxGridHeight)
                            .Field("margin", &SideTrayLayout::margin)
                            .Field("topMargin", &SideTrayLayout::topMargin)
                            .Field("gap", &SideTrayLayout::gap)
                            .Field("frame", &SideTrayLayout::frame);

}  // namespace

void SideTrayLayout::HandleCameraData(const CameraData& data) {
    int side = builder->Side();
    if (data.AspectRatio < minAspect || side < minSide)
        return;
    // With the default sizes, side 4 gives 4 * 1.45 = 5.8, while side 6 would give 8.7 and is cut
    // to 7.6, so its cells shrink to about 1.27.
    float grid = std::min(maxGridHeight, cellSize * static_cast<float>(side));
    float halfFrame = grid * 0.5f * frame;
    engine::Transform& t = board->GetTransform();
    float scale = grid / builder->gridSize;
    t.localScale = {scale, scale, t.localScale.z};
    float left = -data.Width * 0.5f + margin;
    float top = data.Height * 0.5f - topMargin;
    // A board smaller than the room stands in the middle of it.
    float middle = (top + (-data.Height * 0.5f + margin)) * 0.5f;
    // The lower of the two heights wins, so a board too tall for the room keeps its top at the
    // margin and runs over at the bottom instead. In a view 9 high with the defaults, a 7.6 grid
    // gets -0.416 rather than the middle, -0.325.
    t.SetPosition({left + halfFrame, std::min(middle, top - halfFrame), t.Position().z});

    // Corner markers stand at the centres of the pieces in the corners: half a piece inside the area.
    float half = spreader->pieceSize * scale * 0.5f;
    engine::Vec3 a = topLeftBound->GetTransform().Position();
    engine::Vec3 b = bottomRightBound->GetTransform().Position();
    float trayLeft = left + 2 * halfFrame + gap + half, trayRight = data.Width * 0.5f - margin - half;
    topLeftBound->GetTransform().SetPosition({trayLeft, top - half, a.z});
    bottomRightBound->GetTransform().SetPosition({trayRight, -data.Height * 0.5f + margin + half, b.z});
    if (resultDock) {
        // World x runs from minus to plus half the width, anchors from 0 to 1: in a view 20 wide,
        // a tray from -2 to 8 has its middle at 3, giving (3 + 10) / 20 = 0.65.
        float middle = ((trayLeft + trayRight) * 0.5f + data.Width * 0.5f) / data.Width;
        resultDock->anchorMin.x = middle;
        resultDock->anchorMax.x = middle;
    }
}
