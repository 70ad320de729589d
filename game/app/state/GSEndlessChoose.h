#pragma once

#include "app/state/GSBase.h"

/// The endless-mode choice.
class GSEndlessChoose : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSEndlessChoose";
    GSEndlessChoose() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
};
