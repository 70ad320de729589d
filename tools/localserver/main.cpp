#include <signal.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/settings/Settings.h"
#include "foundation/Common.h"
#include "localserver/AdCatalog.h"
#include "localserver/AdService.h"
#include "localserver/DirectoryService.h"
#include "localserver/GameService.h"
#include "localserver/LocalDatabase.h"
#include "localserver/LocalServer.h"
#include "localserver/ServerOptions.h"
#include "localserver/SwitchFile.h"
#include "net/NetMessage.h"

namespace {

// The placeholder ads it serves by default: those installed beside it, else the source tree's.
std::filesystem::path DefaultAdsFolder()
{
    std::error_code ec;
    if (auto installed = engine::ResourcePath::InstalledRoot())
        if (std::filesystem::is_directory(*installed / "localserver" / "ads", ec)) return *installed / "localserver" / "ads";
    return KIVO_LOCAL_ADS_FOLDER;
}

}  // namespace

// A directory and game server on this machine for playing and testing the game's network client:
// exit code 2 for a bad option or file, 1 when a port cannot be had, 0 after SIGINT, SIGTERM or SIGHUP.
int main(int argc, char** argv)
{
    using namespace localserver;
    ServerOptions options;
    const engine::CommandLine cli = options.CommandLine();
    engine::Settings& settings = engine::Settings::Current();
    GameSettings::Declare(settings);
    if (auto error = cli.Parse(argc, argv)) {
        engine::Log::Error("local-server: " + *error + " (--help lists the options)");
        return 2;
    }
    if (options.help) {
        std::printf("local-server [options]\n%s\nSettings (the game's, from its settings file or --set):\n%s", cli.Help().c_str(),
                    settings.Help().c_str());
        return 0;
    }
    if (!options.settingsFile.empty()) options.settingsSource.mFile = options.settingsFile;
    if (auto error = options.settingsSource.Apply(settings, GameSettings::APP_FOLDER)) {
        engine::Log::Error("local-server: " + *error + " (--help lists the settings)");
        return 2;
    }
    // The score salt and the mask as the game has them; the salt is never logged.
    GameSettings::Apply(settings);
    SwitchFile switches;
    if (!options.switches.empty()) {
        auto loaded = SwitchFile::Load(options.switches);
        if (auto* error = std::get_if<std::string>(&loaded)) {
            engine::Log::Error("local-server: " + *error);
            return 2;
        }
        switches = std::get<SwitchFile>(loaded);
    }
    const std::filesystem::path file = options.DatabaseFile();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    LocalDatabase database;
    if (auto error = database.Open(file)) {
        engine::Log::Error("local-server: " + *error);
        return 2;
    }
    // The records the server reads were written for the game; the server has no device id of its own.
    KivoUtility::Common::SetDeviceIdStore([] { return std::string("local-server"); }, nullptr);

    // The listeners' threads inherit the mask, so the signals reach the wait below.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    // A SIGHUP the parent set to be ignored (nohup) stays ignored: a blocked signal would still reach sigwait.
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || hangUp.sa_handler != SIG_IGN) sigaddset(&quit, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    GameService game(database, switches);
    std::optional<DirectoryService> directory;
    LocalServer server(NetMessage::GetMask(), options.limits);
    if (auto error = server.Listen("game server", options.gamePort, game)) {
        engine::Log::Error("local-server: " + *error);
        return 1;
    }
    directory.emplace(server.Port("game server"), options.thisConnect, game);
    if (auto error = server.Listen("directory", options.dirPort, *directory)) {
        engine::Log::Error("local-server: " + *error);
        return 1;
    }
    std::unique_ptr<AdCatalog> catalog;
    std::optional<AdService> adServer;
    std::optional<AdDirectoryService> adDirectory;
    if (options.withAds) {
        auto loaded = AdCatalog::Load(options.adsFolder.empty() ? DefaultAdsFolder().string() : options.adsFolder);
        if (auto* error = std::get_if<std::string>(&loaded)) {
            engine::Log::Error("local-server: " + *error);
            return 2;
        }
        catalog = std::move(std::get<std::unique_ptr<AdCatalog>>(loaded));
        adServer.emplace(database, *catalog);
        if (auto error = server.Listen("ad server", options.adsPort, *adServer)) {
            engine::Log::Error("local-server: " + *error);
            return 1;
        }
        adDirectory.emplace(server.Port("ad server"));
        if (auto error = server.Listen("ad directory", options.adsDirPort, *adDirectory)) {
            engine::Log::Error("local-server: " + *error);
            return 1;
        }
        engine::Log::Info("local-server: ad directory on 127.0.0.1:" + std::to_string(server.Port("ad directory")) +
                          ", ad server on 127.0.0.1:" + std::to_string(server.Port("ad server")) + ", " +
                          std::to_string(catalog->Ads().size()) + " ads, videos on 127.0.0.1:" +
                          std::to_string(catalog->HttpPort()));
    }
    engine::Log::Info("local-server: directory on 127.0.0.1:" + std::to_string(server.Port("directory")) +
                      ", game server on 127.0.0.1:" + std::to_string(server.Port("game server")) + ", database " +
                      file.string() + (options.switches.empty() ? "" : ", switches " + options.switches));
    int signal = 0;
    sigwait(&quit, &signal);
    engine::Log::Info("local-server: stopped");
    return 0;
}
