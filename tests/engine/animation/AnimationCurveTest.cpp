/*
 * Checks how curves are evaluated, how keys are kept in time order and how curves are read from
 * and written to scene JSON. A table of curves, times and expected values covers evaluation, and
 * the codec is called directly with a context that can load nothing.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationCurveCodec.h"

using namespace engine;

namespace {

// The codec needs a context to be called, but a list of keys refers to no object or asset, so each
// lookup here may fail.
struct NoFileContext : LoadContext {
    void Defer(std::function<std::string()>) override {}
    SceneObject* FindObject(std::string_view) override { return nullptr; }
    std::shared_ptr<Asset> LoadAsset(std::string_view, std::string& error) override {
        error = "no assets here";
        return nullptr;
    }
};

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

}  // namespace

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsTheNearestKeyOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Tangents are slopes per time unit, so a segment twice as long bends twice as much.
    const AnimationCurve wide({{0, 0, 0, 0}, {2, 2, 1, 1}});
    // Key fields are time, value, in tangent and out tangent. Halfway along a segment of length 1
    // an out tangent of 2 adds 0.125 * 1 * 2 = 0.25.
    const AnimationCurve outSlope({{0, 0, 0, 2}, {1, 0, 0, 0}});
    const AnimationCurve threeKeys({{2, 0, 0, 0}, {0, 1, 0, 0}, {1, 5, 0, 0}});
    const CurveCase cases[] = {
        {"linear before the first key", linear, -1, 0},
        {"linear at the first key", linear, 0, 0},
        {"linear inside", linear, 0.25f, 0.25f},
        {"linear at the last key", linear, 1, 1},
        {"linear after the last key", linear, 3, 1},
        {"ease at its middle", ease, 0.5f, 0.5f},
        {"ease starts slowly", ease, 0.25f, 0.15625f},
        {"tangents scale with the segment's length", wide, 1, 0.75f},
        {"an out tangent lifts a flat segment", outSlope, 0.5f, 0.25f},
        {"keys given out of order are sorted", threeKeys, 1, 5},
        {"between sorted keys", threeKeys, 1.5f, 2.5f},
        {"no keys", AnimationCurve(), 0.5f, 0},
        {"one key holds everywhere", AnimationCurve({{1, 5, 3, 3}}), -10, 5},
    };
    // Two results by hand: easing at 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. The wide
    // curve at its middle gives 1 - 0.125 * 2 * 1 = 0.75, where the 2 is the segment's length.
    for (const CurveCase& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    // The result is the index at which the key was placed, here between the two existing ones.
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(curve.Duration(), 2);
}

TEST(AnimationCurve, SceneDataIsAListOfKeys) {
    NoFileContext ctx;
    AnimationCurve curve;
    // The keys are given in reverse order, so reading has to sort them to equal the linear curve.
    ASSERT_EQ(
        FieldCodec<AnimationCurve>::Read(nlohmann::json::parse("[[1, 1, 1, 1], [0, 0, 1, 1]]"), curve, ctx),
        "");
    EXPECT_EQ(curve, AnimationCurve::Linear(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);

    AnimationCurve shortKeys;
    ASSERT_EQ(FieldCodec<AnimationCurve>::Read(nlohmann::json::parse("[[0, 2], [1, 4]]"), shortKeys, ctx),
              "");
    // A key of two numbers gets flat tangents.
    EXPECT_EQ(shortKeys.Keys()[1], (Keyframe{1, 4, 0, 0}));

    AnimationCurve back;
    ASSERT_EQ(FieldCodec<AnimationCurve>::Read(FieldCodec<AnimationCurve>::Write(curve), back, ctx), "");
    EXPECT_EQ(back, curve);

    // In turn: not a list, too few numbers, too many, and a text where a number belongs.
    for (const char* bad : {"\"linear\"", "[[0]]", "[[0, 1, 2, 3, 4]]", "[[0, \"one\"]]"})
        EXPECT_NE(FieldCodec<AnimationCurve>::Read(nlohmann::json::parse(bad), back, ctx), "") << bad;
    EXPECT_EQ(back, curve) << "a bad curve leaves the field as it was";
}
