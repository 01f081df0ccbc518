/*
 * Gives string-keyed maps a JSON form by passing each value to the codec of its own type, so a map
 * of maps works as well.
 */
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"

namespace engine {

/// Maps keyed by name are written as JSON objects: {"name": value, ...}.
template <class V>
struct FieldCodec<std::map<std::string, V, std::less<>>> {
    static std::string Read(const nlohmann::json& j, std::map<std::string, V, std::less<>>& out,
                            LoadContext& ctx) {
        if (!j.is_object())
            return "expected an object of names and values";
        out.clear();
        for (auto& [key, value] : j.items()) {
            // out[key] creates the entry that the value codec fills, so after an error the map
            // holds the entries read up to and including the failing key, whose name prefixes the
            // message.
            std::string err = FieldCodec<V>::Read(value, out[key], ctx);
            if (!err.empty())
                return key + ": " + err;
        }
        return {};
    }
    static nlohmann::json Write(const std::map<std::string, V, std::less<>>& map) {
        nlohmann::json j = nlohmann::json::object();
        for (auto& [key, value] : map)
            j[key] = FieldCodec<V>::Write(value);
        return j;
    }
};

}  // namespace engine
