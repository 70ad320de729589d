#pragma once

#include "engine/core/Handle.h"
#include "race/NPC.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The player's vehicle in its boat form: the current gun's boat model, tilt or touch steering, the engine
/// sound and speed display, the bow that rises with speed, the lean and the drift with its spray, the
/// splash under the hull while on the water and a shadow. Only a change of form creates it.
class Boat : public NPC {
public:
    static constexpr const char* SPLASH_PATH = "Effect/JianShui";
    static constexpr const char* SHADOW_PATH = "Effect/BoatShadow";
    static constexpr const char* DRIFT_LEFT_PATH = "Effect/PiaoYiL";
    static constexpr const char* DRIFT_RIGHT_PATH = "Effect/PiaoYiR";
    static constexpr float TILT_GAIN = 4.5f;
    static constexpr float SHADOW_RAY_LENGTH = 10.0f;

    explicit Boat(CreateKey key);

    void DoInit() override;
    void DoUpdate(float deltaTime) override;
    void DoDestroy() override;
    /// The splash goes off in the air and back on at the landing.
    void OnBeginJump() override;
    void OnEndJump() override;

    /// The splash under the body.
    engine::Handle<engine::GameObject> mJSGO;
    /// The drift spray of each side, made on first use.
    engine::Handle<engine::GameObject> mDriftLEffect;
    engine::Handle<engine::GameObject> mDriftREffect;
    engine::Handle<engine::Transform> mBoatShadow;

    /// Make the splash under the body and the shadow parked out of sight (both boats).
    static void AddSplashAndShadow(NPC& boat, engine::Handle<engine::GameObject>& splash,
                                   engine::Handle<engine::Transform>& shadow);

private:
    void UpdateDrift(float deltaTime);
    /// Show the one side's spray and hide the other's; none for neither.
    void ShowDriftEffect(DriftType side);
};
