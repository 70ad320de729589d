/*
 * Prepares an endless run and carries it into the race scene. A jump hides the menu pages and
 * starts a blocking wait; when that ends, the selected map's row is copied into the race logic and
 * the scene change goes out through a hook. Both message boxes answer through OnSysMsgDlg, which
 * spends or buys a ticket. Boxes and waits raise the do-not-escape flag, and their callbacks lower
 * it.
 */
#include "race/LogicEndless.h"

#include <array>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "foundation/Singleton.h"
#include "foundation/TextSystem.h"
#include "net/NetMgr.h"
#include "race/LogicGame.h"
#include "race/RaceAudio.h"
#include "race/RaceHooks.h"
#include "race/RaceMetaServices.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UISystem.h"

namespace {

constexpr float JUMP_TO_RACE_WAIT = 0.3f;

// Row order is the map number: map 2 is the second row, with mission 1001 and race map 3.
// Reordering the rows changes which race a selected map starts.
constexpr std::array<LogicEndless::EndlessMapInfo, 3> MAPS = {
    LogicEndless::EndlessMapInfo{1000, "CheckPoints/Map01_CheckPoint", 1, 4338, 7236, 101.3f, 1.0f},
    LogicEndless::EndlessMapInfo{1001, "CheckPoints/Map03_CheckPoint", 3, 5382, 11157, 131.3f, 1.5f},
    LogicEndless::EndlessMapInfo{1002, "CheckPoints/Map04_CheckPoint", 4, 9032, 15871, 161.3f, 2.0f},
};

std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

}  // namespace

LogicEndless& LogicEndless::instance() { return Singleton<LogicEndless>::Instance(); }

LogicEndless::LogicEndless() { NetMgr::instance().RegINotifyNetEvent(this); }

bool LogicEndless::isInstanceExist() { return Singleton<LogicEndless>::IsLoadInstance(); }

// Map numbers start at 1, so 3 reads MAPS[2], while 0 and 4 give null.
const LogicEndless::EndlessMapInfo* LogicEndless::GetEndlessMap(int32_t mapId) {
    return mapId >= 1 && mapId <= 3 ? &MAPS[static_cast<size_t>(mapId - 1)] : nullptr;
}

void LogicEndless::SetDoNotEscape(bool doNotEscape) {
    if (auto& hook = RaceHooks::Current().setDoNotEscape) hook(doNotEscape);
}

void LogicEndless::HidePage(const std::string& className) {
    UIPageCore* page = UISystem::instance().GetUIPage(className);
    // A page already hidden is left alone, so its exit animation does not play again.
    if (page && page->pVisible()) page->AnimationHide();
}

bool LogicEndless::IfCurDpsBetterThan() const {
    const EndlessMapInfo* map = GetEndlessMap(mSelectedMapId);
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    uint32_t dps = info ? archive.GetGunDps(info->pCurGunId()) : 0;
    // On map 1 a power of 7236 is still within range and 7237 is above it. With no player info the
    // power counts as 0, so the result is false.
    return dps > (map ? map->mDpsUpper : 0u);
}

void LogicEndless::AnimationJumpToEndlessMode() {
    SetDoNotEscape(true);
    HidePage("UIPEndlessChoose");
    HidePage("UIPMainTop");
    // The callback fetches the instance again instead of capturing this.
    UISystem::pUIBlockOP().Begin(JUMP_TO_RACE_WAIT,
                                 [](const std::any& data) { LogicEndless::instance().OnBlockOPFinish_ToEndlessMode(data); });
}

void LogicEndless::OnBlockOPFinish_ToEndlessMode(const std::any&) {
    // Lowered before anything else, so the early return below cannot leave the flag raised.
    SetDoNotEscape(false);
    LogicGame& game = LogicGame::instance();
    if (const EndlessMapInfo* map = GetEndlessMap(mSelectedMapId)) {
        // The race fields change together, and only when both the mission and its config are
        // found. Otherwise the race logic keeps what it had, and the scene below comes from that.
        if (ItemInfoPtr mission = ItemSystem::instance().pMissionCfgMgr().GetData(map->mMissionId);
            mission && mission->pMissionCfg()) {
            game.mCPPrefabPath = map->mCheckPointPath;
            game.mMapId = map->mRaceMapId;
            game.mCurMissionInfo = mission;
            game.mRaceMode = mission->pMissionCfg()->pRealRaceMode();
            game.mTotalLap = mission->pMissionCfg()->mTotalLap;
        } else {
            engine::Log::Warning("Endless mission missing: " + std::to_string(map->mMissionId));
        }
    }
    // A map outside the table keeps the race logic's previous mission.
    const MissionCfg* mission = game.pCurMissionCfg();
    if (!mission) return;
    if (auto& hook = RaceHooks::Current().changeGameStateInScene) hook("GSRace", mission->pSceneName());
}

void LogicEndless::ShowBuyTicketPage(const std::string& containKey) {
    ItemInfoPtr ticket = ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID);
    if (!ticket) return;
    uint32_t price = ticket->pPropCfg() ? ticket->pPropCfg()->pCost_Diamond() : 0;
    UIPSysMsgDlg::ShowBuy(this, Text("EndlessTicket.Buy.Title"), Text(containKey), EPayType::Diamond, price,
                          Text("Common.Buy"), MsgID::BuyTicket);
    SetDoNotEscape(true);
}

void LogicEndless::ShowDPSOverTipPage() {
    UIPSysMsgDlg::Show(this, Text("DPS.Endless.title"), Text("DPS.Endless.contain"), MsgID::DPSOver,
                       ESysMsgDlg::LEFTRIGHT_BTN, {}, Text("Challenge.Perf.NotEnough.t1"),
                       Text("Challenge.Perf.NotEnough.t2"));
    SetDoNotEscape(true);
}

bool LogicEndless::OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any&) {
    // This must come before the branches: AnimationJumpToEndlessMode raises the flag again for its
    // wait, and lowering it afterwards would undo that.
    SetDoNotEscape(false);
    if (msgID == MsgID::DPSOver && btnID == ESysMsgDlgBtn::YES) {
        // A run always costs its ticket: none left, no run.
        if (PlayerArchiveMgr::instance().UpdateEndlessTicket(-1, true)) AnimationJumpToEndlessMode();
    } else if (msgID == MsgID::BuyTicket && btnID == ESysMsgDlgBtn::BUY) {
        auto& buy = RaceMetaServices::Current().buyItem;
        // The checks run left to right, so the purchase is tried only with a hook and a known
        // ticket item. The tip and sound follow success alone, and buying a ticket does not start
        // a run.
        if (buy && ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID) &&
            buy(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID, EItemType::Prop, 1, EPayType::Diamond) ==
                EPayResultCode::PC_SUCCESS) {
            UISystem::pFloatTips().Show_GT("Buy.Item.Succeed.NoName");
            RaceAudio::Current().PlayGameSound("Character/GetReward");
        }
    }
    return true;
}
