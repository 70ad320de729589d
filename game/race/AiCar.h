#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "race/NPC.h"

namespace engine {
class Transform;
}

/// The car of every racer the player does not drive: an AI racer that competes for rank, or a civilian
/// traffic car. It adds the model, the default spot, the blob shadow and the body's lean and drift pose.
class AiCar : public NPC {
public:
    static constexpr const char* AI_CAR_PREFAB_PREFIX = "Car/1300";
    static constexpr const char* TRAFFIC_NAME = "PingminChe";
    static constexpr const char* MARKER_PATH = "Effect/CarPoint";
    static constexpr const char* SHADOW_PATH = "Effect/CarShadow";

    /// A traffic car or an AI racer; prev is the racer a change of form replaces, or none.
    AiCar(CreateKey key, bool isPingminChe, const std::shared_ptr<NPC>& prev);

    void DoInit() override;
    void DoUpdate(float deltaTime) override;
    /// The shadow goes for the rest of the race.
    void HideShadow() override;
    void DoDestroy() override;

    /// The blob shadow, owned by the car.
    engine::Handle<engine::Transform> mCarShadow;

private:
    void UpdateBodyPose(float deltaTime);
    void UpdateDrift(float deltaTime);
    void UpdateShadow();
};
