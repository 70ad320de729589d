#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/settings/Settings.h"

namespace engine {

/// Where a program's settings come from: a settings file (the one named on the command line, else
/// $XDG_CONFIG_HOME/<app>/settings.ini or ~/.config/<app>/settings.ini when present), then each
/// "key=value" given on the command line, in order. The environment is injectable for tests.
class SettingsSource {
public:
    /// Looks an environment variable up; none when unset.
    using Environment = std::function<std::optional<std::string>(const std::string&)>;

    /// The process's own environment.
    static Environment SystemEnvironment();
    /// The file read when none is named: <config home>/<app>/settings.ini.
    static std::filesystem::path DefaultFile(const std::string& app, const Environment& environment);
    /// Reads "key = value" lines into the settings ('#' and ';' start comments, a value may be quoted); the
    /// message of the first bad line (naming the file and line) or of an unreadable file, or none.
    static std::optional<std::string> LoadFile(Settings& settings, const std::filesystem::path& file);

    /// Applies the file, then the pairs; the first message or none.
    std::optional<std::string> Apply(Settings& settings, const std::string& app,
                                     const Environment& environment = SystemEnvironment()) const;

    /// The file named on the command line, if any.
    std::optional<std::filesystem::path> mFile;
    /// The "key=value" pairs from the command line.
    std::vector<std::string> mPairs;
};

}  // namespace engine
