#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Opens web addresses with the desktop's opener (xdg-open), started with an argument vector, never through a shell.
class UrlOpener {
public:
    /// Starts a program from an argument vector; true when it was started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// Whether the address may be opened: http or https, no blanks or control characters.
    static bool IsAllowed(std::string_view url);
    /// Open the address; a refused address or a failed start is logged and gives false.
    static bool Open(std::string_view url);
    /// Replace the launcher (tests); an empty one restores the real start of a detached process.
    static void SetLauncher(Launcher launcher);
};

}  // namespace engine
