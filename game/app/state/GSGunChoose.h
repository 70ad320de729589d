/*
 * A menu state known by STATE_NAME, whose hooks set up the gun page and leave it again.
 */
#pragma once

#include "app/state/GSBase.h"

/// The gun choose screen.
class GSGunChoose : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSGunChoose";
    GSGunChoose() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;
};
