#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/view/GalleryViewHolder.h"

class Gallery;

/// Keeps the three item views beside the current picture: the view that falls behind moves three places
/// ahead, with the picture of its new place. At the two ends no view moves.
class GalleryViewRecycler : public engine::Behaviour {
  public:
    engine::Ref<::Gallery> gallery;
    std::shared_ptr<GalleryViewHolder> viewHolder;
    /// Three places along x, in the scroll content's local units.
    engine::Vec3 shiftOffset;

    bool ShouldRecycleLeft() const;
    bool ShouldRecycleRight() const;

    void Initialize();
    /// After the gallery's position went up by one.
    void OnScrollLeft();
    /// After the gallery's position went down by one.
    void OnScrollRight();

  private:
    void ShiftLeft();
    void ShiftRight();
};
