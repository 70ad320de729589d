#pragma once

#include "race/NPC.h"

/// The player's vehicle in its hover-craft form: the current gun's craft model, tilt or touch steering,
/// the engine sound and speed display, two tail flames, the lean and the drift near top speed. Only a
/// change of form creates it.
class Craft : public NPC {
public:
    static constexpr const char* TAIL_EFFECT_PATH = "Effect/CraftTail";
    static constexpr float TILT_GAIN = 4.5f;
    static constexpr float MAX_SPEED = 62.0f;

    explicit Craft(CreateKey key);

    void DoInit() override;
    void DoUpdate(float deltaTime) override;

    /// Two tail flames under the body's "weiyan01" and "weiyan02".
    static void AddTailEffects(engine::Transform* body);
};
