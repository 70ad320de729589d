#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/settings/SettingsSource.h"
#include "localserver/LocalServer.h"

namespace localserver {

/// The local server's command line: its ports, database, switches, the directory's hand-over flag, the
/// own ad service's ports and videos, what it allows its clients, and the game's own settings source (the
/// same settings file and --set), so mask and salt match the game's.
struct ServerOptions {
    /// The game's default directory port; the game server's port beside it.
    static constexpr uint16_t DEFAULT_DIR_PORT = 35110;
    static constexpr uint16_t DEFAULT_GAME_PORT = 35111;
    /// The own ad service's directory port, and its ad server's beside it.
    static constexpr uint16_t DEFAULT_ADS_DIR_PORT = 13801;
    static constexpr uint16_t DEFAULT_ADS_PORT = 13802;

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
    /// Serve the own ad service too: its directory, its ad server and the videos of the folder.
    bool withAds = false;
    uint16_t adsDirPort = DEFAULT_ADS_DIR_PORT;
    uint16_t adsPort = DEFAULT_ADS_PORT;
    std::string adsFolder;
    /// The idle and whole-frame time-outs and the connection limit.
    LocalServer::Limits limits;
    engine::SettingsSource settingsSource;
};

}  // namespace localserver
