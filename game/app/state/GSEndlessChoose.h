#pragma once

#include "app/state/GSBase.h"

/// The endless-mode choice.
class GSEndlessChoose : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSEndlessChoose";
    /// How long input is held on entering.
    static constexpr float BLOCK_SECONDS = 1.5f;
    static constexpr const char* CHOOSE_PAGE_CLASS = "UIPEndlessChoose";
    GSEndlessChoose() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;

    /// At the end of the entry's wait: the achievement, daily-task and activity tips of the race, with the
    /// achievement or the task page past the first game.
    static void ShowProgressNotices();
};
