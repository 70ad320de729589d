/*
 * Takes the ad client through its server exchange: find the server address, fetch the ads, then
 * report the ads' counts at intervals. Each request routine waits first and starts itself again
 * with a retry delay while the network is unreachable. OnRecvServerAddr links the steps: it starts
 * the ad request and sets the flag without which the upload loop sends nothing.
 */
#include "ads/A2C_GetServerAddr.h"
#include "ads/KivoAds.h"
#include "ads/KivoAdsNet.h"
#include "net/NetMgr.h"

engine::Routine KivoAds::CorBeginGetServerAddr(float delay)
{
    // A zero delay still waits one frame, so the request is not begun within the caller's own
    // call.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    else co_await engine::WaitNextFrame{};
    if (NetMgr::instance().pIsNetworkReachable()) KivoAdsNet::instance().BeginGetServerAddrWithHostName();
    else StartRoutine(CorBeginGetServerAddr(GET_SERVER_ADDR_RETRY));
}

engine::Routine KivoAds::CorBeginGetAds(float delay)
{
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    else co_await engine::WaitNextFrame{};
    if (NetMgr::instance().pIsNetworkReachable()) KivoAdsNet::instance().BeginGetAds();
    else StartRoutine(CorBeginGetAds(GET_ADS_RETRY));
}

engine::Routine KivoAds::CorUploadAdStatus()
{
    while (true) {
        co_await engine::WaitForRealSeconds{UPLOAD_STATUS_INTERVAL};
        if (!m_GetServerAddSuccess) continue;
        for (AdStatusUnit& unit : m_AdStatusList) {
            if (!unit.m_NeedUpload || !NetMgr::instance().pIsNetworkReachable()) continue;
            KivoAdsNet::instance().BeginUploadAdsStatus(unit);
            unit.m_NeedUpload = false;
            unit.m_ShowCnt = 0;
            unit.m_ClickCnt = 0;
        }
    }
}

void KivoAds::OnResolveCB(const std::string&, const std::vector<std::string>& addresses)
{
    if (!addresses.empty()) KivoAdsNet::instance().m_DirAddr = addresses.front();
    // Cleared for an empty answer too; m_DirAddr then keeps its earlier value.
    m_Resolving = false;
}

void KivoAds::OnRecvServerAddr(const A2C_GetServerAddr&)
{
    m_GetServerAddSuccess = true;
    StartRoutine(CorBeginGetAds(0.0f));
}
