/*
 * Writes the three views as the names of their scene objects, for printouts.
 */
#include "game/puzzle/view/GalleryViewHolderCodec.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/puzzle/view/GalleryItemView.h"

namespace engine {

nlohmann::json FieldCodec<std::shared_ptr<GalleryViewHolder>>::Write(
    const std::shared_ptr<GalleryViewHolder>& holder) {
    if (!holder)
        return nullptr;
    // An unset view becomes a JSON null, so all three keys are present whenever the holder exists.
    auto name = [](const Ref<GalleryItemView>& view) {
        return view ? nlohmann::json(view->Owner().name) : nlohmann::json();
    };
    return {{"Left", name(holder->Left)}, {"Current", name(holder->Current)}, {"Right", name(holder->Right)}};
}

}  // namespace engine
