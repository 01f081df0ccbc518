/*
 * Turns the camera's width and height into world positions for two markers, measured by one slot's
 * size and position. HandleCameraData works out a single horizontal offset and mirrors it for the
 * two setters, which keep each marker's own z.
 */
#include "game/puzzle/view/PuzzleBoundsPositionHandler.h"

#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<PuzzleBoundsPositionHandler>("PuzzleBoundsPositionHandler")
                            .Field("topLeftBound", &PuzzleBoundsPositionHandler::topLeftBound)
                            .Field("bottomRightBound", &PuzzleBoundsPositionHandler::bottomRightBound)
                            .Field("bottomSlot", &PuzzleBoundsPositionHandler::bottomSlot)
                            .Field("margin", &PuzzleBoundsPositionHandler::margin);

}  // namespace

void PuzzleBoundsPositionHandler::HandleCameraData(const CameraData& data) {
    float slotSize = bottomSlot->GetTransform().localScale.x;
    // Half a slot comes off along with the margin, so that a slot-sized object centred on a marker
    // stays inside the view: width 6, margin 0.25 and slot 1 give 2.25.
    float offset = data.Width * 0.5f - margin - slotSize * 0.5f;
    SetTopLeftPosition(-offset, slotSize);
    SetBottomRightPosition(offset, data.Height, slotSize);
}

void PuzzleBoundsPositionHandler::SetTopLeftPosition(float offset, float slotSize) {
    engine::Transform& t = topLeftBound->GetTransform();
    float slotY = bottomSlot->GetTransform().Position().y;
    // With the slot at y -1, size 1 and margin 0.25, the marker lands at y -2.25.
    t.SetPosition({offset, slotY - slotSize - margin, t.Position().z});
}

void PuzzleBoundsPositionHandler::SetBottomRightPosition(float offset, float cameraHeight, float slotSize) {
    engine::Transform& t = bottomRightBound->GetTransform();
    // The view's bottom edge lies at -cameraHeight / 2, so height 10, slot 1 and margin 0.25 give
    // 0.5 - 5 + 0.25 = -4.25.
    t.SetPosition({offset, slotSize * 0.5f - cameraHeight * 0.5f + margin, t.Position().z});
}
