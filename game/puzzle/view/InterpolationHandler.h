#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "game/puzzle/view/InterpolationData.h"

/// Advances a list of interpolations of one value type. A pass allocates nothing.
template <class T>
class InterpolationHandler {
  public:
    InterpolationHandler() { interpolations.reserve(4); }
    virtual ~InterpolationHandler() = default;

    std::vector<InterpolationData<T>> interpolations;

    /// Restarts the entry with an equal Action in its place (its OnEnded is dropped), else appends.
    void AddOrRefresh(const InterpolationData<T>& data) {
        for (auto& entry : interpolations) {
            if (entry == data) {
                entry = data;
                return;
            }
        }
        interpolations.push_back(data);
    }

    /// One pass by deltaTime seconds over the entries present when it begins, from the last to the first, so
    /// that a finished entry is removed without disturbing those still to come.
    void Interpolate(float deltaTime) {
        for (size_t i = interpolations.size(); i-- > 0;) {
            InterpolationData<T> data = interpolations[i];
            data.ElapsedTime += deltaTime;
            EvaluateInterpolation(data);
            FinishOrContinue(data, i);
        }
    }

    void EvaluateInterpolation(const InterpolationData<T>& data) {
        float factor = data.Curve->Evaluate(data.ElapsedTime / data.Duration);
        data.Action(CalculateInterpolatedValue(data, factor));
    }

    void FinishOrContinue(const InterpolationData<T>& data, size_t index) {
        if (data.ElapsedTime > data.Duration) {
            data.Action(data.End);
            if (data.OnEnded)
                data.OnEnded();
            interpolations.erase(interpolations.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            interpolations[index] = data;
        }
    }

    /// Start blended towards End by curvePercent, unclamped.
    virtual T CalculateInterpolatedValue(const InterpolationData<T>& data, float curvePercent) const = 0;
};

namespace engine {

/// Printouts list the running entries; they are never set in scene data.
template <class H>
requires std::is_base_of_v<InterpolationHandler<float>, H> || std::is_base_of_v<InterpolationHandler<Vec3>, H>
struct FieldCodec<H> {
    static std::string Read(const nlohmann::json&, H&, LoadContext&) {
        return "interpolations are registered at run time, not in scene data";
    }
    static nlohmann::json Write(const H& handler) {
        nlohmann::json entries = nlohmann::json::array();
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
