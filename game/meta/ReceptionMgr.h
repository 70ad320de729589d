#pragma once

#include <any>
#include <cstdint>
#include <functional>

#include "data/ItemInfo.h"
#include "ui/ISysMsgDlg.h"

/// The comeback reward, coins for a player who is back an hour or more after the last check-in (once per
/// run), and the quit confirmation that tells how long until the next one.
class ReceptionMgr : public ISysMsgDlg {
public:
    /// What runs when the comeback reward page closes (UIPReCheckInReward::AfterReward).
    using AfterReward = std::function<void()>;

    /// Seconds from one check-in to the next comeback reward.
    static constexpr uint32_t RECHECK_TIME_INTERVAL = 3600;
    static constexpr const char* PAGE_NAME = "UIPReCheckInReward";
    /// The quit dialog's user data.
    static constexpr const char* QUIT_GAME = "QuitGame";

    static ReceptionMgr& instance();
    static bool isInstanceExist();

    /// At start-up: a check-in time that is unset or in the future becomes now (stored, not saved).
    void DoInitialize();
    /// Whether the comeback reward is due; only the first call of a run can say so.
    bool CheckReachedTimeInterval();
    /// The comeback coins (2000 to 2499) and the new check-in time in one save, then the reward page.
    void SendOutReward(AfterReward callback);
    /// The comeback reward page with its texts.
    void ShowRewardPage(AfterReward callback, const ItemInfoPtr& itemCfg, int32_t itemCount);
    /// The quit confirmation with the minutes left until the next comeback reward.
    void ShowQuitGameTipsPage();
    /// The quit dialog's answer: the dialog flag goes, then OK ends the game.
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;

    /// The comeback check has run in this run.
    bool isAlreadyCheck = false;
};
