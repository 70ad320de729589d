/*
 * Follows a setting from text to the game's singletons. GameSettings::Declare registers keys and
 * defaults on an engine::Settings, SettingsSource::Apply lays a file and then key=value pairs over
 * them, and GameSettings::Apply hands the result to NetSettings, SysParamMgr, NetMessage,
 * AdsSettings and GameSettings itself. Good loads are judged by the singletons' values, bad ones
 * by the returned error text. The singletons outlive a test, so the fixture puts the defaults back
 * after each one.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "ads/AdsSettings.h"
#include "app/GameSettings.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsSource.h"
#include "net/NetMessage.h"
#include "net/NetMessageBuilder.h"
#include "net/NetSettings.h"

namespace fs = std::filesystem;

namespace {

// Sixteen lowercase letters and digits, as the salt check demands, and different from the default
// so that a load without effect shows.
constexpr const char* kSalt = "q1w2e3r4t5y6u7i8";

class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "game-settings-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so pattern must be a writable local. mDir
        // copies the returned path before pattern goes out of scope.
        mDir = mkdtemp(pattern.data());
        GameSettings::Declare(mSettings);
    }
    void TearDown() override
    {
        fs::remove_all(mDir);
        SysParamMgr::instance().pPackageSign("");
        // A fresh object is needed because mSettings still holds what the test loaded. Applying
        // bare defaults overwrites the values left in the singletons.
        engine::Settings defaults;
        GameSettings::Declare(defaults);
        GameSettings::Apply(defaults);
    }
    // The file name is fixed, so a second call in one test replaces the first text. The temporary
    // stream closes at the end of its statement, which flushes the text before a caller loads the
    // path.
    fs::path Write(const std::string& text)
    {
        fs::path file = mDir / "settings.ini";
        std::ofstream(file) << text;
        return file;
    }
    // Returns nullopt on success, otherwise the error message. Without a file only the pairs
    // count. Repeated calls work on the same mSettings, and the singletons are read only after a
    // separate GameSettings::Apply.
    std::optional<std::string> Load(std::optional<fs::path> file, std::vector<std::string> pairs)
    {
        engine::SettingsSource source;
        source.mFile = std::move(file);
        source.mPairs = std::move(pairs);
        return source.Apply(mSettings, GameSettings::APP_FOLDER);
    }

    fs::path mDir;
    engine::Settings mSettings;
};

}  // namespace

TEST_F(GameSettingsTest, DefaultsMatchWhatTheCodeStartsWith)
{
    GameSettings::Apply(mSettings);
    EXPECT_EQ(NetMessage::GetMask(), 0x5A);
    EXPECT_EQ(NetSettings::instance().mDirHost, "localhost");
    EXPECT_EQ(NetSettings::instance().mDirFallback, "127.0.0.1");
    EXPECT_EQ(NetSettings::instance().mDirPort, 35110);
    EXPECT_EQ(NetSettings::instance().mScoreSalt, "devsaltlocal0000");
    EXPECT_EQ(SysParamMgr::instance().pPackageSign(), "");
    EXPECT_EQ(GameSettings::instance().mVersionCode, 1);
}

TEST_F(GameSettingsTest, SetGoesOverTheFileAndReachesTheWire)
{
    // The mask here differs from the one in the pairs, so the result tells which source won. The
    // port stands on the second line, which the printed origin further down relies on.
    fs::path file = Write("net.mask = 0x11\nnet.dir_port = 40000\nnet.score_salt = " + std::string(kSalt) +
                          "\nnet.pkg_sign = 0123456789abcdefABCDEF0123456789\napp.version_code = 12\n");
    ASSERT_EQ(Load(file, {"net.mask=0xA5", "net.dir_host=dir.example"}), std::nullopt);
    GameSettings::Apply(mSettings);
    EXPECT_EQ(NetSettings::instance().mDirPort, 40000);
    EXPECT_EQ(NetSettings::instance().mDirHost, "dir.example");
    EXPECT_EQ(NetSettings::instance().mScoreSalt, kSalt);
    EXPECT_EQ(SysParamMgr::instance().pPackageSign(), "0123456789abcdefABCDEF0123456789");
    EXPECT_EQ(GameSettings::instance().mVersionCode, 12);

    // The mask from the command line scrambles the frames.
    class Record : public NetData {
    public:
        void Fields(NetFieldVisitor& v) override
        {
            v(a);
            v(b);
            v(c);
        }
        int32_t a = 20010001;
        uint8_t b = 0;
        int32_t c = 7;
    } record;
    std::vector<uint8_t> frame = NetMessageBuilder::instance().PackageC2GNetData(5001, 0, &record)->PackMessage();
    // Comparing raw bytes shows that the mask reaches PackMessage and is not merely stored. The
    // iterator range needs a frame of at least seven bytes.
    EXPECT_EQ(std::vector<uint8_t>(frame.begin(), frame.begin() + 7),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x19, 0x2c, 0x12, 0xa5}));

    std::string printed = mSettings.Print();
    EXPECT_NE(printed.find("net.mask = (secret, set)"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("0xA5"), std::string::npos) << printed;
    EXPECT_NE(printed.find("net.dir_port = 40000 (" + file.string() + ":2)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("net.score_salt = (secret, set)"), std::string::npos) << printed;
    EXPECT_EQ(printed.find(kSalt), std::string::npos);
}

TEST_F(GameSettingsTest, BadInputNamesTheKeyOrFileAndNeverTheSalt)
{
    const std::string badSalt = "q1w2e3r4t5y6u7i";  // 15 characters
    struct Case {
        const char* name;
        std::string file;                // written when not empty
        std::vector<std::string> pairs;
        std::string message;             // the file's path stands for "@"
    };
    // Numeric and length cases sit just outside their range: 256 for a maximum of 255, 15
    // characters for 16, 0 for a minimum of 1. The upper-case salt has the right length, so only
    // its letter case fails. The short sign follows a blank line, which must count, hence "@:2".
    const std::vector<Case> cases = {
        {"unknown key", "", {"net.nope=1"}, "--set: unknown setting 'net.nope'"},
        {"mask 256", "", {"net.mask=256"}, "--set: net.mask must be a whole number from 0 to 255, not (secret, not shown)"},
        {"salt of 15", "", {"net.score_salt=" + badSalt},
         "--set: net.score_salt must be exactly 16 lowercase letters and digits, not (secret, not shown)"},
        {"upper-case salt", "net.score_salt = Q1W2E3R4T5Y6U7I8\n", {},
         "@:1: net.score_salt must be exactly 16 lowercase letters and digits, not (secret, not shown)"},
        {"short sign", "\nnet.pkg_sign = abc\n", {},
         "@:2: net.pkg_sign must be empty or 32 hexadecimal digits, not 'abc'"},
        {"port 0", "net.dir_port = 0\n", {}, "@:1: net.dir_port must be a whole number from 1 to 65535, not '0'"},
        {"fallback name", "", {"net.dir_fallback=localhost"},
         "--set: net.dir_fallback must be an IPv4 or IPv6 address, not 'localhost'"},
        {"version 0", "", {"app.version_code=0"},
         "--set: app.version_code must be a whole number from 1 to 2147483647, not '0'"},
    };
    for (const Case& c : cases) {
        // New settings for each case, so that a value from one cannot affect the next.
        engine::Settings settings;
        GameSettings::Declare(settings);
        engine::SettingsSource source;
        if (!c.file.empty()) source.mFile = Write(c.file);
        source.mPairs = c.pairs;
        std::string expected = c.message;
        // Only a leading "@" is replaced: "@:1: net.dir_port" becomes the path of settings.ini
        // followed by ":1: net.dir_port".
        if (expected[0] == '@') expected = (mDir / "settings.ini").string() + expected.substr(1);
        // The error belongs in the return value alone, so nothing may be logged during Apply.
        engine::LogCapture log;
        EXPECT_EQ(source.Apply(settings, GameSettings::APP_FOLDER), expected) << c.name;
        EXPECT_EQ(log.Count(), 0u) << c.name;
    }
    // A file that is named but absent is an error, not an empty source.
    engine::SettingsSource missing;
    missing.mFile = mDir / "absent.ini";
    EXPECT_EQ(missing.Apply(mSettings, GameSettings::APP_FOLDER),
              "settings file " + (mDir / "absent.ini").string() + ": cannot be read (No such file or directory)");
}

TEST_F(GameSettingsTest, TheExampleFileListsEveryKeyAtItsDefault)
{
    std::ifstream in(fs::path(KIVO_TEST_RESOURCE_DIR).parent_path() / "settings.example.ini");
    ASSERT_TRUE(in);
    // Uncommented, the example's key lines load and change nothing.
    std::string line, uncommented;
    // Picks lines such as "# net.mask = ..." and skips prose, which lacks a dotted key followed by
    // " =". Keys with digits or capitals would not match. substr(2) drops the "# ", and the
    // newline that getline removed is added back.
    while (std::getline(in, line))
        if (std::regex_search(line, std::regex("^# [a-z_]+(\\.[a-z_]+)+ ="))) uncommented += line.substr(2) + "\n";
    fs::path file = Write(uncommented);
    ASSERT_EQ(Load(file, {}), std::nullopt);
    for (const engine::Settings::Key* key : mSettings.Keys()) {
        // The origin check finds a key the example omits; comparing values alone would not, since
        // an omitted key keeps its default.
        EXPECT_EQ(mSettings.GetOrigin(key->name), engine::Settings::Origin::File) << key->name << " is not listed";
        EXPECT_EQ(mSettings.GetText(key->name), key->defaultValue) << key->name;
    }
}

TEST_F(GameSettingsTest, AdKeysReachTheAdSettingsAndABadBehaviourStopsTheStart)
{
    fs::path file = Write("ads.standin.rewardedVideo = delay=2,outcome=skip\nads.standin.fill = no\n"
                          "ads.admob_interstitial_unit =\nads.installed_packages = com.kivo.moto, com.kivo.kart\n");
    // The first "=" ends the key, so the first pair sets "ads.standin.ca-app-pub-1/2" to
    // "fill=no".
    ASSERT_EQ(Load(file, {"ads.standin.ca-app-pub-1/2=fill=no", "ads.video_default_length=2.5",
                          "ads.download_max_bytes=1000"}),
              std::nullopt);
    GameSettings::Apply(mSettings);
    const AdsSettings& ads = AdsSettings::instance();
    EXPECT_FALSE(ads.mStandIn.fill);
    // Two ids, not three: "ads.standin.fill" sets the shared flag and does not count as an id.
    ASSERT_EQ(ads.mStandIn.ids.size(), 2u);
    EXPECT_FLOAT_EQ(ads.mStandIn.ids.at("rewardedVideo").loadDelay, 2.0f);
    EXPECT_EQ(ads.mStandIn.ids.at("rewardedVideo").outcome, engine::AdStandInBehaviour::Outcome::Skip);
    EXPECT_FALSE(ads.mStandIn.ids.at("ca-app-pub-1/2").fill);
    EXPECT_EQ(ads.mAdmobInterstitialUnit, "");
    EXPECT_EQ(ads.mVidnetRewardedPlacement, "rewardedVideo");
    EXPECT_FLOAT_EQ(ads.mVideoDefaultLength, 2.5f);
    EXPECT_EQ(ads.mDownloadMaxBytes, 1000);
    EXPECT_EQ(ads.mInstalledPackages, (std::vector<std::string>{"com.kivo.moto", "com.kivo.kart"}));

    // Each entry must fail with a message naming its key, the text before the first "=":
    // "ads.standin.x=outcome=win" must mention "ads.standin.x".
    for (const char* bad : {"ads.standin.x=outcome=win", "ads.standin.fill=maybe", "ads.video_default_length=0",
                            "ads.vidnet_game_id=a b", "ads.installed_packages=a;b"}) {
        auto error = Load(std::nullopt, {bad});
        ASSERT_TRUE(error.has_value()) << bad;
        EXPECT_NE(error->find(std::string(bad).substr(0, std::string(bad).find('='))), std::string::npos) << *error;
    }
}
