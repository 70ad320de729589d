#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/AppSysMsgDlgServices.h"

/// The shell's services for the message dialog with every ad answer and reward grant recorded.
struct RecordingSysMsgDlgServices : AppSysMsgDlgServices {
    std::vector<EAdRes> answers;
    std::vector<uint32_t> granted;
    void ShowRewardedVideo(std::function<void(EAdRes)> onFinish) override {
        AppSysMsgDlgServices::ShowRewardedVideo([this, onFinish](EAdRes res) {
            answers.push_back(res);
            onFinish(res);
        });
    }
    void GrantAdReward(uint32_t diamonds) override { granted.push_back(diamonds); }
};
