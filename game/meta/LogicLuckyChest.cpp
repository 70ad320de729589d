/*
 * Runs the turns of a prize wheel: a draw by weight picks a sector, the turn is paid and its prize
 * stored, and then the page spins the wheel. BeginGetChestReward checks the cost and draws
 * locally, while OnRecvAward takes an index drawn by the server; both go through GetLuckyAngel and
 * then PayAndSpin. GetLuckyAngel has to come first, because it leaves the item and count in
 * mLuckyItemId and mLuckyItemCnt, from which PayAndSpin grants the prize. OnRecvList can replace
 * the prize table and the coin price for later turns.
 */
#include "meta/LogicLuckyChest.h"

#include <algorithm>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "net/NetCodeMgr.h"
#include "net/messages/C2G_GetLuckyChestAward.h"
#include "net/messages/C2G_GetLuckyChestList.h"
#include "net/messages/G2C_GetLuckyChestAward.h"
#include "net/messages/G2C_GetLuckyChestList.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UISystem.h"

namespace {

ServerRequest::Texts RequestTexts() {
    ServerRequest::Texts texts;
    texts.mFailure = ServerRequest::Tip::Key("Common.NotConnect");
    texts.mFailureWithoutWait = true;
    texts.mTimeout = ServerRequest::Tip::Key("Common.RequestNetworkTimeout");
    return texts;
}

}  // namespace

// The three lists run in parallel: index i is one sector with its weight, item and count. The
// weights add up to 1000, so with every item known and the last weight at 0, the first sector
// comes up in 39 percent of turns.
LogicLuckyChest::LogicLuckyChest()
    : mOdds{390, 110, 100, 5, 200, 150, 45, 0},
      mItemIds{10001, 50005, 9000, 10002, 9002, 50008, 10002, 30008},
      mItemCnts{2100, 1, 10, 100, 30, 2, 20, 1},
      mRequest(RequestTexts()) {
    // Each sector is 45 degrees wide and the angle points at its middle: sector 0 gives 22.5 and
    // sector 7 gives 337.5.
    for (size_t i = 0; i < PRIZE_COUNT; ++i) mAllAngles.push_back(static_cast<float>(i) * 45.0f + 22.5f);
    ServerRequest::Listen(this);
}

LogicLuckyChest& LogicLuckyChest::instance() { return Singleton<LogicLuckyChest>::Instance(); }

bool LogicLuckyChest::isInstanceExist() { return Singleton<LogicLuckyChest>::IsLoadInstance(); }

void LogicLuckyChest::ShowLuckyChestPage() {
    if (UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, PAGE_NAME)) page->AnimationShow();
}

// The flag is cleared on each way out, as a turn left marked as starting would block every later
// press.
void LogicLuckyChest::BeginGetChestReward() {
    if (mRequiringLuckyChestAward) return;
    mRequiringLuckyChestAward = true;
    const LogicBuySystem& wallet = LogicBuySystem::instance();
    // Coins are checked before the chest, so a player short of both sees the recharge prompt and
    // not the chest message.
    if (!wallet.CanPay(EPayType::Coin, mCoinCost)) {
        mRequiringLuckyChestAward = false;
        LogicCurrencySystem::instance().ShowReChargePrompt(EBuyTargetType::OpenChest, 0, EPayType::Coin,
                                                           static_cast<int32_t>(mCoinCost), nullptr);
        return;
    }
    if (wallet.CanPay(EPayType::Chest, mChestCost)) {
        // The draw happens before payment, but it only sets members; nothing in the archive
        // changes until PayAndSpin.
        mLuckyAngle = GetLuckyAngel(GetRewardIdx());
        PayAndSpin();
    } else {
        const uint32_t missing = mChestCost - PlayerArchiveMgr::instance().GetChestCnt();
        UIPSysMsgDlg::Show(MetaTips::Text("Buy.Material.NotEnough.Title"),
                           MetaTips::Text("Buy.Chest.NotEnough", {missing}));
    }
    mRequiringLuckyChestAward = false;
}

