/*
 * Checks keyframe curves: what they give between, on and outside their keys, and how keys are kept
 * in order. A table of named cases feeds one parameterized test, and a separate test adds keys one
 * at a time. Keys are written as time, value, in tangent and out tangent.
 */
#include "platform/anim/AnimationCurve.h"

#include <cctype>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

constexpr float Infinity = std::numeric_limits<float>::infinity();

// The name appears in failure messages and, with its punctuation replaced, becomes part of the
// test's name, so it has to stay unique after that replacement.
struct CurveCase {
    std::string name;
    AnimationCurve curve;
    float time;
    float expected;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, GivesTheHermiteValue) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// The segments last 1 and 2 seconds, so time 2 is halfway through the second. With flat tangents
// that gives the mean of 10 and 30.
const AnimationCurve ThreeKeys{
    {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 10.0f, 0.0f, 0.0f}, {3.0f, 30.0f, 0.0f, 0.0f}};

// Outside its keys a curve holds the nearest key's value. Inside, the linear case gives 3 + 0.25 *
// (5 - 3) = 3.5. An infinite tangent on either side of a segment holds the left value until the
// next key's time.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveEvaluation,
    ::testing::Values(
        CurveCase{"no keys is zero", AnimationCurve{}, 0.7f, 0.0f},
        CurveCase{"one key holds its value", AnimationCurve{{2.0f, 4.0f, 1.0f, 1.0f}}, -5.0f, 4.0f},
        CurveCase{"before the first key", AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 5.0f), 0.0f, 3.0f},
        CurveCase{"after the last key", AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 5.0f), 9.0f, 5.0f},
        CurveCase{"linear inside", AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 5.0f), 1.25f, 3.5f},
        CurveCase{"ease in-out halfway", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
        // h01(0.25) = -2/64 + 3/16: slow at the start.
        CurveCase{"ease in-out a quarter in", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f,
                  0.15625f},
        CurveCase{"constant", AnimationCurve::Constant(0.0f, 1.0f, 0.75f), 0.4f, 0.75f},
        // Tangents are per second, so the segment's length scales them: h10(0.5) * dt * out0 = 0.125 * 2 * 2.
        CurveCase{"out tangent over a long segment",
                  AnimationCurve{{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 0.0f, 0.0f}}, 1.0f, 0.5f},
        // h11(0.5) * dt * in1 = -0.125 * 2 * 4.
        CurveCase{"in tangent over a long segment",
                  AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 4.0f, 0.0f}}, 1.0f, -1.0f},
        CurveCase{"infinite out tangent steps",
                  AnimationCurve{{0.0f, 1.0f, 0.0f, Infinity}, {1.0f, 5.0f, 0.0f, 0.0f}}, 0.99f, 1.0f},
        CurveCase{"infinite in tangent steps",
                  AnimationCurve{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, Infinity, 0.0f}}, 0.5f, 1.0f},
        CurveCase{
            "a step reaches the next key at its time",
            AnimationCurve{{0.0f, 1.0f, 0.0f, Infinity}, {1.0f, 5.0f, 0.0f, 0.0f}, {2.0f, 5.0f, 0.0f, 0.0f}},
            1.0f, 5.0f},
        CurveCase{"exactly on a middle key", ThreeKeys, 1.0f, 10.0f},
        CurveCase{"second segment, halfway", ThreeKeys, 2.0f, 20.0f},
        CurveCase{"keys given out of order are sorted",
                  AnimationCurve{{1.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}}, 0.5f, 5.0f}),
    [](const ::testing::TestParamInfo<CurveCase>& param) {
        // GoogleTest accepts only letters, digits and underscores here. The cast matters because
        // isalnum is undefined for negative char values.
        std::string name = param.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(AnimationCurveKeys, AddKeyKeepsTimeOrderAndEndTimeFollowsTheLastKey) {
    AnimationCurve curve;
    EXPECT_EQ(curve.EndTime(), 0.0f);
    // Added as 2, 0, 1 so that one key goes to the front and one into the middle.
    curve.AddKey({2.0f, 20.0f});
    curve.AddKey({0.0f, 0.0f});
    curve.AddKey({1.0f, 10.0f});
    std::vector<float> times;
    for (const Keyframe& key : curve.Keys())
        times.push_back(key.time);
    EXPECT_EQ(times, (std::vector<float>{0.0f, 1.0f, 2.0f}));
    EXPECT_EQ(curve.EndTime(), 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
}

} // namespace
