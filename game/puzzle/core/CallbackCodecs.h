#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/scene/FieldCodec.h"
#include "game/puzzle/core/CallbackCodecsFwd.h"

namespace engine {

/// Handler lists are filled at run time; printouts show how many handlers they hold.
template <class... A>
struct FieldCodec<Event<A...>> {
    static std::string Read(const nlohmann::json&, Event<A...>&, LoadContext&) {
        return "handlers are subscribed at run time, not in scene data";
    }
    static nlohmann::json Write(const Event<A...>& e) { return e.Count(); }
};

/// Callbacks are made at run time; printouts show whether one is set.
template <class S>
struct FieldCodec<Delegate<S>> {
    static std::string Read(const nlohmann::json&, Delegate<S>&, LoadContext&) {
        return "callbacks are made at run time, not in scene data";
    }
    static nlohmann::json Write(const Delegate<S>& d) { return static_cast<bool>(d); }
};

}  // namespace engine
