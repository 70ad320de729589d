#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "race/NPC.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The boat of an AI racer or a traffic vehicle, created only by a change of form: its model, the AI's
/// steering and speed band, the bow, lean and drift, the splash and the shadow.
class AiBoat : public NPC {
public:
    static constexpr const char* AI_PREFAB_PREFIX = "Ship/Ship00";
    static constexpr const char* TRAFFIC_NAME = "PingminChe";
    static constexpr float SHADOW_RAY_LENGTH = 15.0f;

    AiBoat(CreateKey key, bool isPingminChe, const std::shared_ptr<NPC>& prev);

    void DoInit() override;
    void DoUpdate(float deltaTime) override;
    /// The shadow goes for the rest of the race.
    void HideShadow() override;
    void DoDestroy() override;
    void OnBeginJump() override;
    void OnEndJump() override;

    engine::Handle<engine::GameObject> mJSGO;
    engine::Handle<engine::Transform> mBoatShadow;
};
