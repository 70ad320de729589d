#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The apps installed on the device, by package name, without the system's own. The desktop has no package
/// manager: the list is what the program sets (empty until then).
class InstalledPackages {
public:
    /// The installed package names, in the order set.
    static std::vector<std::string> List();
    static void Set(std::vector<std::string> packages);
    /// The names of a comma-separated list, blanks around each trimmed, empty pieces dropped.
    static std::vector<std::string> Parse(std::string_view text);
};

}  // namespace engine
