/*
 * Pins down the numeric rules of the UI maths helpers: rounding of frame times, spring easing,
 * wrapping, distances and texture coordinates. The spring functions work in whole milliseconds, so
 * the frame-time rounding checked first also decides the exponents expected in the spring cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/Math.h"

using engine::Vector2;

TEST(UIMathTest, FrameMillisecondsRoundHalfToEvenAndCapAtOneSecond) {
    // 1/60 s is 16.67 ms and gives 17. The two exact halves go to the even neighbour: 62.5 to 62
    // and 187.5 to 188.
    EXPECT_EQ(Math::FrameMilliseconds(1.0f / 60.0f), 17);
    EXPECT_EQ(Math::FrameMilliseconds(0.0625f), 62);
    EXPECT_EQ(Math::FrameMilliseconds(0.1875f), 188);
    EXPECT_EQ(Math::FrameMilliseconds(5.0f), 1000);
    EXPECT_EQ(Math::FrameMilliseconds(0.0f), 0);
}

TEST(UIMathTest, SpringLerpFraction) {
    // Strength 10 closes 1% of the gap per millisecond, so 17 ms leave 0.99^17 = 0.843 of it.
    EXPECT_NEAR(Math::SpringLerp(10.0f, 1.0f / 60.0f), 1.0f - std::pow(0.99f, 17.0f), 1e-5f);
    EXPECT_NEAR(Math::SpringLerp(10.0f, 1.0f / 60.0f), 0.157f, 1e-3f);
    // 2000 * 0.001 would be a step of 2, so the fraction is held at 1 to avoid overshooting.
    EXPECT_FLOAT_EQ(Math::SpringLerp(2000.0f, 0.001f), 1.0f);
    EXPECT_FLOAT_EQ(Math::SpringLerp(10.0f, 0.0f), 0.0f);
    EXPECT_NEAR(Math::SpringLerp(0.0f, 100.0f, 10.0f, 1.0f / 60.0f), 100.0f * Math::SpringLerp(10.0f, 1.0f / 60.0f),
                1e-3f);
}

TEST(UIMathTest, IndexAndAngleWrapping) {
    EXPECT_EQ(Math::RepeatIndex(-1, 4), 3);
    EXPECT_EQ(Math::RepeatIndex(9, 4), 1);
    EXPECT_EQ(Math::RepeatIndex(5, 0), 0);
    EXPECT_EQ(Math::ClampIndex(7, 4), 3);
    EXPECT_EQ(Math::ClampIndex(-2, 4), 0);
    EXPECT_FLOAT_EQ(Math::WrapAngle(540.0f), 180.0f);
    EXPECT_FLOAT_EQ(Math::WrapAngle(-190.0f), 170.0f);
    EXPECT_FLOAT_EQ(Math::Wrap01(-0.25f), 0.75f);
    // The factor is not clamped: 2 + 2 * 1.5 = 5.
    EXPECT_FLOAT_EQ(Math::Lerp(2.0f, 4.0f, 1.5f), 5.0f);
}

TEST(UIMathTest, SpringDampenShrinksVelocity) {
    engine::Vector3 v{10.0f, 0.0f, 0.0f};
    engine::Vector3 offset = Math::SpringDampen(v, 10.0f, 0.1f);
    float p = std::pow(0.99f, 100.0f);
    EXPECT_NEAR(v.x, 10.0f * p, 1e-4f);
    // The velocity decays over 100 ms, and its sum over that time is about 63.1, so the offset is
    // near 37.8.
    EXPECT_NEAR(offset.x, 10.0f * ((p - 1.0f) / std::log(0.99f)) * 0.06f, 1e-3f);
}

TEST(UIMathTest, Distances) {
    EXPECT_FLOAT_EQ(Math::DistancePointToLineSegment({3, 4}, {0, 0}, {0, 0}), 5.0f);
    EXPECT_FLOAT_EQ(Math::DistancePointToLineSegment({5, 3}, {0, 0}, {10, 0}), 3.0f);
    // The nearest point is the segment's start, not the infinite line, hence 5 and not 4.
    EXPECT_FLOAT_EQ(Math::DistancePointToLineSegment({-3, 4}, {0, 0}, {10, 0}), 5.0f);
    std::array<Vector2, 4> square{Vector2{0, 0}, Vector2{0, 10}, Vector2{10, 10}, Vector2{10, 0}};
    EXPECT_FLOAT_EQ(Math::DistanceToRectangle(square, {5, 5}), 0.0f);
    EXPECT_FLOAT_EQ(Math::DistanceToRectangle(square, {14, 5}), 4.0f);
    EXPECT_FLOAT_EQ(Math::DistanceToRectangle(square, {5, -2}), 2.0f);
}

TEST(UIMathTest, TexCoordsFlipTheVerticalAxis) {
    engine::Rect r = Math::ConvertToTexCoords(engine::Rect(10, 20, 30, 40), 100, 200);
    EXPECT_FLOAT_EQ(r.XMin(), 0.1f);
    EXPECT_FLOAT_EQ(r.XMax(), 0.4f);
    // The rectangle spans y 20 to 60 of 200, which flips to 1 - 0.3 = 0.7 and 1 - 0.1 = 0.9.
    EXPECT_FLOAT_EQ(r.YMin(), 0.7f);
    EXPECT_FLOAT_EQ(r.YMax(), 0.9f);
    EXPECT_EQ(Math::ConvertToTexCoords(engine::Rect(1, 2, 3, 4), 0, 5), engine::Rect(1, 2, 3, 4));
}
