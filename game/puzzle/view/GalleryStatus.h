#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

class Gallery;
class PuzzleRecords;

/// What the player needs around the gallery's picture: its theme and their progress in it, where they are
/// ("4 / 6"), whether they have finished this picture at the chosen level and their best time on it, and the
/// arrows only where they lead somewhere.
class GalleryStatus : public engine::Behaviour {
  public:
    engine::Ref<::Gallery> gallery;
    /// Shows the place and, once the picture was completed, the best time.
    engine::Ref<engine::Text> counter;
    /// Shows the picture's theme and how many of the theme's pictures are finished at the chosen level.
    engine::Ref<engine::Text> theme;
    engine::Ref<engine::SceneObject> doneMark;
    engine::Ref<engine::SceneObject> previous;
    engine::Ref<engine::SceneObject> next;

    void OnUpdate() override;

  private:
    std::string ThemeLine(const PuzzleRecords& records, int at, int pieces) const;

    int shown_ = -1;
    int shownPieces_ = 0;
};
