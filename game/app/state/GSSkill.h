/*
 * Declares the skill screen's state, which is registered and looked up under STATE_NAME.
 */
#pragma once

#include "app/state/GSBase.h"

/// The skill screen.
class GSSkill : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSSkill";
    GSSkill() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
};
