#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "game/puzzle/view/GalleryViewHolder.h"

namespace engine {

/// Made with the gallery, never set in scene data; printouts show the three views' objects.
template <>
struct FieldCodec<std::shared_ptr<GalleryViewHolder>> {
    static std::string Read(const nlohmann::json&, std::shared_ptr<GalleryViewHolder>&, LoadContext&) {
        return "the view holder is made with the gallery, not set in scene data";
    }
    static nlohmann::json Write(const std::shared_ptr<GalleryViewHolder>& holder);
};

}  // namespace engine
