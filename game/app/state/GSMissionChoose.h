#pragma once

#include "app/state/GSBase.h"

/// The mission map.
class GSMissionChoose : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSMissionChoose";
    GSMissionChoose() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;
};
