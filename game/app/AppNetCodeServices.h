#pragma once

#include <string>

#include "net/NetCodeServices.h"

/// The shell's part of what the start-up exchange asks: KivoGame's counters and rating answer, whether the
/// boot page shows, the current game state's name, the ad glue's ids and start, the own ad window's click
/// limit and show, the new player's silent load of the activity list and the online-award table. Installed at start-up.
class AppNetCodeServices : public NetCodeServices {
public:
    PlayCounters GetPlayCounters() override;
    bool IsBootPageVisible() override;
    /// NewbieGuideMgr::IsNewbieGuiding: no video ad over a running guide.
    bool IsNewbieGuiding() override;
    std::string GetTopGameStateName() override;
    void SetAdIds(const std::string& vidnetGameId, const std::string& admobBanner, const std::string& admobInterstitial,
                  const std::string& admobRewarded) override;
    void SetVideoAdDontShowClickCount(int32_t count) override;
    void ShowSmallWindowsAds() override;
    void InitAdsSDK() override;
    void LoadActivityList() override;
    void BeginGetOnlineAwardList() override;
};
