/*
 * Saves and loads a shared vector through the codec of the plain vector, adding only the handling
 * of the pointer around it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "game/puzzle/core/ScriptableList.h"

namespace engine {

/// A shared sequence is written as the plain list of its elements.
template <class T>
struct FieldCodec<std::shared_ptr<std::vector<T>>> {
    static std::string Read(const nlohmann::json& j, std::shared_ptr<std::vector<T>>& out, LoadContext& ctx) {
        // Reads into a fresh vector, so a failed read leaves out as it was.
        auto read = std::make_shared<std::vector<T>>();
        std::string err = FieldCodec<std::vector<T>>::Read(j, *read, ctx);
        if (err.empty())
            out = std::move(read);
        return err;
    }
    static nlohmann::json Write(const std::shared_ptr<std::vector<T>>& v) {
        // A null pointer becomes JSON null, which keeps it distinct from an empty list.
        return v ? FieldCodec<std::vector<T>>::Write(*v) : nlohmann::json();
    }
};

}  // namespace engine
