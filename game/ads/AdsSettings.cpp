#include "ads/AdsSettings.h"

#include "engine/ads/AdStandIn.h"
#include "engine/device/InstalledPackages.h"
#include "engine/media/Downloader.h"
#include "engine/media/VideoPlayer.h"
#include "foundation/Singleton.h"

AdsSettings& AdsSettings::instance() { return Singleton<AdsSettings>::Instance(); }

void AdsSettings::ApplyToEngine() const {
    engine::AdStandIn::Current().Configure(mStandIn);
    engine::VideoPlayer::SetDefaultLength(mVideoDefaultLength);
    engine::Downloader::SetMaxBytes(mDownloadMaxBytes);
    engine::InstalledPackages::Set(mInstalledPackages);
}
