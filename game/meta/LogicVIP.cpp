/*
 * Turns the player's purchase total into a stored VIP grade and applies what a higher grade
 * brings. UpgradeVipLevel works the reached grade out of the total and raises the stored one,
 * while GrantToMax sets the top grade without looking at the total. Both then go the same way:
 * grade into the archive, ticket cap, page refresh. The class holds no state of its own; what it
 * reads and writes is in the player archive.
 */
#include "meta/LogicVIP.h"

#include <cmath>

#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui/UISystem.h"

namespace {

constexpr const char* VIP_PAGE = "UIPVipIntroduction";
// Grade g needs THRESHOLDS[g - 1], so THRESHOLDS[g] is the threshold of the grade after it.
constexpr int32_t THRESHOLDS[] = {200, 800, 1500, 3000};

PlayerArchiveInfo* Info() { return PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }

// The endless tickets a grade lets the daily top-up fill to; 0 leaves the cap as it is.
uint32_t TicketCapOf(int32_t grade) {
    if (grade == 2 || grade == 3) return 5;
    if (grade == 4) return 10;
    return 0;
}

}  // namespace

LogicVIP& LogicVIP::instance() { return Singleton<LogicVIP>::Instance(); }

bool LogicVIP::isInstanceExist() { return Singleton<LogicVIP>::IsLoadInstance(); }

bool LogicVIP::isVIP() const { return Info() && Info()->pVIPGrade() > 0; }

EVipLevel LogicVIP::getCurrentVipLevel() const {
    int32_t grade = Info() ? Info()->pVIPGrade() : 0;
    return grade >= 0 && grade <= MAX_VIP_LV ? static_cast<EVipLevel>(grade) : EVipLevel::VIP_0;
}

int32_t LogicVIP::getVipConsume(EVipLevel level) {
    int32_t grade = static_cast<int32_t>(level);
    return grade >= 1 && grade <= MAX_VIP_LV ? THRESHOLDS[grade - 1] : 0;
}

EVipLevel LogicVIP::GetArriveVipLevel() const {
    double total = Info() ? Info()->pPurchaseAccCnt() : 0;
    // The division is in double, so a part of a hundred counts as a whole one: 701 becomes 800 and
    // reaches grade 2, while 700 stays 700 and reaches grade 1.
    auto rounded = static_cast<uint32_t>(std::ceil(total / 100.0) * 100.0);
    // From the top down, so the first threshold met belongs to the highest grade reached.
    for (int32_t grade = MAX_VIP_LV; grade >= 1; --grade)
        if (rounded >= static_cast<uint32_t>(THRESHOLDS[grade - 1])) return static_cast<EVipLevel>(grade);
    return EVipLevel::VIP_0;
}

bool LogicVIP::UpgradeVipLevel() {
    PlayerArchiveInfo* info = Info();
    if (!info) return false;
    int32_t reached = static_cast<int32_t>(GetArriveVipLevel());
    // A stored grade above the reached one also stops here, which keeps a grade from GrantToMax
    // when the total is small.
    if (info->pVIPGrade() >= reached) return false;
    SimpleLSManager::SaveScope scope;
    info->pVIPGrade(reached);
    PlayerArchiveMgr::instance().SaveVIPGrade(true);
    // Grade 1 gives 0 and leaves the stored cap alone.
    if (uint32_t cap = TicketCapOf(reached)) ApplyTicketCap(cap);
    RefreshVipPage();
    return true;
}

// Uses the archive info without a null check; both callers have returned before this when there is
// none.
void LogicVIP::ApplyTicketCap(uint32_t cap) {
    PlayerArchiveInfo* info = Info();
    if (info->pMaxEndlessCnt() == cap) return;
    info->pMaxEndlessCnt(cap);
    ArchiveStore::Current().SetUInt(LocalStorgeConst::MAX_ENDLESS_CNT, cap);
    ArchiveStore::Current().Save();
    if (MetaPages::IsVisible("UIPEndlessChoose")) MetaHooks::Current().mUIPEndlessChooseRefreshTicketShow();
}

void LogicVIP::RefreshVipPage() {
    UISystem& ui = UISystem::instance();
    UIPageCore* page = ui.GetUIPage(VIP_PAGE);
    if (!page) page = ui.CreateAndGetUIPage(MetaPages::PAGE_FOLDER, VIP_PAGE);
    if (!page || !page->pVisible()) return;
    MetaHooks::Current().mUIPVipIntroductionReflashSelectLevel();
    MetaHooks::Current().mUIPVipIntroductionReflashUIContent();
}

int32_t LogicVIP::GetUpgradeNeedMoney() const {
    int32_t grade = Info() ? Info()->pVIPGrade() : 0;
    // At the top grade THRESHOLDS[grade] would lie past the end of the table.
    if (grade < 0 || grade >= MAX_VIP_LV) return 0;
    // The next threshold less the total: grade 1 with a total of 300 has a gap of 800 - 300 = 500
    // and returns 5.
    int32_t gap = THRESHOLDS[grade] - static_cast<int32_t>(Info()->pPurchaseAccCnt());
    return gap < 1 ? 0 : gap / 100;
}

bool LogicVIP::UpgradeVipLevel_ToMax() {
    LogicGiftSystem& gifts = LogicGiftSystem::instance();
    if (gifts.Request_Vip_LvToMax()) return true;
    // Refused while never bought: the diamonds were short and the recharge prompt is open.
    if (!gifts.IsEverBuy(EGiftID::LvToMax_Vip)) return true;
    // Reached only when the request was refused and the pack had been bought before.
    MetaTips::Show("Buy.Gift.Exist", {MetaTips::Text("Gift.LvToMax.Vip.Title")});
    return false;
}

void LogicVIP::GrantToMax() {
    PlayerArchiveInfo* info = Info();
    if (!info || info->pVIPGrade() > 3) return;
    SimpleLSManager::SaveScope scope;
    info->pVIPGrade(MAX_VIP_LV);
    PlayerArchiveMgr::instance().SaveVIPGrade(true);
    ApplyTicketCap(TicketCapOf(MAX_VIP_LV));
    RefreshVipPage();
}
