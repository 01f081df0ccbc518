#pragma once

#include <type_traits>

#include "engine/core/Math.h"
#include "engine/scene/Fwd.h"
#include "game/puzzle/view/InterpolationData.h"
#include "game/puzzle/view/InterpolationIndex.h"
#include "game/puzzle/view/InterpolationList.h"

/// Advances a list of interpolations of one value type. A pass costs time linear in the entries and
/// allocates nothing once warm: entries are advanced where they are, an index on their identity finds the
/// one to refresh, and a finished entry leaves a hole that a later sweep closes.
template <class T>
class InterpolationHandler {
  public:
    virtual ~InterpolationHandler() = default;

    InterpolationList<T> interpolations{4};

    /// Restarts the entry with an equal Action in its place (its OnEnded is dropped), else appends.
    void AddOrRefresh(const InterpolationData<T>& data) {
        size_t slot = index_.Find(data.Action.Identity());
        if (slot == InterpolationIndex::kNone) {
            index_.Set(data.Action.Identity(), interpolations.Append(data));
            return;
        }
        // The entry being advanced ends its step with its own advanced record, over any refresh meanwhile.
        if (slot != advancing_)
            interpolations.At(slot) = data;
    }

    /// One pass by deltaTime seconds over the entries present when it begins, from the last to the first.
    /// Entries appended meanwhile wait for the next pass.
    void Interpolate(float deltaTime) {
        size_t outer = advancing_;
        for (size_t slot = interpolations.Slots(); slot-- > 0;) {
            if (!interpolations.Running(slot))
                continue;
            advancing_ = slot;
            InterpolationData<T>& data = interpolations.At(slot);
            data.ElapsedTime += deltaTime;
            EvaluateInterpolation(data);
            // Entries appended by the callback may have moved the list.
            FinishOrContinue(interpolations.At(slot), slot);
        }
        advancing_ = outer;
        if (outer == InterpolationIndex::kNone && interpolations.CloseHoles())
            RebuildIndex();
    }

    void EvaluateInterpolation(const InterpolationData<T>& data) {
        float factor = data.Curve.Evaluate(data.ElapsedTime / data.Duration);
        data.Action(CalculateInterpolatedValue(data, factor));
    }

    /// data is the entry in slot, already advanced in place. A finished one leaves the list after its end
    /// callback; until then a refresh finds it and is dropped with it.
    void FinishOrContinue(const InterpolationData<T>& data, size_t slot) {
        if (!(data.ElapsedTime > data.Duration))
            return;
        data.Action(data.End);
        if (const auto& onEnded = interpolations.At(slot).OnEnded)
            onEnded();
        index_.Remove(interpolations.At(slot).Action.Identity());
        interpolations.Remove(slot);
    }

    /// Start blended towards End by curvePercent, unclamped.
    virtual T CalculateInterpolatedValue(const InterpolationData<T>& data, float curvePercent) const = 0;

  private:
    void RebuildIndex() {
        index_.Clear();
        for (size_t slot = 0; slot < interpolations.Slots(); ++slot)
            index_.Set(interpolations.At(slot).Action.Identity(), slot);
    }

    /// Identity to slot.
    InterpolationIndex index_;
    size_t advancing_ = InterpolationIndex::kNone;
};

namespace engine {

template <class H>
requires std::is_base_of_v<InterpolationHandler<float>, H> || std::is_base_of_v<InterpolationHandler<Vec3>, H>
struct FieldCodec<H>;

}  // namespace engine
