#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/RawNetData.h"

/// One ad as the ad server describes it, read as an element of the ad list; the window keeps lists of them.
class AdUnit : public RawNetData {
public:
    static constexpr int32_t TYPE_VIDEO = 0;
    static constexpr int32_t TYPE_IMAGE = 1;

    /// Reads id, version, type byte and the four texts; the file name follows from the address.
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// "{type}_{id}_{last segment of the address}", the segment after the last '/' or '\' cut before the first
    /// '?'; empty for an empty address.
    static std::string MakeFileName(int32_t type, int32_t id, std::string_view url);
    /// Whether a name can stand as a file in one folder: not empty, not "." or "..", no '/', '\' or NUL.
    static bool IsPlainFileName(std::string_view name);

    int32_t m_Id = 0;
    /// A version above the one held means a new ad file.
    int32_t m_Version = 0;
    /// TYPE_VIDEO, TYPE_IMAGE; anything else is dropped.
    int32_t m_Type = 0;
    /// The ad's file is on the device (shipped or downloaded).
    bool m_Cached = false;
    /// The promoted game's display name.
    std::string m_Name;
    /// The local file name, from the address.
    std::string m_FileName;
    /// The promoted game's Android package name.
    std::string m_PackageName;
    /// Its store page.
    std::string m_Addr;
    /// Where the ad file is downloaded from.
    std::string m_Url;
    /// The promoted game is installed on the device.
    bool m_Installed = false;
};
