#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "game/puzzle/core/ListenerArray.h"

namespace engine {

/// Gathered at load, never set in scene data; printouts list the listeners' object paths.
template <class I>
struct FieldCodec<ListenerArray<I>> {
    static std::string Read(const nlohmann::json&, ListenerArray<I>&, LoadContext&) {
        return "listeners are gathered at load, not set in scene data";
    }
    static nlohmann::json Write(const ListenerArray<I>& listeners) {
        nlohmann::json paths = nlohmann::json::array();
        for (size_t i = 0; i < listeners.Count(); ++i) {
            const Component* c = listeners.At(i);
            paths.push_back(c ? nlohmann::json(PathOf(c->Owner()) + ":" + c->Type().name) : nlohmann::json());
        }
        return paths;
    }
};

}  // namespace engine
