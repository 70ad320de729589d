/*
 * Turns text settings into typed values for the rest of the game. Declare gives a key its kind,
 * default text, secret flag and description; Apply later reads the keys back and writes them into
 * the singletons where network, ad, rating and system code look them up. A key is therefore
 * spelled in two places that must agree, and its declared range has to fit the type it is cast to.
 * Declare comes first, and Apply has to run before MainObj::StartUp, which copies the version code
 * and the ad game id once.
 */
#include "app/GameSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "ads/AdsSettings.h"
#include "data/config/SysParamMgr.h"
#include "engine/ads/AdStandInBehaviour.h"
#include "engine/device/InstalledPackages.h"
#include "engine/device/UrlOpener.h"
#include "foundation/Singleton.h"
#include "meta/MetaSettings.h"
#include "net/NetMessage.h"
#include "net/NetSettings.h"

namespace {

// The ranges are spelled out instead of using cctype, so the locale cannot let other letters in;
// capitals fail, as does any length but 16.
bool IsSalt(std::string_view text)
{
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

bool IsPackageSign(std::string_view text)
{
    // The cast matters because isxdigit is undefined for a negative char, which a byte above 127
    // can be. Both letter cases pass.
    return text.empty() || (text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
                                return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                            }));
}

// An ad network id: up to 128 printable characters without blanks, or empty.
bool IsAdId(std::string_view text)
{
    // An empty text passes because all_of is true on an empty range. Bytes above 127 fail whether
    // char is signed (they are negative, so not above the blank) or unsigned (they are not below
    // 0x7F).
    return text.size() <= 128 && std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// Only these lowercase spellings pass; ApplyAds takes "yes" and "true" as on and the other two as
// off.
bool IsYesNo(std::string_view text) { return text == "yes" || text == "no" || text == "true" || text == "false"; }

bool IsSeconds(std::string_view text)
{
    const auto behaviour = engine::AdStandInBehaviour::Parse("duration=" + std::string(text));
    return behaviour && behaviour->duration > 0.0f;
}

// Package names: letters, digits, '_' and '.', separated by commas.
bool IsPackageList(std::string_view text)
{
    // An empty list passes and so do blanks, which allows "a.b, c.d" with a blank after the comma.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == ',' || c == ' ';
    });
}

// Gives a default as text in the form a user would type: %g drops trailing zeros, so 30.0f becomes
// "30" and 2.5f becomes "2.5". It keeps six significant digits.
std::string Seconds(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Two digits with a leading zero, so 10 becomes "0x0A"; the result is four characters plus the
// terminator.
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
    // Fresh local objects, not the singletons, supply these defaults, so values already applied to
    // the singletons do not leak into them. The package signature and the rating address below are
    // read from live singletons instead, so Declare must run before Apply for them to show their
    // starting values.
    const GameSettings game;
    // The true after the default marks the value as a secret, as it does for the score salt. The
    // range 0 to 255 is what lets Apply cast it to a byte without loss.
    settings.Declare({"net.mask", Settings::Integer(0, 255), HexByte(NetMessage::DEFAULT_MASK), true,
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
                      SysParamMgr::instance().pPackageSign(), false, "package signature sent to the game server with the status, score, customer-service and gathered-data records"});
    DeclareAds(settings);
    settings.Declare({"meta.rating_url",
                      Settings::Text("empty, or an http or https address without blanks",
                                     [](std::string_view t) { return t.empty() || engine::UrlOpener::IsAllowed(t); }),
                      MetaSettings::instance().mRatingUrl, false, "the game's store listing that the rating page opens"});
    // The upper bound is the largest int32_t because Apply narrows the 64-bit setting to that
    // type.
    settings.Declare({"app.version_code", Settings::Integer(1, std::numeric_limits<int32_t>::max()), std::to_string(game.mVersionCode), false,
                      "version code sent to the servers"});
}

