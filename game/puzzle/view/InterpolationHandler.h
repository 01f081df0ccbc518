#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Fwd.h"
#include "game/puzzle/view/InterpolationData.h"
#include "game/puzzle/view/InterpolationIndex.h"

/// Advances a list of interpolations of one value type. A pass costs time linear in the entries and
/// allocates nothing once warm: entries move out and back instead of being copied, an index on their identity
/// finds the one to refresh, and the finished ones are swept out once at the end of the pass.
template <class T>
class InterpolationHandler {
  public:
    InterpolationHandler() {
        interpolations.reserve(4);
        serials_.reserve(4);
        finished_.reserve(4);
    }
    virtual ~InterpolationHandler() = default;

    std::vector<InterpolationData<T>> interpolations;

    /// Restarts the entry with an equal Action in its place (its OnEnded is dropped), else appends.
    void AddOrRefresh(const InterpolationData<T>& data) {
        size_t serial = index_.Find(data.Action.Identity());
        if (serial != InterpolationIndex::kNone) {
            interpolations[PlaceOf(serial)] = data;
            return;
        }
        index_.Set(data.Action.Identity(), nextSerial_);
        serials_.push_back(nextSerial_++);
        interpolations.push_back(data);
        if (finished_.capacity() < interpolations.size()) {
            finished_.reserve(interpolations.capacity());
            serials_.reserve(interpolations.capacity());
        }
    }

    /// One pass by deltaTime seconds over the entries present when it begins, from the last to the first.
    /// Entries appended meanwhile wait for the next pass.
    void Interpolate(float deltaTime) {
        for (size_t i = interpolations.size(); i-- > 0;) {
            // Moved out rather than copied: a callback that refreshes entry i writes into the list, and the
            // advanced record written back afterwards wins, as a copy would.
            InterpolationData<T> data = std::move(interpolations[i]);
            data.ElapsedTime += deltaTime;
            EvaluateInterpolation(data);
            FinishOrContinue(data, i);
        }
        SweepFinished();
    }

    void EvaluateInterpolation(const InterpolationData<T>& data) {
        float factor = data.Curve.Evaluate(data.ElapsedTime / data.Duration);
        data.Action(CalculateInterpolatedValue(data, factor));
    }

    /// A finished entry leaves the list at the end of the pass; until then no refresh can find it.
    void FinishOrContinue(InterpolationData<T>& data, size_t index) {
        if (data.ElapsedTime > data.Duration) {
            data.Action(data.End);
            if (data.OnEnded)
                data.OnEnded();
            index_.Remove(data.Action.Identity());
            finished_.push_back(index);
        } else {
            interpolations[index] = std::move(data);
        }
    }

    /// Start blended towards End by curvePercent, unclamped.
    virtual T CalculateInterpolatedValue(const InterpolationData<T>& data, float curvePercent) const = 0;

  private:
    /// Entries keep the serial number they were appended with; serials ascend through the list, so an entry's
    /// place is found by bisection and a sweep moves entries without touching the index.
    size_t PlaceOf(size_t serial) const {
        return static_cast<size_t>(std::lower_bound(serials_.begin(), serials_.end(), serial) -
                                   serials_.begin());
    }

    /// One stable compaction for all the entries that finished in a pass (their places, descending).
    void SweepFinished() {
        if (finished_.empty())
            return;
        size_t next = finished_.size();
        size_t kept = finished_.back();
        for (size_t i = kept; i < interpolations.size(); ++i) {
            if (next > 0 && finished_[next - 1] == i) {
                --next;
                continue;
            }
            interpolations[kept] = std::move(interpolations[i]);
            serials_[kept] = serials_[i];
            ++kept;
        }
        interpolations.erase(interpolations.begin() + static_cast<std::ptrdiff_t>(kept),
                             interpolations.end());
        serials_.resize(kept);
        finished_.clear();
        if (index_.Removed() > index_.Size()) {
            index_.Clear();
            for (size_t i = 0; i < interpolations.size(); ++i)
                index_.Set(interpolations[i].Action.Identity(), serials_[i]);
        }
    }

    /// Identity to serial number.
    InterpolationIndex index_;
    std::vector<size_t> serials_;
    size_t nextSerial_ = 0;
    std::vector<size_t> finished_;
};

namespace engine {

template <class H>
requires std::is_base_of_v<InterpolationHandler<float>, H> || std::is_base_of_v<InterpolationHandler<Vec3>, H>
struct FieldCodec<H>;

}  // namespace engine
