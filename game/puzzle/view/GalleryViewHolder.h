#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Fwd.h"

class GalleryItemView;

/// Which of the gallery's three item views stands left of, at and right of the current picture.
struct GalleryViewHolder {
    engine::Ref<GalleryItemView> Left;
    engine::Ref<GalleryItemView> Current;
    engine::Ref<GalleryItemView> Right;
};

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<GalleryViewHolder>>;

}  // namespace engine
