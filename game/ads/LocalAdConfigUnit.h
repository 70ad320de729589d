#pragma once

#include <cstdint>
#include <string>

/// One ad shipped with the game, its video among the streaming assets.
struct LocalAdConfigUnit {
    int32_t m_Id = 0;
    int32_t m_Version = 0;
    /// "video" for a video ad, anything else an image ad.
    std::string m_Type;
    std::string m_Name;
    /// The file's name among the streaming assets.
    std::string m_FileName;
    std::string m_PackageNameAndroid;
    /// Not read.
    std::string m_PackageNameIOS;
    /// The store page opened on a tap.
    std::string m_GooglePlayAddr;
    /// Not read.
    std::string m_AppStoreAddr;
};
