/*
 * Lets reflection print an interpolation handler and declines to load one from scene data.
 */
#pragma once

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "game/puzzle/view/InterpolationHandler.h"

namespace engine {

/// Printouts list the running entries; they are never set in scene data.
template <class H>
requires std::is_base_of_v<InterpolationHandler<float>, H> || std::is_base_of_v<InterpolationHandler<Vec3>, H>
struct FieldCodec<H> {
    // Leaves the handler untouched and returns the reason as text.
    static std::string Read(const nlohmann::json&, H&, LoadContext&) {
        return "interpolations are registered at run time, not in scene data";
    }
    static nlohmann::json Write(const H& handler) {
        nlohmann::json entries = nlohmann::json::array();
        // Iteration skips the holes left by finished entries, so only running interpolations are
        // listed, in slot order. The value type is taken from Start, which lets one body serve
        // float and Vec3 handlers.
        for (const auto& d : handler.interpolations) {
            using V = std::decay_t<decltype(d.Start)>;
            entries.push_back({{"Start", FieldCodec<V>::Write(d.Start)},
                               {"End", FieldCodec<V>::Write(d.End)},
                               {"Duration", d.Duration},
                               {"ElapsedTime", d.ElapsedTime}});
        }
        return entries;
    }
};

}  // namespace engine
