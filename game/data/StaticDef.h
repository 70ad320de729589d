#pragma once

#include <cstdint>

/// The race's tuning numbers: eleven values the race reads each time it needs them (the tuning page
/// may change some while a race runs; they are never saved), and the fixed constants.
class StaticDef {
public:
    // Tuning values.
    /// Degrees between the player's heading and the track before the wrong-way check counts.
    static inline float COMMON_TURNAROUND_MAX_ANGLE = 45.0f;
    /// Base lean factor of the car body, added to its speed term.
    static inline float COMMON_CARBODY_DRIFT_ANGLE_PARAM = 0.62f;
    /// Base lean factor of the boat body.
    static inline float COMMON_BOATBODY_DRIFT_ANGLE_PARAM = 1.5f;
    /// Degrees of drift turning during which the player's drift keeps the raised turn rate.
    static inline float DriftRotaAngleAtSpeedMul = 50.0f;
    /// Rate at which an airborne racer's speed is trimmed.
    static inline float JumpSpeedDownMul = 8.0f;
    /// Growth of the fall speed per second.
    static inline float GravitySpeedMul = 10.2f;
    /// The most traffic cars at a time.
    static inline int32_t PingminCheMaxCnt = 5;
    /// Real time since start-up when an AI racer last played the hit sound.
    static inline float HitAISoundPlayLastTime = 0.0f;
    /// Seconds between two checks whether the player is aimed at.
    static inline float CheckMiaozhunFreqTi = 10.0f;
    /// Length of the camera shake after a hard collision.
    static inline float CameraShakeTime = 0.22f;
    /// Strength of that shake.
    static inline float CameraShakeRange = 0.12f;

    // Constants the race uses.
    /// Upward speed of a jump from a ramp and of the race logic's jump.
    static constexpr float COMMON_JUMPUP_SPEED = 11.2f;
    static constexpr int32_t COMMON_PICK_GROUND_LAYER_MASK = 1024;
    /// Length of the downward ground ray.
    static constexpr int32_t COMMON_PICK_GROUND_DISTANCE = 50;
    static constexpr int32_t COMMON_PICK_HULAN_LAYER_MASK = 2048;
    /// Energy one mission race costs.
    static constexpr uint32_t GAME_NEED_ENERGY = 16;
    /// Ad gifts a day.
    static constexpr int32_t COMMON_AD_GIFT_CNT = 15;
    static constexpr float COMMON_AD_GIFT_CD_SECONDS = 5.0f;

    // Further constants, stated in place where the race uses such a number.
    static constexpr float COMMON_JUMPUP_DOWN_FORCE = 10.25f;
    static constexpr float COMMON_CHANGE_ROTA_SPEED = 6.0f;
    static constexpr float COMMON_CHANGE_ROTA_SECOND_DEGRESS = 180.0f;
    /// The effect id of the change of vehicle form.
    static constexpr int32_t GOID_EFFECT_BIANXING = 1;
    static constexpr float COMMON_FLIGHT_SPEED = 3.0f;
    static constexpr float COMMON_FLIGHT_HEIGHT = 38.0f;
    static constexpr float COMMON_CAMERA_ADD_HEIGHT = 37.1f;
    static constexpr float COMMON_DRAG_FLIGHT_SPEED = 18.0f;
    static constexpr float COMMON_DAZHAO_TIME = 6.0f;
    static constexpr float COMMON_HUDUN_TIME = 9.0f;
    static constexpr float COMMON_CRAFT_FIRE_MAX_LVL_TIME = 10.0f;
    static constexpr float CHARACTER_CRITICAL_MUL = 1.5f;
    static constexpr float COMMON_AD_LOOP_PLAY_CD_SECONDS = 5.0f;
    static constexpr int32_t ENERGY_COST = 10;

    // Player bullets: damage, and per kind a speed and a generation interval.
    static constexpr float COMMON_PLAYER_BULLET_LASER_DAMAGE = 20.0f;
    static constexpr float COMMON_PLAYER_BULLET_DAMAGE = 10.0f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED = 45.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI = 0.1f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_MAX = 0.06f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_C = 54.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_C = 0.1f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_SWING = 45.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_SWING = 0.05f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_SWING_ROTATION = 45.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_SWING_ROTATION = 0.17f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_TEST = 45.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_TEST = 0.13f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_HOMING = 6.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_HOMING = 0.8f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_MISSILE = 1.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_MISSILE = 1.0f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_REFRACTION = 32.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_REFRACTION = 1.8f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_SIDESHOT = 45.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_SIDESHOT = 0.2f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_BIGSHOT = 48.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_BIGSHOT = 0.15f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_BLAST = 30.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_BLAST = 0.8f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_BLAST_2 = 30.0f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_BLAST_2_2 = 20.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_BLAST_2 = 0.5f;
    static constexpr float COMMON_PLAYER_BULLET_SPEED_WAVE = 30.0f;
    static constexpr float COMMON_PLAYER_BULLET_GEN_TI_WAVE = 0.1f;

    // Enemies.
    static constexpr float COMMON_MONSTER_BULLET_SPEED = 18.0f;
    static constexpr int32_t COMMON_MONSTER_M2_HP = 150;
    static constexpr int32_t COMMON_MONSTER_L5_HP = 40;
    static constexpr int32_t COMMON_MONSTER_L6_HP = 50;
    static constexpr int32_t COMMON_MONSTER_PINENUT_HP = 110;
    static constexpr int32_t COMMON_BOSS_CACTUS_HP = 5100;
    static constexpr float COMMON_M_ENEMY_DEAD_CAMERA_SHAKE_TIME = 0.28f;
    static constexpr float COMMON_M_ENEMY_DEAD_CAMERA_SHAKE_SWING = 0.2f;
    static constexpr float COMMON_ENEMY_HURT_CHARACTER_TI_FREQ = 1.5f;
    static constexpr float COMMON_ENEMY_DROP_PARAM = 0.7f;
    static constexpr float COMMON_ENEMY_DROP_CHEST_PARAM_NOHAVE = 0.1f;
    static constexpr float COMMON_ENEMY_DROP_CHEST_PARAM_HAVE = 0.003f;
    static constexpr float COMMON_ENEMY_DROP_CHEST = 0.01f;
    static constexpr float COMMON_ENEMY_DROP_COIN = 0.7f;

    // Endless-mode enemy scores.
    static constexpr int32_t ENEMY_ENDLESS_SCORE_1 = 128;
    static constexpr int32_t ENEMY_ENDLESS_SCORE_2 = 257;
    static constexpr int32_t ENEMY_ENDLESS_SCORE_3 = 521;
    static constexpr int32_t ENEMY_ENDLESS_SCORE_4 = 1368;
    static constexpr int32_t ENEMY_ENDLESS_SCORE_5 = 3102;
};
