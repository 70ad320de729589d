#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/settings/SettingsSource.h"

namespace localserver {

/// The local server's command line: its ports, database, switches and the directory's hand-over flag, and
/// the game's own settings source (the same settings file and --set), so mask and salt match the game's.
struct ServerOptions {
    /// The game's default directory port; the game server's port beside it.
    static constexpr uint16_t DEFAULT_DIR_PORT = 35110;
    static constexpr uint16_t DEFAULT_GAME_PORT = 35111;

    /// The options bound to this record.
    engine::CommandLine CommandLine();
    /// The database beside the game's save unless --db names one.
    std::filesystem::path DatabaseFile() const;

    bool help = false;
    uint16_t dirPort = DEFAULT_DIR_PORT;
    uint16_t gamePort = DEFAULT_GAME_PORT;
    std::string database;
    bool thisConnect = false;
    std::string switches;
    std::string settingsFile;
    engine::SettingsSource settingsSource;
};

}  // namespace localserver
