#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneManager.h"

namespace engine {

std::string ReadBindings(const nlohmann::json& j, std::vector<EventBinding>& out, LoadContext& ctx);
nlohmann::json WriteBindings(const std::vector<EventBinding>& bindings);

/// Written as a list of {"target": "Path/To/Object", "type": "Component", "method": "Name", "argument": v}.
template <class... A>
struct FieldCodec<SceneEvent<A...>> {
    static std::string Read(const nlohmann::json& j, SceneEvent<A...>& out, LoadContext& ctx) {
        return ReadBindings(j, out.bindings, ctx);
    }
    static nlohmann::json Write(const SceneEvent<A...>& e) { return WriteBindings(e.bindings); }
};

/// A background load shows as its progress in scene data printouts; it is never read from a file.
template <>
struct FieldCodec<std::shared_ptr<AsyncOperation>> {
    static std::string Read(const nlohmann::json&, std::shared_ptr<AsyncOperation>&, LoadContext&) {
        return "a load operation cannot be set in scene data";
    }
    static nlohmann::json Write(const std::shared_ptr<AsyncOperation>& op) {
        return op ? nlohmann::json{{"progress", ShortestDouble(op->Progress())}, {"isDone", op->IsDone()}}
                  : nlohmann::json();
    }
};

}  // namespace engine