void LogicLuckyChest::PayAndSpin() {
    // Without a live page there is no wheel to turn, so the drawn prize is dropped and nothing is
    // charged.
    if (!MetaPages::IsLive(PAGE_NAME)) return;
    // A server draw arrives without the checks of a turn; coins alone must not go without the chest.
    const LogicBuySystem& wallet = LogicBuySystem::instance();
    if (!wallet.CanPay(EPayType::Coin, mCoinCost) || !wallet.CanPay(EPayType::Chest, mChestCost)) {
        engine::Log::Warning("lucky chest: the turn cannot be paid; nothing taken");
        return;
    }
    {
        // Cost and prize land together: a turn that stops half-way (quit, crash) leaves both or neither.
        SimpleLSManager::SaveScope scope;
        LogicCurrencySystem& currency = LogicCurrencySystem::instance();
        // Costs are passed as negative amounts. If the coins are refused, the return comes before
        // the chest and the prize are touched.
        if (!currency.ConsumeCoin(EUpdateSource::LuckyChest, -static_cast<int32_t>(mCoinCost))) return;
        currency.ConsumeChest(EUpdateSource::LuckyChest, -static_cast<int32_t>(mChestCost));
        PlayerArchiveMgr::instance().UpdateItem(mLuckyItemId, mLuckyItemCnt, true);
    }
    // The scope has ended by now, so the wheel starts only for a turn whose cost and prize are
    // already booked.
    MetaHooks::Current().mUIPLuckyChestRotateGO();
}

bool LogicLuckyChest::Known(uint32_t itemId) const {
    return mKnowsItem ? mKnowsItem(itemId) : ItemSystem::instance().GetItemInfo(itemId) != nullptr;
}

bool LogicLuckyChest::IsKnownPrize(size_t index) const { return index < mItemIds.size() && Known(mItemIds[index]); }

// An unknown prize keeps its slot with weight 0 instead of being removed, so an index into the
// weights is still the index of the sector.
std::vector<int32_t> LogicLuckyChest::DrawWeights() {
    std::vector<int32_t> weights(mOdds.size(), 0);
    for (size_t i = 0; i < mOdds.size(); ++i) {
        if (!IsKnownPrize(i)) {
            if (!mLoggedUnknown && mOdds[i] > 0)
                engine::Log::Warning("lucky chest: prize item " + std::to_string(mItemIds[i]) + " is unknown; it is never drawn");
            // One warning is enough for a table: the flag stays set until OnRecvList installs
            // another one. Unknown prizes with no weight do not use it up.
            mLoggedUnknown = mLoggedUnknown || mOdds[i] > 0;
            continue;
        }
        weights[i] = std::max(mOdds[i], 0);
    }
    return weights;
}

// With the built-in weights 390, 110 and so on, r = 389 gives index 0, while r = 390 needs the
// next sum, 500, and gives index 1. A weight of 0 leaves the sum unchanged, so that sector is not
// chosen by the loop.
int32_t LogicLuckyChest::IndexForRoll(const std::vector<int32_t>& weights, int32_t r) {
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > r) return static_cast<int32_t>(i);
    }
    return 0;
}

int32_t LogicLuckyChest::GetRewardIdx() {
    const NetCodeMgr* codes = NetCodeMgr::instance();
    // The last weight is overwritten before each of these draws, so the switch also replaces the
    // value a server table brought. Without a NetCodeMgr the big prize weighs 0.
    mOdds.back() = codes ? codes->GetSwitchNumber(ESwitchValueType::LOTTERY_BIG_AWARD_WEIGHT) : 0;
    const std::vector<int32_t> weights = DrawWeights();
    int64_t total = 0;
    for (int32_t w : weights) total += w;
    // The total is summed in 64 bits and capped before the cast, so large weights cannot wrap to a
    // negative bound.
    const int32_t r = engine::Random::Range(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    return IndexForRoll(weights, r);
}

// An index outside the wheel falls back to sector 0, which keeps the three list reads in range.
float LogicLuckyChest::GetLuckyAngel(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= PRIZE_COUNT) index = 0;
    mLuckyItemId = mItemIds[index];
    mLuckyItemCnt = mItemCnts[index];
    return mAllAngles[index];
}

