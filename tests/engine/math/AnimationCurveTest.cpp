/*
 * Checks curve evaluation between keys, outside them and without any, and that keys are kept in
 * time order.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, UnitTangentsGiveAStraightLineThatHoldsItsEnds) {
    // The third and fourth numbers are the incoming and outgoing tangents; slope 1 on both inner
    // sides makes the cubic a straight line.
    AnimationCurve curve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    for (float t : {0.0f, 0.1f, 0.42f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.5f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.0f);
}

TEST(AnimationCurveTest, FlatTangentsEaseInAndOut) {
    AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});  // given out of order
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
    // Flat tangents reduce the cubic to 3t² - 2t³; at t = 0.25 that is 0.15625, times 10.
    EXPECT_NEAR(curve.Evaluate(0.25f), 10.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    EXPECT_EQ(curve.AddKey({1, 5, 0, 0}), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(curve.Length(), 3);
}
