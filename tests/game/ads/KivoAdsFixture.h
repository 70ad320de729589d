#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads/A2C_GetAds.h"
#include "ads/AdsSettings.h"
#include "ads/KivoAds.h"
#include "ads/KivoAdsNet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/device/InstalledPackages.h"
#include "engine/media/VideoPlayer.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "foundation/RandomHelper.h"
#include "game/net/ScriptedLookups.h"
#include "net/DNSResolver.h"
#include "net/NetMgr.h"
#include "net/NetSettings.h"
#include "netpeer/FakeAdDirectory.h"
#include "netpeer/FakeAdServer.h"

/// The own ad client and window in a runtime of their own: a save folder and a resource folder in a temporary
/// folder (the window template copied in, the shipped ads and the stored entries as each test writes them),
/// a fake real clock, the ad directory and server on loopback behind the host "ads.test", and the network
/// counted unreachable until a test says otherwise.
class KivoAdsFixture : public ::testing::Test {
protected:
    static constexpr const char* DIR_HOST = "ads.test";
    static constexpr int32_t GAME_ID = 7;
    static constexpr int32_t SP_ID = 20010001;

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kivoads-test-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        mDir = pattern;
        std::filesystem::create_directories(mDir / "res" / "StreamingAssets");
        std::filesystem::copy_file(std::filesystem::path(KIVO_TEST_RESOURCE_DIR) / "SmallWindowsAds.xml",
                                   mDir / "res" / "SmallWindowsAds.xml");
        mOldRoot = engine::ResourcePath::Root();
        engine::ResourcePath::SetRoot(mDir / "res");
        engine::Resources::ClearCache();
        engine::PreferenceStore::SetLocation(mDir / "save" / "preferences.db");
        mOldAds = AdsSettings::instance();
        AdsSettings::instance().mDirHost = DIR_HOST;
        AdsSettings::instance().mDirPort = directory.Port();
        lookups.Answer(DIR_HOST, std::vector<std::string>{"127.0.0.1"});
        engine::InstalledPackages::Set({});
        KivoUtility::RandomHelper::Seed(5);
        runtime.SetRealClock([this] { return realTime; });
        runtime.Step(0.016f);
        NetSettings::instance().mReachability = "never";
        DNSResolver::CURR_FRAME = -1;
        NetMgr::instance().DoInit();
        KivoAdsNet::ResetInstance();
    }
    void TearDown() override
    {
        NetMgr::instance().DoDestroy();
        KivoAdsNet::ResetInstance();
        NetSettings::instance().mReachability = "system";
        engine::Time::SetTimeScale(1.0f);
        AdsSettings::instance() = mOldAds;
        engine::InstalledPackages::Set({});
        engine::PreferenceStore::SetLocation({});
        engine::ResourcePath::SetRoot(mOldRoot);
        engine::Resources::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }

    /// A shipped ad: its row in "LocalAdConfig" and its video among the streaming assets.
    void Ship(int32_t id, int32_t version, const std::string& file, const std::string& name, const std::string& package)
    {
        mShipped += "  <Ad m_Id=\"" + std::to_string(id) + "\" m_Version=\"" + std::to_string(version) +
                    "\" m_Type=\"video\" m_Name=\"" + name + "\" m_FileName=\"" + file + "\" m_PackageNameAndroid=\"" +
                    package + "\" m_GooglePlayAddr=\"https://store.example/" + package + "\"/>\n";
        Write(mDir / "res" / "StreamingAssets" / file, Video(name, 4.0f));
        Write(mDir / "res" / "LocalAdConfig.xml", "<LocalAdConfig>\n" + mShipped + "</LocalAdConfig>\n");
    }
    /// A stored ad of an earlier run: "AD" gains its id, "AD<id>" its entry, and a downloaded file when named.
    void Store(int32_t id, const std::string& entry, const std::string& downloadedFile = "")
    {
        engine::PreferenceStore& store = engine::PreferenceStore::Shared();
        store.SetString("AD", store.GetString("AD") + std::to_string(id) + ";");
        store.SetString("AD" + std::to_string(id), entry);
        if (!downloadedFile.empty()) Write(Files() / downloadedFile, Video("stored " + std::to_string(id), 4.0f));
    }
    /// The placeholder video the desktop player reads.
    static std::string Video(const std::string& title, float seconds)
    {
        return "KVID1 length=" + std::to_string(seconds) + " title=" + title + "\n";
    }
    static void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    std::filesystem::path Files() const { return mDir / "save" / "files"; }
    std::string Stored(const std::string& key) const { return engine::PreferenceStore::Shared().GetString(key, "<none>"); }

    KivoAds& Init(bool upload = true)
    {
        KivoAds::DoInit(GAME_ID, SP_ID, 1600.0f, 740.0f, upload);
        return *KivoAds::instance();
    }
    /// A run of the game ends: the ad client's objects and connections go, the store and files stay.
    void EndRun()
    {
        engine::GameObject::DestroyImmediate(KivoAds::instance()->gameObject());
        engine::GameObject::DestroyImmediate(engine::GameObject::Find(KivoAds::CANVAS_NAME));
        NetMgr::instance().DoDestroy();
        NetMgr::instance().DoInit();
        KivoAdsNet::ResetInstance();
    }
    /// One frame of dt scaled seconds; the real clock moves by realDt and the network ticks.
    void Frame(float dt = 0.05f, double realDt = 0.05)
    {
        realTime += realDt;
        runtime.Step(dt);
        NetMgr::instance().DoUpdate(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Frames(int count, float dt = 0.05f, double realDt = 0.05)
    {
        for (int i = 0; i < count; ++i) Frame(dt, realDt);
    }
    /// Frames until the condition holds or 10 s of wall time pass; whether it held.
    bool RunUntil(const std::function<bool()>& done, float dt = 0.05f, double realDt = 0.05)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame(dt, realDt);
        }
        return true;
    }
    /// An ad as the ad server lists it.
    static AdUnit Ad(int32_t id, int32_t version, const std::string& url, const std::string& package = "")
    {
        AdUnit ad;
        ad.m_Id = id;
        ad.m_Version = version;
        ad.m_Type = AdUnit::TYPE_VIDEO;
        ad.m_Name = "Game " + std::to_string(id);
        ad.m_PackageName = package.empty() ? "com.kivo.game" + std::to_string(id) : package;
        ad.m_Addr = "https://store.example/" + std::to_string(id);
        ad.m_Url = url;
        ad.m_FileName = AdUnit::MakeFileName(ad.m_Type, ad.m_Id, url);
        return ad;
    }
    static A2C_GetAds List(std::vector<AdUnit> ads, uint64_t instanceId = 77)
    {
        A2C_GetAds reply;
        reply.m_InstanceId = instanceId;
        reply.m_AdsList = std::move(ads);
        return reply;
    }
    /// The window's ad ids in list order.
    static std::vector<int32_t> Ids(const KivoAds::AdList& list)
    {
        std::vector<int32_t> ids;
        for (const auto& ad : list) ids.push_back(ad->m_Id);
        return ids;
    }

    engine::Runtime runtime;
    double realTime = 0.0;
    ScriptedLookups lookups;
    netpeer::FakeAdServer adServer;
    netpeer::FakeAdDirectory directory{&adServer};

private:
    std::filesystem::path mDir;
    std::filesystem::path mOldRoot;
    AdsSettings mOldAds;
    std::string mShipped;
};
