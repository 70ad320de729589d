#pragma once

#include "app/state/GSBase.h"

/// A state that does nothing when entered or left; it is never registered.
class GSGame : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSGame";
    GSGame() : GSBase(STATE_NAME) {}
};
