#pragma once

#include "app/state/GSBase.h"

/// The pet screen.
class GSPet : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSPet";
    GSPet() : GSBase(STATE_NAME) {}
};
