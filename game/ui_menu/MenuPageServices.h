#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/messages/G2C_GetOnlineAwardList.h"

/// What the main-menu pages need of parts of the game that later steps build: the counts behind the shortcut
/// badges (LogicTask, LogicAchievement, LogicActivities), the pet and skill locks (LogicPet, LogicSkill) and
/// the pages those steps bring; and, answered by the meta-game itself, the feature switches (LogicSwitch), the
/// online awards (LogicOnlineAward) and the server notice (LogicNetNotice). This base answers nothing to
/// collect and an opener only logs; tests and the steps that build the real members install their own.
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

    /// LogicPet::mIsLockPetSystem and LogicSkill::mIsLockSkillSystem.
    virtual void SetPetSystemLocked(bool locked) { mPetLocked = locked; }
    virtual void SetSkillSystemLocked(bool locked) { mSkillLocked = locked; }
    bool pPetSystemLocked() const { return mPetLocked; }
    bool pSkillSystemLocked() const { return mSkillLocked; }

    /// A page or flow of a later step opened from a menu page: its name ("UIPSignIn", "UIPMoneyShopping 1",
    /// "UIPUnlockTipsBuy <text>", ...). Here it is logged.
    virtual void Open(const std::string& what);

private:
    bool mPetLocked = false;
    bool mSkillLocked = false;
};
