#pragma once

#include <string>

#include "app/state/GSBase.h"

/// The short stop of a restart: reloads the race scene and enters GSRace again.
class GSReRaceMid : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSReRaceMid";
    GSReRaceMid() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
};
