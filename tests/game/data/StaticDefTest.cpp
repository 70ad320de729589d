/*
 * Pins the numbers in StaticDef, so that changing one has to be done here as well. A single test
 * covers the tuning values, which can be changed at run time, and a selection of the other
 * constants.
 */
#include <gtest/gtest.h>

#include "data/StaticDef.h"

namespace {

TEST(StaticDef, TuningValuesAndConstants) {
    // The tuning values start as the race expects them.
    EXPECT_FLOAT_EQ(StaticDef::COMMON_TURNAROUND_MAX_ANGLE, 45.0f);
    EXPECT_FLOAT_EQ(StaticDef::COMMON_CARBODY_DRIFT_ANGLE_PARAM, 0.62f);
    EXPECT_FLOAT_EQ(StaticDef::COMMON_BOATBODY_DRIFT_ANGLE_PARAM, 1.5f);
    EXPECT_FLOAT_EQ(StaticDef::DriftRotaAngleAtSpeedMul, 50.0f);
    EXPECT_FLOAT_EQ(StaticDef::JumpSpeedDownMul, 8.0f);
    EXPECT_FLOAT_EQ(StaticDef::GravitySpeedMul, 10.2f);
    EXPECT_EQ(StaticDef::PingminCheMaxCnt, 5);
    EXPECT_FLOAT_EQ(StaticDef::HitAISoundPlayLastTime, 0.0f);
    EXPECT_FLOAT_EQ(StaticDef::CheckMiaozhunFreqTi, 10.0f);
    EXPECT_FLOAT_EQ(StaticDef::CameraShakeTime, 0.22f);
    EXPECT_FLOAT_EQ(StaticDef::CameraShakeRange, 0.12f);
    // Checked when the test is compiled: another type for this value stops the build, where a
    // wrong number only fails the run.
    static_assert(std::is_same_v<decltype(StaticDef::PingminCheMaxCnt), int32_t>);

    EXPECT_FLOAT_EQ(StaticDef::COMMON_JUMPUP_SPEED, 11.2f);
    // 1024 is 1 << 10 and the other mask, 2048, is 1 << 11: one bit each, with no overlap.
    EXPECT_EQ(StaticDef::COMMON_PICK_GROUND_LAYER_MASK, 1024);
    EXPECT_EQ(StaticDef::COMMON_PICK_GROUND_DISTANCE, 50);
    EXPECT_EQ(StaticDef::COMMON_PICK_HULAN_LAYER_MASK, 2048);
    EXPECT_EQ(StaticDef::GAME_NEED_ENERGY, 16u);
    EXPECT_EQ(StaticDef::COMMON_AD_GIFT_CNT, 15);
    EXPECT_FLOAT_EQ(StaticDef::COMMON_AD_GIFT_CD_SECONDS, 5.0f);
    EXPECT_FLOAT_EQ(StaticDef::COMMON_CAMERA_ADD_HEIGHT, 37.1f);
    EXPECT_FLOAT_EQ(StaticDef::COMMON_PLAYER_BULLET_GEN_TI_REFRACTION, 1.8f);
    EXPECT_EQ(StaticDef::COMMON_BOSS_CACTUS_HP, 5100);
    EXPECT_EQ(StaticDef::ENEMY_ENDLESS_SCORE_5, 3102);

    // Plain shared variables: a change stays for the run.
    StaticDef::PingminCheMaxCnt = 6;
    EXPECT_EQ(StaticDef::PingminCheMaxCnt, 6);
    // Put back because the variable outlives the test. With 6 left in it, a repeated run in the
    // same process would fail the check for 5 above.
    StaticDef::PingminCheMaxCnt = 5;
}

}  // namespace
