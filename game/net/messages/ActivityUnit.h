#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/StringEx.h"
#include "foundation/TimeHelper.h"

/// One activity of the older activity list (reply 10002), as the activity table takes it. The network
/// client reads it from the wire; the accessors here only decode what it holds.
class ActivityUnit {
public:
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
};
