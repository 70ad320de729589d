#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/messages/G2C_GetOnlineAwardList.h"

/// What the main-menu pages ask of the rest of the game through one replaceable seam, so tests can set it:
/// the feature switches (NetCodeMgr, LogicSwitch), the online awards (LogicOnlineAward), the counts behind
/// the shortcut badges (LogicTask, LogicAchievement, LogicActivities), the server notice (LogicNetNotice),
/// and the pages that later steps bring. This base answers from the game itself and an opener only logs.
class MenuPageServices {
public:
    virtual ~MenuPageServices() = default;

    /// The installed services (this base until another is installed).
    static MenuPageServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<MenuPageServices> services);

    /// NetCodeMgr::GetSwitchBool of a bool switch (false without the network client).
    virtual bool GetSwitchBool(int32_t type);
    /// The feature switches' flags (LogicSwitch): the pet button, the lucky chest, activities, customer service.
    virtual bool ShowPet();
    virtual bool ShowLuckyChest();
    virtual bool ActivityBtnShow();
    virtual bool CSBtnShow();
    /// LogicOnlineAward::pOnlineAwardList: the online-award chain; none before it arrived.
    virtual const G2C_GetOnlineAwardList* OnlineAwardList();

    /// The counts of things waiting to be collected.
    virtual uint32_t FinishDailyTaskCount();
    virtual uint32_t FinishAchievementCount();
    virtual uint32_t FinishActivityCount();
    /// LogicNetNotice::isAlreadyGetData.
    virtual bool NoticeDataArrived();

    /// A page or flow of a later step opened from a menu page: its name ("UIPSignIn", "UIPMoneyShopping 1",
    /// "UIPUnlockTipsBuy <text>", ...). "UIPMoneyShopping <tab>" opens the currency shop on tab 1 (coins), 2
    /// (diamonds) or 3 (gifts); a registered page class opens with its animation; anything else is logged.
    virtual void Open(const std::string& what);
};
