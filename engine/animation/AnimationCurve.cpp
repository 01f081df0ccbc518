/*
 * Builds keyframe curves and converts them to and from JSON. Sorted keys go through MakeShape,
 * which works out one cubic for each pair of neighbouring keys, and SegmentAt finds the cubic for
 * a time. A finished shape is never altered: adding a key builds a new one. A curve without keys
 * has a null shape.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include "engine/animation/AnimationCurveCodec.h"

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

// The keys must already be in time order. A single key gives a shape with no segments.
std::shared_ptr<const AnimationCurve::Shape> AnimationCurve::MakeShape(std::vector<Keyframe> sortedKeys) {
    if (sortedKeys.empty())
        return nullptr;
    auto shape = std::make_shared<Shape>();
    shape->keys = std::move(sortedKeys);
    const std::vector<Keyframe>& keys = shape->keys;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        // The Hermite basis gathered by powers of s; tangents are slopes per time unit.
        float span = b.time - a.time;
        float m0 = span * a.outTangent, m1 = span * b.inTangent;
        // The last four numbers are the coefficients of 1, s, s² and s³, with s running from 0 to
        // 1 over the span. An ease from 0 to 1 gives 0, 0, 3, -2, which is 0.75 - 0.25 = 0.5
        // halfway.
        shape->segments.push_back({a.time, span, a.value, m0, 3 * (b.value - a.value) - 2 * m0 - m1,
                                   2 * (a.value - b.value) + m0 + m1});
    }
    return shape;
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    // The stable sort keeps keys of equal time in the order given.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    shape_ = MakeShape(std::move(keys));
}

const std::vector<Keyframe>& AnimationCurve::Keys() const {
    static const std::vector<Keyframe> none;
    return shape_ ? shape_->keys : none;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time get slope 0 instead of a division by zero. Otherwise the s² and s³
    // terms cancel and the segment is straight.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// Needs at least one segment and a time no earlier than the first start, or the step back would
// leave the vector. With keys at 0, 1, 1 and 2, time 1 picks the segment from 1 to 2, not the one
// of zero length.
const AnimationCurve::Segment& AnimationCurve::SegmentAt(float time) const {
    const std::vector<Segment>& segments = shape_->segments;
    return *(std::upper_bound(segments.begin(), segments.end(), time,
                              [](float t, const Segment& segment) { return t < segment.start; }) -
             1);
}

size_t AnimationCurve::AddKey(Keyframe key) {
    // Copies made before keep the keys they were made with.
    std::vector<Keyframe> keys = Keys();
    // A key lands after those of equal time: adding one at 1 to keys at 0, 1 and 2 gives index 2.
    size_t index =
        static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), key, EarlierKey) - keys.begin());
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(index), key);
    shape_ = MakeShape(std::move(keys));
    return index;
}

float AnimationCurve::Duration() const {
    const std::vector<Keyframe>& keys = Keys();
    return keys.size() < 2 ? 0 : keys.back().time - keys.front().time;
}

// An empty string means success. On an error the curve passed in is left as it was.
std::string FieldCodec<AnimationCurve>::Read(const nlohmann::json& j, AnimationCurve& out, LoadContext&) {
    if (!j.is_array())
        return "expected a list of keys [time, value, inTangent, outTangent]";
    std::vector<Keyframe> keys;
    keys.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& k = j[i];
        std::string where = "key " + std::to_string(i) + ": ";
        if (!k.is_array() || k.size() < 2 || k.size() > 4)
            return where + "expected 2 to 4 numbers";
        // Omitted tangents stay 0, so [1, 5] is a flat key of value 5 at time 1.
        float v[4] = {0, 0, 0, 0};
        for (size_t n = 0; n < k.size(); ++n) {
            if (!k[n].is_number())
                return where + "expected numbers";
            v[n] = k[n].get<float>();
        }
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    out = AnimationCurve(std::move(keys));
    return {};
}

// Writes all four numbers of each key in time order, a form that Read accepts; a curve without
// keys becomes an empty array.
nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& curve) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : curve.Keys())
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return keys;
}

}  // namespace engine
