/*
 * Checks Euler conversion, rounding and angle helpers, and turning one vector towards another.
 * Results are compared with tolerances where trigonometry is involved.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using namespace engine;

TEST(Rotation, EulerRoundTripsAndTurnsLeftHanded) {
    const Vector3 cases[] = {{26.565f, 45, 0}, {0, 90, 0}, {350, 10, 20}, {10, 200, 300}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        // Different Euler triples can describe the same rotation, so the rotations are compared,
        // not the angles.
        Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
        EXPECT_LT(Quaternion::Angle(q1, q2), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    Vector3 f = Quaternion::Euler(0, 90, 0) * Vector3::Forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-5);  // yaw 90 turns forward (+z) to the right (+x)
    Vector3 e = Quaternion::Euler(-10, 0, 0).EulerAngles();
    // Angles come back wrapped into positive degrees: -10 becomes 350.
    EXPECT_NEAR(e.x, 350.0f, 1e-3);
}

TEST(Mathf, RoundsHalfToEven) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 4.0f), 3.0f);
    // Takes the short way through 360: from 350 to 10 is +20, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
}

TEST(Rotation, RotateTowardsTurnsByAtMostTheAngleAndKeepsTheLength) {
    const float quarter = Mathf::PI / 2;
    struct Case {
        const char* what;
        Vector3 current, target;
        float radians;
        Vector3 expected;
    };
    // A third of a quarter turn is 30 degrees, so z turns to (sin 30, 0, cos 30), times the length
    // 2. In the second case 135 degrees are allowed but 90 suffice: it stops at the target's
    // direction and keeps length 2, not the target's 3.
    const Case cases[] = {
        {"a step short of the target", {0, 0, 2}, {1, 0, 0}, quarter / 3, Vector3(0.5f, 0, 0.8660254f) * 2},
        {"the target within reach", {0, 0, 2}, {3, 0, 0}, quarter * 1.5f, {2, 0, 0}},
        {"opposite directions still turn", {0, 0, 1}, {0, 0, -1}, quarter, {1, 0, 0}},
        {"no step", {0, 0, 1}, {1, 0, 0}, 0, {0, 0, 1}},
        {"a zero vector stays", {0, 0, 0}, {1, 0, 0}, quarter, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 v = Vector3::RotateTowards(c.current, c.target, c.radians, 0.0f);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(v.z, c.expected.z, 1e-4f) << c.what;
    }
}
