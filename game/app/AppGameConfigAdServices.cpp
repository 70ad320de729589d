/*
 * Forwards the modal pages' ad calls to the live managers; without a NetCodeMgr the answer is no,
 * and without a KivoAds showing and hiding do nothing.
 */
#include "app/AppGameConfigAdServices.h"

#include "ads/KivoAds.h"
#include "net/NetCodeMgr.h"

bool AppGameConfigAdServices::CanShowVideoAd()
{
    const NetCodeMgr* codes = NetCodeMgr::instance();
    return codes && codes->CanShowVideoAd();
}

void AppGameConfigAdServices::ShowSmallWindowsAds()
{
    if (KivoAds* ads = KivoAds::instance()) ads->ShowSmallWindowsAds();
}

void AppGameConfigAdServices::HideSmallWindowsAds()
{
    if (KivoAds* ads = KivoAds::instance()) ads->HideSmallWindowsAds();
}
