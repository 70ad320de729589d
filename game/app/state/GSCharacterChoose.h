/*
 * A menu state known by STATE_NAME, whose hooks show the character page on entry and clean up on
 * exit.
 */
#pragma once

#include "app/state/GSBase.h"

/// The character choose screen.
class GSCharacterChoose : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSCharacterChoose";
    GSCharacterChoose() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;
};
