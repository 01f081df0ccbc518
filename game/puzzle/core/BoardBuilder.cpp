/*
 * Builds a square grid of slots and pieces from two templates and adapts the objects around it to
 * the cell size. OnLoad derives the side from the tile count, picks the layouts' scale data,
 * instantiates slot and piece i at the same local position and fills the initializer's list in
 * that order. One shared factor shrinks the new objects, the highlight and the spreader's piece
 * size. The last two are multiplied in place, so a second run on the same scene would shrink them
 * again and add a second set of slots and pieces.
 */
#include "game/puzzle/core/BoardBuilder.h"

#include <string>

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/Template.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/PuzzleInitializer.h"
#include "game/puzzle/core/PuzzleLevel.h"
#include "game/puzzle/core/ScatterSpreader.h"
#include "game/puzzle/view/PuzzleBoundsPositionHandler.h"
#include "game/puzzle/view/ScaleData.h"
#include "game/puzzle/view/SceneResponsiveManager.h"

namespace {

// Before every other component of the scene: they find the slots and pieces when they load.
constexpr int kFirst = -1000;

const auto registered = engine::Reflect<BoardBuilder>("BoardBuilder")
                            .Field("sprites", &BoardBuilder::sprites)
                            .Field("slotTemplate", &BoardBuilder::slotTemplate)
                            .Field("pieceTemplate", &BoardBuilder::pieceTemplate)
                            .Field("slots", &BoardBuilder::slots)
                            .Field("pieces", &BoardBuilder::pieces)
                            .Field("highlight", &BoardBuilder::highlight)
                            .Field("initializer", &BoardBuilder::initializer)
                            .Field("spreader", &BoardBuilder::spreader)
                            .Field("bounds", &BoardBuilder::bounds)
                            .Field("gridSize", &BoardBuilder::gridSize)
                            .Field("layout", &BoardBuilder::layout)
                            .Field("wideLayout", &BoardBuilder::wideLayout)
                            .Field("levelScales", &BoardBuilder::levelScales)
                            .Field("levelWideScales", &BoardBuilder::levelWideScales)
                            .Order(kFirst);

// The templates are drawn for a board of 3 x 3.
constexpr int kTemplateSide = 3;

engine::Vec3 Scaled(engine::Vec3 v, float by) {
    return {v.x * by, v.y * by, v.z};
}

}  // namespace

void BoardBuilder::OnLoad() {
    side_ = PuzzleLevel::Side(sprites ? static_cast<size_t>(sprites->Count()) : 0);
    float cell = gridSize / static_cast<float>(side_);
    // The grid keeps its size, so more cells mean smaller pieces: with a gridSize of 4.8 and 4 per
    // side, a cell is 4.8 / 4 = 1.2 and the factor 3 / 4 = 0.75.
    float shrink = static_cast<float>(kTemplateSide) / static_cast<float>(side_);
    int harder = side_ - kTemplateSide;
    auto useLevelScale = [harder](SceneResponsiveManager* target,
                                  const std::vector<std::shared_ptr<ScaleData>>& data) {
        // Side 4 gives harder = 1 and takes data[0], side 5 takes data[1]. Side 3, a list that is
        // too short or an empty entry leaves the target's own scale data in place.
        if (target && harder > 0 && harder <= static_cast<int>(data.size()) && data[harder - 1])
            target->scaleData = data[harder - 1];
    };
    useLevelScale(layout.Get(), levelScales);
    useLevelScale(wideLayout.Get(), levelWideScales);
    engine::SceneManager& scenes = GetServices().GetScenes();
    initializer->puzzles.clear();
    for (int i = 0; i < side_ * side_; ++i) {
        int column = i % side_, row = i / side_;
        // Centres the grid on the parent's origin, with y falling from row to row. At 3 per side
        // and a cell of 1.6, i = 5 is column 2, row 1: x = (2 - 1) * 1.6 = 1.6 and y = (1 - 1) *
        // 1.6 = 0.
        engine::Vec3 at{(static_cast<float>(column) - static_cast<float>(side_ - 1) * 0.5f) * cell,
                        (static_cast<float>(side_ - 1) * 0.5f - static_cast<float>(row)) * cell, 0};
        engine::SceneObject* slot = scenes.Instantiate(*slotTemplate, slots.Get());
        slot->name = "Slot-" + std::to_string(i);
        slot->GetTransform().localPosition = at;
        slot->GetTransform().localScale = Scaled(slot->GetTransform().localScale, shrink);
        engine::SceneObject* piece = scenes.Instantiate(*pieceTemplate, pieces.Get());
        piece->name = "Piece-" + std::to_string(i);
        piece->GetTransform().localPosition = at;
        piece->GetTransform().localScale = Scaled(piece->GetTransform().localScale, shrink);
        initializer->puzzles.emplace_back(piece->GetComponent<Puzzle>());
    }
    if (highlight)
        highlight->GetTransform().localScale = Scaled(highlight->GetTransform().localScale, shrink);
    if (spreader)
        spreader->pieceSize *= shrink;
    // Read after the loop, since the slots do not exist before it.
    if (bounds)
        bounds->bottomSlot = slots->Child(slots->ChildCount() - 1);
}
