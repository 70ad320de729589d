#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Handle.h"
#include "race/NPC.h"

namespace engine {
class SkidMarks;
class Transform;
}  // namespace engine

class ParticleRootController;

/// The player's vehicle in its car form: the model of the current gun behind the start line, steering
/// from tilt or touch, the engine sound and the speed display, the body's lean, drifts with skid marks,
/// tyre smoke and the drift sound, and a shadow under the car.
class Car : public NPC {
public:
    static constexpr size_t WHEELS = 4;
    static constexpr const char* SKIDMARKS_PATH = "Effect/Craft/Skidmarks/Skidmarks";
    static constexpr const char* SKID_SMOKE_PATH = "Effect/SkidSmoke_Gonglu";
    static constexpr const char* SHADOW_PATH = "Effect/CarShadow";
    static constexpr const char* LANDING_EFFECT_PATH = "Effect/LuoDiPen";
    /// Drift angles in degrees: tilt and touch steering.
    static constexpr float DRIFT_ANGLE_TILT = 22.0f;
    static constexpr float DRIFT_ANGLE_TOUCH = 25.0f;
    /// A landing faster than this (downward, units per second) shows the landing effect.
    static constexpr float HARD_LANDING_SPEED = -7.0f;

    explicit Car(CreateKey key);

    void DoInit() override;
    void DoUpdate(float deltaTime) override;
    void DoDestroy() override;
    void OnEndJump() override;

    engine::Handle<engine::Transform> mCarShadow;
    std::array<engine::Handle<engine::SkidMarks>, WHEELS> skidmarks;
    /// The last mark of each wheel's trail; -1 while none runs.
    std::array<int32_t, WHEELS> lastIndex{-1, -1, -1, -1};
    std::array<engine::Handle<engine::Transform>, WHEELS> wheels;
    std::array<engine::Handle<engine::Transform>, WHEELS> mSkidSmoke;
    std::array<engine::Handle<ParticleRootController>, WHEELS> mSkidSmokeControllers;

protected:
    void PlaceAtStart();
    void UpdateLean(float deltaTime);
    /// Drift detection and its marks, smoke and sound.
    void UpdateDrift(float deltaTime);
    void PlaceSmoke(size_t wheel, float speedScale);
    void UpdateShadow();
};
