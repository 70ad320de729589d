#include "app/GameSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "data/config/SysParamMgr.h"
#include "foundation/Singleton.h"
#include "net/NetMessage.h"
#include "net/NetSettings.h"

namespace {

bool IsSalt(std::string_view text)
{
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

bool IsPackageSign(std::string_view text)
{
    return text.empty() || (text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
                                return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                            }));
}

std::string HexByte(uint8_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

}  // namespace

GameSettings& GameSettings::instance() { return Singleton<GameSettings>::Instance(); }

void GameSettings::Declare(engine::Settings& settings)
{
    using engine::Settings;
    // The defaults are the ones the code starts with, so a run without settings behaves the same.
    const NetSettings net;
    const GameSettings game;
    settings.Declare({"net.mask", Settings::Integer(0, 255), HexByte(NetMessage::DEFAULT_MASK), false,
                      "scramble mask byte shared with the servers"});
    settings.Declare({"net.dir_host", Settings::HostName(), net.mDirHost, false, "directory server's host name"});
    settings.Declare({"net.dir_fallback", Settings::IpAddress(), net.mDirFallback, false,
                      "directory server's address when its name does not resolve"});
    settings.Declare({"net.dir_port", Settings::Integer(1, 65535), std::to_string(net.mDirPort), false,
                      "directory server's TCP port"});
    settings.Declare({"net.reachability",
                      Settings::Text("system, always or never",
                                     [](std::string_view t) { return t == "system" || t == "always" || t == "never"; }),
                      net.mReachability, false, "whether the network counts as reachable: ask the system, or always or never"});
    settings.Declare({"net.score_salt",
                      Settings::Text("exactly 16 lowercase letters and digits", IsSalt), net.mScoreSalt, true,
                      "salt of the score upload's check value, shared with the game server"});
    // The build may bake a signature in (KIVO_PACKAGE_SIGN); the setting starts from it.
    settings.Declare({"net.pkg_sign", Settings::Text("empty or 32 hexadecimal digits", IsPackageSign),
                      SysParamMgr::instance().pPackageSign(), false, "package signature sent with the player's status"});
    settings.Declare({"app.version_code", Settings::Integer(1, std::numeric_limits<int32_t>::max()), std::to_string(game.mVersionCode), false,
                      "version code sent to the servers"});
}

void GameSettings::Apply(const engine::Settings& settings)
{
    NetMessage::SetMask(static_cast<uint8_t>(settings.GetInteger("net.mask")));
    NetSettings& net = NetSettings::instance();
    net.mDirHost = settings.GetText("net.dir_host");
    net.mDirFallback = settings.GetText("net.dir_fallback");
    net.mDirPort = static_cast<int32_t>(settings.GetInteger("net.dir_port"));
    net.mReachability = settings.GetText("net.reachability");
    net.mScoreSalt = settings.GetText("net.score_salt");
    SysParamMgr::instance().pPackageSign(settings.GetText("net.pkg_sign"));
    GameSettings& game = instance();
    game.mVersionCode = static_cast<int32_t>(settings.GetInteger("app.version_code"));
}
