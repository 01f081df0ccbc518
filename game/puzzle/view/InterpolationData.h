#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Delegate.h"

/// One running interpolation: a small value, copied in and out of its handler's list. Its identity is
/// Action: a callback bound to the same method of the same object names the same interpolation.
template <class T>
struct InterpolationData {
    using Callback = engine::Delegate<void(T)>;
    using EndCallback = engine::Delegate<void()>;

    /// Receives every computed value.
    Callback Action;
    T Start{};
    /// Always the last value delivered.
    T End{};
    /// Seconds.
    float Duration = 0;
    /// Maps elapsed time over duration to the blend factor; a copy sharing the keys, so the interpolation
    /// may outlive the curve it was started with.
    engine::AnimationCurve Curve;
    /// May be empty.
    EndCallback OnEnded;
    /// Seconds advanced so far.
    float ElapsedTime = 0;

    InterpolationData(Callback action, T start, T end, float duration, const engine::AnimationCurve& curve,
                      EndCallback onEnded = {})
        : Action(std::move(action)),
          Start(start),
          End(end),
          Duration(duration),
          Curve(curve),
          OnEnded(std::move(onEnded)) {}

    friend bool operator==(const InterpolationData& a, const InterpolationData& b) {
        return a.Action == b.Action;
    }
    size_t Hash() const { return Action.Hash(); }
};

template <class T>
struct std::hash<InterpolationData<T>> {
    size_t operator()(const InterpolationData<T>& d) const { return d.Hash(); }
};
