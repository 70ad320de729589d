#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "ui/SysMsgDlgServices.h"

/// A video service whose video ends when the test says so (or at once, with the answer set beforehand).
class ScriptedVideo : public SysMsgDlgServices {
public:
    void ShowRewardedVideo(std::function<void(EAdRes)> onFinish) override {
        ++mShown;
        mPending = std::move(onFinish);
        if (mAnswerAtOnce) Finish(*mAnswerAtOnce);
    }
    void Finish(EAdRes result) {
        auto pending = std::exchange(mPending, nullptr);
        ASSERT_TRUE(pending);
        pending(result);
    }
    int32_t mShown = 0;
    std::function<void(EAdRes)> mPending;
    /// Answer every video at once with this, as the ad glue does when no network can play.
    std::optional<EAdRes> mAnswerAtOnce;
};
