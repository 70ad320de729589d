#pragma once

#include "app/state/GSBase.h"

/// The state of a scene switch in progress: shows the loading page and loads the scene "blank",
/// whose BlankObj then loads the destination.
class GSBlank : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSBlank";
    GSBlank() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;

    std::string mDstGSName;
    std::string mDstSceneName;
};
