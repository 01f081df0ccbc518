#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

class Gallery;

/// What the player needs around the gallery's picture: where they are ("4 / 6"), whether they have finished
/// this picture at the chosen level and their best time on it, and the arrows only where they lead somewhere.
class GalleryStatus : public engine::Behaviour {
  public:
    engine::Ref<::Gallery> gallery;
    /// Shows the place and, once the picture was completed, the best time.
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::SceneObject> doneMark;
    engine::Ref<engine::SceneObject> previous;
    engine::Ref<engine::SceneObject> next;

    void OnUpdate() override;

  private:
    int shown_ = -1;
    int shownPieces_ = 0;
};
