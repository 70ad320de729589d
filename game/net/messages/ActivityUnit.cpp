/*
 * Reads one activity from the wire and computes its wire size. SetBytes moves a shared cursor
 * through the fields in order, so the order of the reads is the layout. The fixed part ends with
 * the content length, which sizes the content that follows.
 */
#include "net/messages/ActivityUnit.h"

int32_t ActivityUnit::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    mId = Raw_SetBytes_Int(data, p);
    mActivityType = Raw_SetBytes_UInt(data, p);
    mActivityValue = Raw_SetBytes_UInt(data, p);
    mActionType = Raw_SetBytes_Byte(data, p);
    mActionValue = Raw_SetBytes_Byte(data, p);
    mBeginTime = Raw_SetBytes_Int64(data, p);
    mEndTime = Raw_SetBytes_Int64(data, p);
    Raw_SetBytes(data, p, mRewardType);
    Raw_SetBytes(data, p, mRewardValue);
    Raw_SetBytes(data, p, mActTitle);
    Raw_SetBytes(data, p, mActTitleTips);
    mContentLen = Raw_SetBytes_UInt(data, p);
    // Clearing first keeps a reused unit from holding old content. When the length is 0 or the
    // count check fails, the content stays empty.
    mActContent.clear();
    if (mContentLen > 0 && Raw_CheckCount(data, p, mContentLen, 1)) {
        mActContent.assign(mContentLen, 0);
        Raw_SetBytes(data, p, mActContent);
    }
    return Finish(p);
}

int32_t ActivityUnit::GetSize()
{
    return Raw_GetSize(mId) + Raw_GetSize(mActivityType) + Raw_GetSize(mActivityValue) + Raw_GetSize(mActionType) +
           Raw_GetSize(mActionValue) + Raw_GetSize(mBeginTime) + Raw_GetSize(mEndTime) + Raw_GetSize(mRewardType) +
           Raw_GetSize(mRewardValue) + Raw_GetSize(mActTitle) + Raw_GetSize(mActTitleTips) + Raw_GetSize(mContentLen) +
           Raw_GetSize(mActContent);
}
