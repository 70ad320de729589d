#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/ServerRequest.h"
#include "net/INotifyNetEvent.h"

class G2C_GetLuckyChestAward;
class G2C_GetLuckyChestList;

/// The lucky chest: a prize wheel of eight sectors. A turn costs coins and one chest; the prize is drawn by
/// weight here and its sector's angle handed to the page, which spins the wheel onto it. The big prize's
/// weight comes from the server's number switch 18. The server can also send the table (10003) and a draw
/// (10004), though nothing asks it at present.
class LogicLuckyChest : public INotifyNetEvent {
public:
    static constexpr const char* PAGE_NAME = "UIPLuckyChest";
    static constexpr size_t PRIZE_COUNT = 8;

    LogicLuckyChest();
    static LogicLuckyChest& instance();
    static bool isInstanceExist();

    /// Creates the page on first use and shows it with its animation.
    void ShowLuckyChestPage();
    /// Starts one turn: checks the cost, draws, and with the page live takes the cost, grants the prize in
    /// the same save and starts the wheel.
    void BeginGetChestReward();
    /// Draws a prize index by weight, the big prize weighing switch 18.
    int32_t GetRewardIdx();
    /// The index whose running weight sum first passes r; 0 when none does.
    static int32_t IndexForRoll(const std::vector<int32_t>& weights, int32_t r);
    /// Makes the index the drawn prize; its sector's centre angle.
    float GetLuckyAngel(int32_t index);
    /// The alternative draw without the server switch (unused).
    float GetLuckyAngel();
    /// The weights a draw uses: below 0 counts as 0, and so does a prize whose item is unknown.
    std::vector<int32_t> DrawWeights();

    /// Ask the server for the table (5003) or a draw (5004); no wait. Nothing calls them.
    void RequireLuckyChestList();
    void RequireLuckyChestAward();
    void OnBlockOPFinish_NetworkOverTime(const std::any& userData);

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    /// Answer 10003: the table, taken only when it is whole and sound.
    void OnRecvList(const G2C_GetLuckyChestList& reply);
    /// Answer 10004: a server draw, ignored for an index without a known prize.
    void OnRecvAward(const G2C_GetLuckyChestAward& reply);

    uint32_t pCoinCost() const { return mCoinCost; }
    const std::vector<uint32_t>& pItemIds() const { return mItemIds; }
    const std::vector<int32_t>& pItemCnts() const { return mItemCnts; }
    uint32_t pLuckyItemId() const { return mLuckyItemId; }
    int32_t pLuckyItemCnt() const { return mLuckyItemCnt; }
    float GetLuckyAngelReady() const { return mLuckyAngle; }

    bool isAlreadyGetRemoteData = false;
    /// A turn is being started (a second press is ignored).
    bool mRequiringLuckyChestAward = false;
    uint32_t mCoinCost = 2000;
    uint32_t mChestCost = 1;
    int32_t mGetLuckyChestListBlock = 1;
    int32_t mGetLuckyChestAwardBlock = 2;
    std::vector<float> mAllAngles;
    std::vector<int32_t> mOdds;
    std::vector<uint32_t> mItemIds;
    std::vector<int32_t> mItemCnts;
    uint32_t mLuckyItemId = 0;
    int32_t mLuckyItemCnt = 0;
    float mLuckyAngle = 0.0f;
    ServerRequest mRequest;
    /// Whether the registry knows an item; empty: ItemSystem (tests give another registry).
    std::function<bool(uint32_t itemId)> mKnowsItem;

private:
    /// With the page live: cost and prize in one save, then the wheel starts.
    void PayAndSpin();
    bool Known(uint32_t itemId) const;
    bool IsKnownPrize(size_t index) const;

    /// An unknown prize item was logged for the table in force.
    bool mLoggedUnknown = false;
};
