#pragma once

// The wallet's tests: the meta-game's world with the shell's current state and wallet refresh recorded, the
// float tips read back as texts, and balances set directly in the archive.

#include <string>
#include <vector>

#include "MetaRecorder.h"
#include "MetaTestEnv.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/LogicFeeSystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaTips.h"
#include "race/LogicGame.h"
#include "ui/UIPSysFloatTips.h"

class WalletTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        LogicGiftSystem::instance() = LogicGiftSystem();
        LogicFeeSystem::instance().mNotifyFeeResult = nullptr;
        MetaHooks& hooks = MetaHooks::Current();
        hooks.mCurrentStateName = [this] { return state; };
        recorder.Record(hooks.mLogicMainMenuRefreshCoinDiamond_Num);
        recorder.Record(hooks.mPlayGameSound);
        recorder.Record(hooks.mMainObjSetDoNotEscape);
    }

    /// The texts of the float tips shown so far, oldest first.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : UISystem::pFloatTips().pFloatTipsList())
            if (tip && tip->pPage()) texts.push_back(tip->pPage()->pTxtContent()->GetText());
        return texts;
    }
    static void ClearTips() { UISystem::pFloatTips().PopAllTips(); }
    static void SetCount(uint32_t itemId, uint32_t count) {
        uint32_t now = 0;
        if (auto record = Archive().GetItemArchiveInfo(itemId)) now = record->mCount;
        if (count != now) Archive().UpdateItem(itemId, static_cast<int32_t>(count) - static_cast<int32_t>(now), false);
    }
    static uint32_t CountOf(uint32_t itemId) {
        auto record = Archive().GetItemArchiveInfo(itemId);
        return record ? record->mCount : 0;
    }
    static void SetCoins(uint32_t n) { SetCount(PlayerArchiveMgr::COIN_ITEM_ID, n); }
    static void SetDiamonds(uint32_t n) { SetCount(PlayerArchiveMgr::DIAMOND_ITEM_ID, n); }
    static void SetFragments(uint32_t n) { SetCount(PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID, n); }

    std::string state = "GSMainMenu";
    MetaRecorder recorder;
};