void GameSettings::DeclareAds(engine::Settings& settings)
{
    using engine::Settings;
    // A fresh object again, so the defaults are the ones written in AdsSettings and not what a
    // previous ApplyAds left in the singleton.
    const AdsSettings ads;
    const Settings::Kind id = Settings::Text("empty or up to 128 printable characters without blanks", IsAdId);
    settings.Declare({"ads.vidnet_game_id", id, ads.mVidnetGameId, false, "game id at the video ad network"});
    settings.Declare({"ads.vidnet_rewarded_placement", id, ads.mVidnetRewardedPlacement, false,
                      "video ad network's placement for rewarded videos"});
    settings.Declare({"ads.vidnet_interstitial_placement", id, ads.mVidnetInterstitialPlacement, false,
                      "video ad network's placement for interstitials"});
    settings.Declare({"ads.admob_rewarded_unit", id, ads.mAdmobRewardedUnit, false, "AdMob unit of the rewarded video"});
    settings.Declare({"ads.admob_interstitial_unit", id, ads.mAdmobInterstitialUnit, false,
                      "AdMob unit of the interstitial (empty: none)"});
    settings.Declare({"ads.admob_banner_unit", id, ads.mAdmobBannerUnit, false, "AdMob unit of the banner"});
    // This key starts with the family prefix declared next but takes yes or no, not a behaviour
    // text, so it is declared on its own and ApplyAds has to skip it when it walks the family.
    settings.Declare({"ads.standin.fill", Settings::Text("yes or no", IsYesNo), "yes", false,
                      "whether the desktop ad stand-ins fill at all"});
    // The key's remainder is the placement or unit id itself: "ads.standin.abc" sets the behaviour
    // for the id "abc". Ids are not known in advance, hence a family instead of single keys.
    settings.DeclareFamily({"ads.standin.",
                            Settings::Text(engine::AdStandInBehaviour::Expected(),
                                           [](std::string_view t) { return engine::AdStandInBehaviour::Parse(t).has_value(); }),
                            "", false, "how the desktop ad stand-ins serve that placement or unit id"});
    settings.Declare({"ads.video_default_length", Settings::Text("seconds above 0, at most 3600", IsSeconds),
                      Seconds(ads.mVideoDefaultLength), false, "length of an ad video file that names none"});
    // The limit is 2 to the power of 40 bytes. The shift needs a 64-bit operand, since shifting a
    // 32-bit int that far is undefined.
    settings.Declare({"ads.download_max_bytes", Settings::Integer(1, int64_t{1} << 40), std::to_string(ads.mDownloadMaxBytes),
                      false, "largest ad video download in bytes"});
    settings.Declare({"ads.installed_packages", Settings::Text("comma-separated package names", IsPackageList), "", false,
                      "packages that count as installed on this machine"});
    settings.Declare({"ads.dir_host", Settings::HostName(), ads.mDirHost, false, "own ad service's directory host name"});
    settings.Declare({"ads.dir_addr", Settings::IpAddress(), ads.mDirAddr, false, "own ad service's directory address"});
    settings.Declare({"ads.dir_port", Settings::Integer(1, 65535), std::to_string(ads.mDirPort), false,
                      "own ad service's directory TCP port"});
    settings.Declare({"ads.kivo_game_id", Settings::Integer(0, std::numeric_limits<int32_t>::max()), std::to_string(ads.mKivoGameId),
                      false, "the game's id at the own ad service"});
    settings.Declare({"ads.test_image_url",
                      Settings::Text("empty, or an http or https address without blanks",
                                     [](std::string_view t) { return t.empty() || engine::UrlOpener::IsAllowed(t); }),
                      "", false, "picture the image-ad test loads"});
}

void GameSettings::ApplyAds(const engine::Settings& settings)
{
    AdsSettings& ads = AdsSettings::instance();
    ads.mVidnetGameId = settings.GetText("ads.vidnet_game_id");
    ads.mVidnetRewardedPlacement = settings.GetText("ads.vidnet_rewarded_placement");
    ads.mVidnetInterstitialPlacement = settings.GetText("ads.vidnet_interstitial_placement");
    ads.mAdmobRewardedUnit = settings.GetText("ads.admob_rewarded_unit");
    ads.mAdmobInterstitialUnit = settings.GetText("ads.admob_interstitial_unit");
    ads.mAdmobBannerUnit = settings.GetText("ads.admob_banner_unit");
    // Built from scratch and moved in whole at the end, so an id that a previous call had set but
    // that is no longer in the settings disappears.
    engine::AdStandInConfig standIn;
    const std::string& fill = settings.GetText("ads.standin.fill");
    standIn.fill = fill == "yes" || fill == "true";
    for (const std::string& name : settings.FamilyKeys("ads.standin.")) {
        if (name == "ads.standin.fill") continue;
        // A text that does not parse leaves its id out of the map. The 12 characters of the prefix
        // are cut off, so "ads.standin.abc" is stored under "abc".
        if (auto behaviour = engine::AdStandInBehaviour::Parse(settings.GetText(name)))
            standIn.ids[name.substr(std::string_view("ads.standin.").size())] = *behaviour;
    }
    ads.mStandIn = std::move(standIn);
    // When the text does not parse, the length already in AdsSettings stays.
    if (auto length = engine::AdStandInBehaviour::Parse("duration=" + settings.GetText("ads.video_default_length")))
        ads.mVideoDefaultLength = length->duration;
    ads.mDownloadMaxBytes = settings.GetInteger("ads.download_max_bytes");
    ads.mInstalledPackages = engine::InstalledPackages::Parse(settings.GetText("ads.installed_packages"));
    ads.mDirHost = settings.GetText("ads.dir_host");
    ads.mDirAddr = settings.GetText("ads.dir_addr");
    // Lossless, because the declared range ends at 65535.
    ads.mDirPort = static_cast<int32_t>(settings.GetInteger("ads.dir_port"));
    ads.mKivoGameId = static_cast<int32_t>(settings.GetInteger("ads.kivo_game_id"));
    ads.mTestImageUrl = settings.GetText("ads.test_image_url");
}

// Copies values once; a setting changed afterwards has no effect until Apply runs again.
void GameSettings::Apply(const engine::Settings& settings)
{
    ApplyAds(settings);
    NetMessage::SetMask(static_cast<uint8_t>(settings.GetInteger("net.mask")));
    NetSettings& net = NetSettings::instance();
    net.mDirHost = settings.GetText("net.dir_host");
    net.mDirFallback = settings.GetText("net.dir_fallback");
    net.mDirPort = static_cast<int32_t>(settings.GetInteger("net.dir_port"));
    net.mReachability = settings.GetText("net.reachability");
    net.mScoreSalt = settings.GetText("net.score_salt");
    SysParamMgr::instance().pPackageSign(settings.GetText("net.pkg_sign"));
    MetaSettings::instance().mRatingUrl = settings.GetText("meta.rating_url");
    // MainObj::StartUp reads the version code from here and passes it on to the network client
    // info.
    GameSettings& game = instance();
    game.mVersionCode = static_cast<int32_t>(settings.GetInteger("app.version_code"));
}
