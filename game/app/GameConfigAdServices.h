#pragma once

#include <memory>

/// What the UI toolbox needs of the network start-up exchange and the own ad client to couple the modal
/// pages to the small video-ad window: whether own video ads may show (NetCodeMgr::CanShowVideoAd) and the
/// window itself (KivoAds::ShowSmallWindowsAds, KivoAds::HideSmallWindowsAds). The ad client installs its
/// own; this base has no ads: video ads may not show and the window calls do nothing.
class GameConfigAdServices {
public:
    virtual ~GameConfigAdServices() = default;

    /// The installed services (this base until another is installed).
    static GameConfigAdServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<GameConfigAdServices> services);

    /// Whether the own video ads may show.
    virtual bool CanShowVideoAd() { return false; }
    /// Show the small video-ad window.
    virtual void ShowSmallWindowsAds() {}
    /// Hide the small video-ad window.
    virtual void HideSmallWindowsAds() {}
};
