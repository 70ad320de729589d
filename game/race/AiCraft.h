#pragma once

#include <memory>

#include "race/NPC.h"

/// The hover-craft of an AI racer or a traffic vehicle, created only by a change of form: its model, tail
/// flames for AI racers, steering toward a point two checkpoints on, the lean and the drift. It has no shadow.
class AiCraft : public NPC {
public:
    static constexpr const char* AI_PREFAB_PREFIX = "Craft/Craft00";
    static constexpr const char* TRAFFIC_NAME = "PingminChe";

    AiCraft(CreateKey key, bool isPingminChe, const std::shared_ptr<NPC>& prev);

    /// Steering toward the lane point two checkpoints on, measured on the rigid body.
    void CalcAIAxisH(float deltaTime) override;
    void DoInit() override;
    void DoUpdate(float deltaTime) override;
};
