/*
 * Holds the chain of timed awards as one shared table of three parallel arrays: item, count and
 * wait. BeginGetOnlineAwardList fills it from constants, SetAwardListFromG2CData overwrites it
 * with a checked chain, and FirstWait reads the start of it.
 */
#include "meta/LogicOnlineAward.h"

#include <array>

#include "data/ItemSystem.h"
#include "engine/core/Log.h"
#include "foundation/Singleton.h"
#include "net/messages/G2C_GetOnlineAwardList.h"

namespace {

struct Step {
    uint32_t mItemId;
    int32_t mCount;
    int32_t mWait;
};

// Coins, diamonds, the nitro, bee-swarm and shield props, gun fragments, crystals, diamonds.
constexpr std::array<Step, 8> BUILT_IN_CHAIN{{{10001, 20000, 60},
                                              {10002, 20, 180},
                                              {50005, 10, 2400},
                                              {50006, 10, 900},
                                              {50008, 10, 3600},
                                              {9000, 40, 300},
                                              {9002, 60, 1800},
                                              {10002, 40, 7200}}};

}  // namespace

LogicOnlineAward::LogicOnlineAward() { ServerRequest::Listen(this); }

LogicOnlineAward& LogicOnlineAward::instance() { return Singleton<LogicOnlineAward>::Instance(); }

bool LogicOnlineAward::isInstanceExist() { return Singleton<LogicOnlineAward>::IsLoadInstance(); }

// Index i of the three arrays is one step: step 0 gives 20000 of item 10001 after 60 seconds. The
// table is a new object, so a holder of the earlier pointer keeps the old chain.
void LogicOnlineAward::BeginGetOnlineAwardList() {
    auto table = std::make_shared<G2C_GetOnlineAwardList>();
    for (size_t i = 0; i < BUILT_IN_CHAIN.size(); ++i) {
        table->mItemIdList[i] = BUILT_IN_CHAIN[i].mItemId;
        table->mItemCntList[i] = BUILT_IN_CHAIN[i].mCount;
        table->mTimeList[i] = BUILT_IN_CHAIN[i].mWait;
    }
    mOnlineAwardList = std::move(table);
}

void LogicOnlineAward::SetAwardListFromG2CData(const G2C_GetOnlineAwardList& data) {
    // A step the gift button could not pay, or one due before it began, would stall or break the chain.
    for (size_t i = 0; i < G2C_GetOnlineAwardList::mList_SIZE && data.mItemIdList[i] != 0; ++i) {
        // The loop stops at the first item id 0, so entries behind the end are not checked. A wait
        // of 0 is accepted.
        if (!ItemSystem::instance().GetItemInfo(data.mItemIdList[i]) || data.mItemCntList[i] <= 0 ||
            data.mTimeList[i] < 0) {
            engine::Log::Warning("online award list refused: step " + std::to_string(i) + " gives item " +
                                 std::to_string(data.mItemIdList[i]) + " x " + std::to_string(data.mItemCntList[i]) +
                                 " after " + std::to_string(data.mTimeList[i]) + " s");
            // Leaving before the first write keeps the current table whole.
            return;
        }
    }
    // An existing table is changed in place, so whoever shares the pointer sees the new chain.
    if (!mOnlineAwardList) mOnlineAwardList = std::make_shared<G2C_GetOnlineAwardList>();
    mOnlineAwardList->mItemIdList = data.mItemIdList;
    mOnlineAwardList->mItemCntList = data.mItemCntList;
    mOnlineAwardList->mTimeList = data.mTimeList;
}

std::optional<int32_t> LogicOnlineAward::FirstWait() const {
    // An empty chain returns no value and not 0, because 0 is a valid wait. With the built-in
    // chain the result is 60.
    if (!mOnlineAwardList || mOnlineAwardList->mItemIdList[0] == 0) return std::nullopt;
    return mOnlineAwardList->mTimeList[0];
}

void LogicOnlineAward::OnConnect(uint32_t connId, bool success) { mRequest.OnConnect(connId, success); }

void LogicOnlineAward::OnDiscon(uint32_t connId, const std::string&) { mRequest.OnDiscon(connId); }
