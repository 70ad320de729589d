/*
 * Encodes the ad service's replies and decodes its requests. The order of the calls on the writer
 * and the reader is the record's layout, so a field cannot be moved on one side of the connection
 * alone. The readers take the fields first and check once at the end: a payload that is too short
 * or has bytes left over gives none.
 */
#include "netpeer/AdWire.h"

#include <algorithm>

#include "netpeer/WireReader.h"

namespace netpeer {

std::vector<uint8_t> AdWire::ServerAddrReply(const std::array<uint8_t, 4>& ip, uint16_t port, bool isThisConnect,
                                             const std::string& host, const std::string& ipv6)
{
    WireWriter out;
    out.Bytes(ip).U16(port).U8(isThisConnect ? 1 : 0).Str16(host).Str16(ipv6);
    return out.Take();
}

std::vector<uint8_t> AdWire::AdsReply(uint64_t instanceId, const std::vector<Ad>& ads)
{
    WireWriter out;
    // The count goes out as one byte: 300 ads are cut to the first 255, where a bare cast would
    // announce 44.
    const size_t count = std::min<size_t>(ads.size(), 255);
    out.U64(instanceId).U8(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const Ad& ad = ads[i];
        out.I32(ad.id).I32(ad.version).U8(ad.type).Str16(ad.name).Str16(ad.packageName).Str16(ad.addr).Str16(ad.url);
    }
    return out.Take();
}

std::optional<AdWire::ServerAddrRequest> AdWire::ReadServerAddrRequest(const std::vector<uint8_t>& payload)
{
    WireReader in(payload);
    ServerAddrRequest r;
    r.spId = in.I32();
    r.lang = in.U8();
    r.gameId = in.I32();
    r.versionCode = in.I32();
    if (!in.Ok() || in.Left() != 0) return std::nullopt;
    return r;
}

std::optional<AdWire::AdsRequest> AdWire::ReadAdsRequest(const std::vector<uint8_t>& payload)
{
    WireReader in(payload);
    AdsRequest r;
    r.spId = in.I32();
    r.gameId = in.I32();
    r.instanceId = in.U64();
    // An upload record begins with the same three fields, so the Left() test is what keeps it from
    // passing as an AdsRequest.
    if (!in.Ok() || in.Left() != 0) return std::nullopt;
    return r;
}

std::optional<AdWire::StatusUpload> AdWire::ReadStatusUpload(const std::vector<uint8_t>& payload)
{
    WireReader in(payload);
    StatusUpload r;
    r.spId = in.I32();
    r.gameId = in.I32();
    r.instanceId = in.U64();
    r.adId = in.I32();
    r.showCnt = in.I32();
    r.clickCnt = in.I32();
    if (!in.Ok() || in.Left() != 0) return std::nullopt;
    return r;
}

}  // namespace netpeer
