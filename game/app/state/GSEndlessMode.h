#pragma once

#include "app/state/GSBase.h"

/// Registered for the endless race; endless races run in GSRace.
class GSEndlessMode : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSEndlessMode";
    GSEndlessMode() : GSBase(STATE_NAME) {}
};
