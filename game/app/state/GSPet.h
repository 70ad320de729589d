/*
 * A menu state known by STATE_NAME, with its own entry and exit hooks.
 */
#pragma once

#include "app/state/GSBase.h"

/// The pet screen.
class GSPet : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSPet";
    GSPet() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;
};
