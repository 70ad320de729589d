/*
 * Fills a Settings object in layers. Apply first feeds the lines of an INI-like file through
 * LoadFile, then hands over the stored key=value pairs, so the pairs come after the file's values.
 * From both, an empty optional means success; the first message ends the work at once, and
 * whatever was passed to the settings before it is not taken back.
 */
#include "engine/settings/SettingsSource.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r";
    // '\r' counts as a blank, so lines ending in CRLF read the same as others.
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

SettingsSource::Environment SettingsSource::SystemEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

std::filesystem::path SettingsSource::DefaultFile(const std::string& app, const Environment& environment) {
    std::filesystem::path home;
    auto config = environment("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset. With HOME unset too, the path starts at ./.config,
    // relative to the working directory.
    if (config && !config->empty()) {
        home = *config;
    } else {
        home = std::filesystem::path(environment("HOME").value_or(".")) / ".config";
    }
    return home / app / "settings.ini";
}

std::optional<std::string> SettingsSource::LoadFile(Settings& settings, const std::filesystem::path& file) {
    std::error_code ec;
    // Rejects directories and the like before opening. A path that does not exist passes here and
    // fails at the open below, which adds the system's reason.
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec))
        return "settings file " + file.string() + ": not a file";
    std::ifstream in(file);
    if (!in) return "settings file " + file.string() + ": cannot be read (" + std::strerror(errno) + ")";
    std::string line;
    // The keys under a "[net]" line are read as "net.<key>", as an INI file from elsewhere would mean them.
    std::string section;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = file.string() + ":" + std::to_string(number);
        std::string_view text = Trim(line);
        // Comments are recognised only at the start of a line; a '#' after a value belongs to the
        // value.
        if (text.empty() || text.front() == '#' || text.front() == ';') continue;
        if (text.front() == '[') {
            // "[ net ]" gives "net"; a lone "[" does not end in ']', so its name stays empty and
            // is refused.
            std::string_view name = text.back() == ']' ? Trim(text.substr(1, text.size() - 2)) : std::string_view{};
            if (name.empty() || name.find_first_of(" \t=[]") != std::string_view::npos)
                return where + ": expected [section] or key = value";
            section = std::string(name) + ".";
            continue;
        }
        // The first '=' splits the line: "a = b = c" sets a to "b = c".
        auto eq = text.find('=');
        if (eq == std::string_view::npos) return where + ": expected key = value";
        std::string_view key = Trim(text.substr(0, eq));
        std::string_view value = Trim(text.substr(eq + 1));
        if (key.empty()) return where + ": expected key = value";
        // Blanks inside the quotes survive because trimming came first. The size check keeps a
        // single quote character from counting as both ends.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (auto error = settings.Set(section + std::string(key), value, Settings::Origin::File, where)) return error;
    }
    // getline stops at the end of the file and on a read error alike; bad() tells them apart.
    if (in.bad()) return "settings file " + file.string() + ": cannot be read (" + std::strerror(errno) + ")";
    return std::nullopt;
}

std::optional<std::string> SettingsSource::Apply(Settings& settings, const std::string& app,
                                                 const Environment& environment) const {
    // A named file has to exist, while a missing default file is simply skipped.
    if (mFile) {
        if (auto error = LoadFile(settings, *mFile)) return error;
    } else {
        std::filesystem::path file = DefaultFile(app, environment);
        std::error_code ec;
        if (std::filesystem::exists(file, ec))
            if (auto error = LoadFile(settings, file)) return error;
    }
    for (const std::string& pair : mPairs)
        if (auto error = settings.SetPair(pair, Settings::Origin::CommandLine, "--set")) return error;
    return std::nullopt;
}

}  // namespace engine
