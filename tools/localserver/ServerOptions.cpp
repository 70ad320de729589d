/*
 * Builds the command line that fills a ServerOptions record. Port, Seconds and Connections each
 * make a rule: a hint text and a function that checks the typed text and writes the field, or
 * returns false and leaves the field as it was. CommandLine() ties the rules to the record by
 * reference, so the record must stay in place for as long as the returned object may parse.
 */
#include "localserver/ServerOptions.h"

#include <algorithm>

#include "engine/prefs/PreferenceStore.h"

namespace localserver {
namespace {

// target is itself a reference, so the lambda holds the field and stays valid after Port returns.
// The range is checked before the cast: 65536 is refused, where the cast would turn it into 0.
engine::CommandLine::Rule Port(uint16_t& target)
{
    return {"a port from 0 to 65535 (0 picks a free one)", [&target](std::string_view text) {
                const auto value = engine::CommandLine::ReadInteger(text);
                if (!value || *value < 0 || *value > 65535) return false;
                target = static_cast<uint16_t>(*value);
                return true;
            }};
}

engine::CommandLine::Rule Seconds(std::chrono::milliseconds& target)
{
    return {"a number of seconds above 0 and at most 86400", [&target](std::string_view text) {
                const auto value = engine::CommandLine::ReadFiniteNumber(text);
                // Written as !(x > 0) so that a NaN would be refused too.
                if (!value || !(*value > 0.0f) || *value > 86400.0f) return false;
                // Fractions of a millisecond are cut off: 2.5 becomes 2500 ms, while 0.0004 would
                // become 0 and is raised to 1 ms.
                target = std::max(std::chrono::milliseconds(1), std::chrono::milliseconds(static_cast<int64_t>(*value * 1000.0f)));
                return true;
            }};
}

engine::CommandLine::Rule Connections(size_t& target)
{
    return {"a whole number from 1 to 100000", [&target](std::string_view text) {
                const auto value = engine::CommandLine::ReadInteger(text);
                // 0 is refused because LocalServer compares the open connections with >=, so a
                // limit of 0 would turn every client away.
                if (!value || *value < 1 || *value > 100000) return false;
                target = static_cast<size_t>(*value);
                return true;
            }};
}

}  // namespace

engine::CommandLine ServerOptions::CommandLine()
{
    using engine::CommandLine;
    CommandLine cli;
    // The defaults in these help texts are typed by hand; the values in force come from the
    // headers, so change both together.
    cli.Option("--dir-port", "PORT", "directory server's port on 127.0.0.1 (default 35110)", Port(dirPort))
        .Option("--game-port", "PORT", "game server's port on 127.0.0.1 (default 35111)", Port(gamePort))
        .Option("--db", "FILE", "SQLite database (default: local-server.db beside the game's save)",
                CommandLine::NonEmpty(database, "a file"))
        .Flag("--this-connect", "the directory's connection goes on as the game-server connection",
              [this] { thisConnect = true; })
        .Option("--switches", "FILE", "feature switches to hand out (lines bool.N = on|off, number.N = value)",
                CommandLine::NonEmpty(switches, "a file"))
        .Option("--settings", "FILE", "the game's settings file (default: $XDG_CONFIG_HOME/kivoracer/settings.ini when present)",
                CommandLine::NonEmpty(settingsFile, "a file"))
        .Option("--set", "KEY=VALUE", "one of the game's settings, over the file (repeatable)",
                {"KEY=VALUE",
                 [this](std::string_view text) {
                     // A further --set adds to the list and does not replace the one before; the
                     // form of the pair is not checked here.
                     settingsSource.mPairs.emplace_back(text);
                     return true;
                 }})
        .Flag("--with-ads", "serve the own ad service too: its directory, ad server and placeholder videos",
              [this] { withAds = true; })
        .Option("--ads-dir-port", "PORT", "ad directory's port on 127.0.0.1 (default 13801)", Port(adsDirPort))
        .Option("--ads-port", "PORT", "ad server's port on 127.0.0.1 (default 13802)", Port(adsPort))
        .Option("--ads-folder", "DIR", "folder of the ad list ads.txt and its videos (default: the shipped placeholders)",
                CommandLine::NonEmpty(adsFolder, "a folder"))
        .Option("--idle-timeout", "SECONDS", "close a connection with no frame begun for this long (default 30)",
                Seconds(limits.idle))
        .Option("--frame-timeout", "SECONDS", "close a connection whose frame is not whole this long after its first byte (default 10)",
                Seconds(limits.wholeFrame))
        .Option("--max-connections", "N", "refuse connections past N open ones (default 512)", Connections(limits.maxConnections))
        .Flag("--help", "this text", [this] { help = true; });
    return cli;
}

// An empty database field means that --db was not given; the server's own file name then goes into
// the folder of the preference file.
std::filesystem::path ServerOptions::DatabaseFile() const
{
    if (!database.empty()) return database;
    return engine::PreferenceStore::Location().parent_path() / "local-server.db";
}

}  // namespace localserver
