#pragma once

#include "app/GameConfigAdServices.h"

/// The modal pages' coupling to the own ad window: the start-up exchange decides whether own video ads may
/// show, KivoAds shows and hides the window. Installed at start-up with the ad client.
class AppGameConfigAdServices : public GameConfigAdServices {
public:
    bool CanShowVideoAd() override;
    void ShowSmallWindowsAds() override;
    void HideSmallWindowsAds() override;
};
