/*
 * Holds one activity as plain fields, which the collector's loaders fill directly and other code
 * can reach through the accessors. The setters check nothing, so whoever writes the reward lists
 * must keep ids and counts the same length. A row from a server list has lists as long as its
 * rewards, while one from a file keeps the ten slots made here, with zeros in the unused ones.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BtnAction.h"
#include "data/config/BtnActionType.h"
#include "data/config/EActivityType.h"

/// One activity: a time-limited event with rewards, announced by the game server.
class ActivityCfg {
public:
    static constexpr int32_t mItemID_SIZE = 10;
    static constexpr int32_t mItemCount_SIZE = 10;

    // Ten zero slots in each list let the file loader write by index without growing them. The
    // server loaders assign whole lists instead, which replaces this size.
    ActivityCfg() : mItemID(mItemID_SIZE, 0), mItemCount(mItemCount_SIZE, 0) {}

    uint32_t pId() const { return mId; }
    void pId(uint32_t v) { mId = v; }
    uint32_t pVer() const { return mVer; }
    void pVer(uint32_t v) { mVer = v; }
    EActivityType pType() const { return mType; }
    void pType(EActivityType v) { mType = v; }
    uint8_t pRepeat() const { return mRepeat; }
    void pRepeat(uint8_t v) { mRepeat = v; }
    /// The title as received (not a text key).
    const std::string& pName() const { return mName; }
    void pName(std::string v) { mName = std::move(v); }
    const std::string& pTitleTips() const { return mTitleTips; }
    void pTitleTips(std::string v) { mTitleTips = std::move(v); }
    /// The body text.
    const std::string& pText() const { return mText; }
    void pText(std::string v) { mText = std::move(v); }
    BtnActionType pBtnActionType() const { return mBtnActionType; }
    void pBtnActionType(BtnActionType v) { mBtnActionType = v; }
    BtnAction pBtnAction() const { return mBtnAction; }
    void pBtnAction(BtnAction v) { mBtnAction = v; }
    int32_t pCoin() const { return mCoin; }
    void pCoin(int32_t v) { mCoin = v; }
    int32_t pDiamond() const { return mDiamond; }
    void pDiamond(int32_t v) { mDiamond = v; }
    /// The reward item ids, parallel to pItemCount.
    const std::vector<uint32_t>& pItemID() const { return mItemID; }
    // Replaces the list whatever its length; call the pItemCount setter with as many entries,
    // because a position here is also used there.
    void pItemID(std::vector<uint32_t> v) { mItemID = std::move(v); }
    const std::vector<uint32_t>& pItemCount() const { return mItemCount; }
    void pItemCount(std::vector<uint32_t> v) { mItemCount = std::move(v); }
    /// The goal or value the activity logic checks (an item id to own, a number of sign-in days).
    int32_t pCond1() const { return mCond1; }
    void pCond1(int32_t v) { mCond1 = v; }
    int64_t pValid_Begin() const { return mValid_Begin; }
    void pValid_Begin(int64_t v) { mValid_Begin = v; }
    int64_t pValid_End() const { return mValid_End; }
    void pValid_End(int64_t v) { mValid_End = v; }

    uint32_t mId = 0;
    // Of the collector's loaders only LoadConfig fills this, and likewise mRepeat, mCoin and
    // mDiamond; rows from a server list keep 0.
    uint32_t mVer = 0;
    // The server loaders cast a received number straight into this field, so it can hold a value
    // that no enumerator names.
    EActivityType mType = EActivityType::Unknow;
    uint8_t mRepeat = 0;
    std::string mName;
    std::string mTitleTips;
    std::string mText;
    BtnActionType mBtnActionType = BtnActionType::None;
    BtnAction mBtnAction = BtnAction::JumpTo_None;
    int32_t mCoin = 0;
    int32_t mDiamond = 0;
    std::vector<uint32_t> mItemID;
    std::vector<uint32_t> mItemCount;
    int32_t mCond1 = 0;
    int64_t mValid_Begin = 0;
    int64_t mValid_End = 0;
    int32_t mCond2 = 0;
    int32_t mCond3 = 0;
    int32_t mCond4 = 0;
};
