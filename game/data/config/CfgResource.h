#pragma once

#include <functional>
#include <string>
#include <string_view>

class ConfigXml;

/// Opens the XML resources of the game data, one rule for every table: an empty path is logged with
/// "can not find config File: ", a missing resource is logged by the open, and a document without
/// elements is closed again; each of these gives false.
class CfgResource {
public:
    /// Told the path of every resource a table opens (start-up tests record the order).
    using OpenListener = std::function<void(const std::string& path)>;

    /// Open the resource into doc; true when it holds at least one element.
    static bool Open(ConfigXml& doc, std::string_view path);
    /// Install a listener; none removes it.
    static void SetOpenListener(OpenListener listener);
};
