#include "engine/animation/AnimationCurve.h"

#include <algorithm>

#include "engine/animation/AnimationCurveCodec.h"

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    keys_ = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
}

const std::vector<Keyframe>& AnimationCurve::Keys() const {
    static const std::vector<Keyframe> none;
    return keys_ ? *keys_ : none;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    const std::vector<Keyframe>& keys = Keys();
    if (keys.empty())
        return 0;
    if (!(time > keys.front().time))
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

size_t AnimationCurve::AddKey(Keyframe key) {
    // Copies made before keep the keys they were made with.
    auto keys = std::make_shared<std::vector<Keyframe>>(Keys());
    auto at = std::upper_bound(keys->begin(), keys->end(), key, EarlierKey);
    auto inserted = keys->insert(at, key);
    size_t index = static_cast<size_t>(inserted - keys->begin());
    keys_ = std::move(keys);
    return index;
}

float AnimationCurve::Duration() const {
    const std::vector<Keyframe>& keys = Keys();
    return keys.size() < 2 ? 0 : keys.back().time - keys.front().time;
}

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

nlohmann::json FieldCodec<AnimationCurve>::Write(const AnimationCurve& curve) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : curve.Keys())
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return keys;
}

}  // namespace engine
