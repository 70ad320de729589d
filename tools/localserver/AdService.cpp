/*
 * Both services turn a request into an Answer: an optional reply frame and a text saying what
 * happened. The message id is checked before the record is read, and a foreign id or an unreadable
 * record gives a text without a reply. A client learns the ad server's port from the directory and
 * then asks there for its ads. Neither service keeps anything per connection, so the connection
 * number is ignored.
 */
#include "localserver/AdService.h"

#include <string>

#include "localserver/AdCatalog.h"
#include "localserver/LocalDatabase.h"
#include "netpeer/AdWire.h"

namespace localserver {

using netpeer::AdWire;

LocalService::Answer AdDirectoryService::Serve(uint32_t, const netpeer::Frame& request)
{
    if (request.msgId != AdWire::GET_SERVER_ADDR) return {std::nullopt, std::to_string(request.msgId) + ": not an ad directory request, no answer"};
    const auto asked = AdWire::ReadServerAddrRequest(request.payload);
    if (!asked) return {std::nullopt, "6503 ad-server address: not the 13-byte record, no answer"};
    // The reply repeats the request's message and player ids.
    netpeer::Frame reply{request.msgId, request.playerId, 0, AdWire::ServerAddrReply({127, 0, 0, 1}, mAdServerPort, false, "localhost", "")};
    return {std::move(reply), "6503 ad-server address for game " + std::to_string(asked->gameId) + ": 127.0.0.1:" +
                                  std::to_string(mAdServerPort)};
}

LocalService::Answer AdService::Serve(uint32_t, const netpeer::Frame& request)
{
    if (request.msgId == AdWire::UPLOAD_ADS_STATUS) {
        // Readable or not, an upload ends here without a reply; the counts go into the text and
        // are not stored.
        const auto status = AdWire::ReadStatusUpload(request.payload);
        if (!status) return {std::nullopt, "6502 ad status: not the 28-byte record"};
        return {std::nullopt, "6502 ad status from installation " + std::to_string(status->instanceId) + ": ad " +
                                  std::to_string(status->adId) + " shown " + std::to_string(status->showCnt) + ", clicked " +
                                  std::to_string(status->clickCnt)};
    }
    if (request.msgId != AdWire::GET_ADS) return {std::nullopt, std::to_string(request.msgId) + ": not an ad server request, no answer"};
    const auto asked = AdWire::ReadAdsRequest(request.payload);
    if (!asked) return {std::nullopt, "6501 ad list: not the 16-byte record, no answer"};
    // Asked after the record has proved readable, so a malformed request creates no installation.
    // The id returned can differ from the one sent, and both reply and text must carry the
    // returned one.
    const uint64_t installation = mDatabase.NewOrSameInstallation(asked->instanceId);
    netpeer::Frame reply{request.msgId, request.playerId, 0, AdWire::AdsReply(installation, mCatalog.Ads())};
    return {std::move(reply), "6501 ad list for installation " + std::to_string(installation) + ": " +
                                  std::to_string(mCatalog.Ads().size()) + " ads"};
}

}  // namespace localserver