// Here the roll counts from 1, and the last weighted sector with a sum below it that is less than
// r wins: r = 390 gives index 0, r = 391 gives index 1.
float LogicLuckyChest::GetLuckyAngel() {
    const std::vector<int32_t> weights = DrawWeights();
    int64_t total = 0;
    for (int32_t w : weights) total += w;
    const int32_t r = engine::Random::Range(1, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    int32_t index = 0;
    int64_t below = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (below < r && weights[i] > 0) index = static_cast<int32_t>(i);
        below += weights[i];
    }
    return GetLuckyAngel(index);
}

void LogicLuckyChest::RequireLuckyChestList() { mRequest.Send(this, C2G::C2G_GET_LUCKYCHEST_LIST, C2G_GetLuckyChestList{}); }

void LogicLuckyChest::RequireLuckyChestAward() {
    mRequest.Send(this, C2G::C2G_GET_LUCKYCHEST_AWARD, C2G_GetLuckyChestAward{});
}

void LogicLuckyChest::OnBlockOPFinish_NetworkOverTime(const std::any& userData) {
    mRequest.OnTimeOut();
    // The pointer form of any_cast yields null for another type instead of throwing, so other user
    // data leaves the turn flag alone.
    const int32_t* tag = std::any_cast<int32_t>(&userData);
    if (tag && *tag == mGetLuckyChestAwardBlock) mRequiringLuckyChestAward = false;
}

void LogicLuckyChest::OnConnect(uint32_t connId, bool success) {
    if (mRequest.OnConnect(connId, success) != ServerRequest::EEvent::None) mRequiringLuckyChestAward = false;
}

void LogicLuckyChest::OnDiscon(uint32_t connId, const std::string&) { mRequest.OnDiscon(connId); }

void LogicLuckyChest::OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) {
    if (mRequest.IsReply(connId, head, G2C::G2C_GET_LUCKYCHEST_LIST)) {
        if (auto reply = ServerRequest::Decode<G2C_GetLuckyChestList>(msg)) OnRecvList(*reply);
    } else if (mRequest.IsReply(connId, head, G2C::G2C_GET_LUCKYCHEST_AWARD)) {
        if (auto reply = ServerRequest::Decode<G2C_GetLuckyChestAward>(msg)) OnRecvAward(*reply);
    }
}

// The whole table is checked before the first assignment, so one bad entry leaves the old items,
// counts, weights and price together. Single weights may be 0, but their total must be positive.
void LogicLuckyChest::OnRecvList(const G2C_GetLuckyChestList& reply) {
    int64_t total = 0;
    bool sound = reply.mCostCoin > 0;
    for (size_t i = 0; i < G2C_GetLuckyChestList::mList_SIZE; ++i) {
        sound = sound && Known(reply.mItemIdList[i]) && reply.mItemCntList[i] > 0 && reply.mProList[i] >= 0;
        total += reply.mProList[i];
    }
    if (!sound || total <= 0) {
        engine::Log::Warning("lucky chest: the server's prize table is not usable; the table in force stays");
        return;
    }
    mItemIds.assign(reply.mItemIdList.begin(), reply.mItemIdList.end());
    mItemCnts.assign(reply.mItemCntList.begin(), reply.mItemCntList.end());
    mOdds.assign(reply.mProList.begin(), reply.mProList.end());
    mCoinCost = reply.mCostCoin;
    mLoggedUnknown = false;
    isAlreadyGetRemoteData = true;
    if (mRequest.EndWait()) {
        ShowLuckyChestPage();
        UISystem::pFloatTips().PopAllTips();
    }
}

void LogicLuckyChest::OnRecvAward(const G2C_GetLuckyChestAward& reply) {
    // The flag and the wait are released before the index is checked, so a refused draw still lets
    // the player start another turn.
    mRequiringLuckyChestAward = false;
    mRequest.EndWait();
    UISystem::pFloatTips().PopAllTips();
    const int32_t index = reply.mAwardItemIdx;
    if (index < 0 || static_cast<size_t>(index) >= PRIZE_COUNT || !IsKnownPrize(static_cast<size_t>(index))) {
        engine::Log::Warning("lucky chest: the server drew prize " + std::to_string(index) + ", which is not on the wheel");
        return;
    }
    mLuckyAngle = GetLuckyAngel(index);
    PayAndSpin();
}
