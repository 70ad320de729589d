#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ads/LocalAdConfigUnit.h"

/// The data resource "LocalAdConfig": the ads shipped with the game. Its text is XML, one element per ad
/// under the root, attributes named as the unit's fields:
///     <LocalAdConfig><Ad m_Id="1" m_Version="1" m_Type="video" m_Name="..." m_FileName="..." .../></LocalAdConfig>
class LocalAdConfigAsset {
public:
    static constexpr const char* RESOURCE = "LocalAdConfig";

    /// The shipped resource; none when it is missing or does not parse (logged).
    static std::shared_ptr<LocalAdConfigAsset> Load();
    /// The asset of an XML text; none when it does not parse. A number that does not parse reads 0 (logged).
    static std::shared_ptr<LocalAdConfigAsset> Parse(std::string_view text);

    /// The shipped units in file order; absent when the root holds no list.
    std::optional<std::vector<LocalAdConfigUnit>> m_AdConfigArray;
};
