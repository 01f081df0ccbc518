#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Fwd.h"

namespace engine {

/// One key of a curve; tangents are the slope (value per time unit) entering and leaving the key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// A key-framed float curve: cubic Hermite between neighbouring keys, the nearest key's value outside them.
/// Copies share their keys until one of them changes, so a copy is cheap and outlives the original.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// A smooth start and end from (t0, v0) to (t1, v1), with flat tangents.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    /// 0 for a curve without keys. Allocates nothing.
    float Evaluate(float time) const {
        if (!shape_)
            return 0;
        const std::vector<Keyframe>& keys = shape_->keys;
        if (!(time > keys.front().time))
            return keys.front().value;
        if (time >= keys.back().time)
            return keys.back().value;
        const Segment& segment = shape_->segments.size() == 1 ? shape_->segments.front() : SegmentAt(time);
        float s = (time - segment.start) / segment.span;
        return segment.c0 + s * (segment.c1 + s * (segment.c2 + s * segment.c3));
    }

    const std::vector<Keyframe>& Keys() const;
    /// Inserts in time order; returns the new key's index.
    size_t AddKey(Keyframe key);
    /// Time of the last key minus time of the first; 0 with fewer than two keys.
    float Duration() const;

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b) { return a.Keys() == b.Keys(); }

  private:
    /// Between two neighbouring keys: the cubic in the time since the first over the span, c0 + c1 s + c2 s^2
    /// + c3 s^3, worked out once from the keys.
    struct Segment {
        float start;
        float span;
        float c0, c1, c2, c3;
    };
    /// Keys sorted by time and the segments between them.
    struct Shape {
        std::vector<Keyframe> keys;
        std::vector<Segment> segments;
    };
    static std::shared_ptr<const Shape> MakeShape(std::vector<Keyframe> sortedKeys);
    /// The segment of the last key at or before time, for a time inside the keys' range.
    const Segment& SegmentAt(float time) const;

    /// Null for a curve without keys.
    std::shared_ptr<const Shape> shape_;
};

template <>
struct FieldCodec<AnimationCurve>;

}  // namespace engine
