#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/StringEx.h"
#include "foundation/TimeHelper.h"
#include "net/RawNetData.h"

/// The in-memory state of an older activity unit (not on the wire).
enum class EActivityState { None = 0, AS_Excuting = 1, AS_WaitForReward = 2, AS_Finished = 3, AS_OverTime = 4 };

/// One activity of the older activity list (reply 10002), as the activity table takes it: 238 bytes, then
/// mContentLen bytes of UTF-16LE content.
class ActivityUnit : public RawNetData {
public:
    /// Bytes of the fixed part.
    static constexpr int32_t FIXED_SIZE = 238;

    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    /// The unit's size on the wire, content included.
    int32_t GetSize() override;
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    int32_t GetID() const { return mId; }
    uint32_t GetActivityType() const { return mActivityType; }
    uint32_t GetActivityValue() const { return mActivityValue; }
    uint8_t GetActionType() const { return mActionType; }
    uint8_t GetAction() const { return mActionValue; }
    const std::array<uint32_t, 10>& GetRewardType() const { return mRewardType; }
    const std::array<uint32_t, 10>& GetRewardValue() const { return mRewardValue; }
    /// The title, UTF-16LE cut at the first NUL.
    std::string GetTitle() const { return KivoUtility::StringEx::FromUnicodeByte(mActTitle); }
    std::string GetTitleTips() const { return KivoUtility::StringEx::FromUnicodeByte(mActTitleTips); }
    /// The content, or the empty text when the unit carries none.
    std::string GetContent() const {
        return mActContent.empty() ? std::string() : KivoUtility::StringEx::FromUnicodeByte(mActContent);
    }
    /// The day of the month of the start.
    int32_t GetBeginDay() const { return KivoUtility::TimeHelper::SecondToDate(mBeginTime).Day(); }
    /// The day of the month of the end.
    int32_t GetEndDay() const { return KivoUtility::TimeHelper::SecondToDate(mEndTime).Day(); }
    /// Whether now (local seconds, as the server sends the times) lies after the end or before the start.
    bool IsOverTime() const {
        const int64_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
        return now > mEndTime || now < mBeginTime;
    }
    /// -1 when over time, else the days from now to the end.
    double GetDaysLeft() const {
        if (IsOverTime()) return -1;
        const int64_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
        return KivoUtility::TimeHelper::SecondToDays(static_cast<double>(mEndTime - now));
    }
    void SetState(EActivityState state) { mState = state; }
    EActivityState GetState() const { return mState; }

    /// 0: unused entry.
    int32_t mId = 0;
    /// EActivityType.
    uint32_t mActivityType = 0;
    /// The parameter, as ActivityInfo::m_Param.
    uint32_t mActivityValue = 0;
    /// BtnActionType.
    uint8_t mActionType = 0;
    /// BtnAction.
    uint8_t mActionValue = 0;
    /// Start and end in whole seconds.
    int64_t mBeginTime = 0;
    int64_t mEndTime = 0;
    std::array<uint32_t, 10> mRewardType{};
    std::array<uint32_t, 10> mRewardValue{};
    std::array<uint8_t, 62> mActTitle{};
    std::array<uint8_t, 62> mActTitleTips{};
    /// The byte length of the content.
    uint32_t mContentLen = 0;
    std::vector<uint8_t> mActContent;
    EActivityState mState = EActivityState::None;
};
