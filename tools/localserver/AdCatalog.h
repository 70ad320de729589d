#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "netpeer/AdWire.h"
#include "netpeer/HttpResponder.h"

namespace localserver {

/// The own ad service's list: a folder with "ads.txt", one ad a line as
///     id | version | name | package | store page | video file
/// (blank lines and lines starting with '#' skipped), the videos beside it. The videos are served over
/// loopback HTTP at "/ads/<file>" and the list gives those addresses.
class AdCatalog {
public:
    /// The catalog of the folder, its videos served; the message when the list or a video cannot be read.
    static std::variant<std::unique_ptr<AdCatalog>, std::string> Load(const std::filesystem::path& folder);

    const std::vector<netpeer::AdWire::Ad>& Ads() const { return mAds; }
    uint16_t HttpPort() const { return mHttp.Port(); }

private:
    std::vector<netpeer::AdWire::Ad> mAds;
    netpeer::HttpResponder mHttp;
};

}  // namespace localserver
