/*
 * Turns the shipped ad list from XML text into LocalAdConfigUnit records. Load reads the resource
 * and hands its text to Parse, which builds the asset and reads the numbers through ReadInt. A
 * missing resource or broken XML gives no asset, while a single bad number costs only that field.
 */
#include "ads/LocalAdConfigAsset.h"

#include <pugixml.hpp>

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

namespace {

// A missing or empty attribute reads 0 without a warning. The number must fill the whole text:
// "12" gives 12, but "12a" stops before the end and is logged and read as 0.
int32_t ReadInt(const pugi::xml_node& node, const char* name)
{
    const std::string text = node.attribute(name).as_string();
    if (text.empty()) return 0;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
    engine::Log::Warning(std::string(LocalAdConfigAsset::RESOURCE) + ": " + name + " \"" + text + "\" is not a number, read as 0");
    return 0;
}

}  // namespace

std::shared_ptr<LocalAdConfigAsset> LocalAdConfigAsset::Load()
{
    const std::optional<std::string> text = engine::ResourcePath::ReadText(RESOURCE);
    if (!text) {
        engine::Log::Warning(std::string("no data resource ") + RESOURCE + ": no shipped ads");
        return nullptr;
    }
    return Parse(*text);
}

std::shared_ptr<LocalAdConfigAsset> LocalAdConfigAsset::Parse(std::string_view text)
{
    pugi::xml_document doc;
    // The length is passed along, so the view needs no terminating zero.
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        engine::Log::Warning(std::string(RESOURCE) + ": " + parsed.description());
        return nullptr;
    }
    auto asset = std::make_shared<LocalAdConfigAsset>();
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != RESOURCE) return asset;
    // The list is made present before the loop, so a root without any Ad element gives an empty
    // list, and a root of another name gives an absent one.
    std::vector<LocalAdConfigUnit>& units = asset->m_AdConfigArray.emplace();
    for (const pugi::xml_node& ad : root.children("Ad")) {
        LocalAdConfigUnit unit;
        unit.m_Id = ReadInt(ad, "m_Id");
        unit.m_Version = ReadInt(ad, "m_Version");
        unit.m_Type = ad.attribute("m_Type").as_string();
        unit.m_Name = ad.attribute("m_Name").as_string();
        unit.m_FileName = ad.attribute("m_FileName").as_string();
        unit.m_PackageNameAndroid = ad.attribute("m_PackageNameAndroid").as_string();
        unit.m_PackageNameIOS = ad.attribute("m_PackageNameIOS").as_string();
        unit.m_GooglePlayAddr = ad.attribute("m_GooglePlayAddr").as_string();
        unit.m_AppStoreAddr = ad.attribute("m_AppStoreAddr").as_string();
        units.push_back(std::move(unit));
    }
    return asset;
}
