#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BaseConfigXml.h"

/// A configuration reader opened on a text resource by path without extension ("Config/ItemInfo/ItemInfo").
class ConfigXml : public BaseConfigXml {
public:
    /// Rewrites the resource's bytes in place before they are parsed.
    using DecodeHook = std::function<void(std::vector<uint8_t>&)>;

    ConfigXml() = default;
    /// Open the resource at once.
    explicit ConfigXml(std::string_view filePath);
    /// Open the resource at once, passing its bytes through the hook.
    ConfigXml(std::string_view filePath, bool needLoad, DecodeHook onDecode);

    using ConfigXmlBase::Open;
    /// Load and parse the resource; a missing (or refused) resource is logged and leaves no document.
    bool Open(std::string_view filePath, bool needLoad = true, const DecodeHook& onDecode = {});
    /// Find a child of the current element by name and step into it; logged when that fails.
    bool FindAndEnterNode(std::string_view nodeName);
};
