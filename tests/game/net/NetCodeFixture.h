#pragma once

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "ScriptedLookups.h"
#include "data/archive/ArchiveHooks.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundation/SimpleLSManager.h"
#include "net/NetCodeMgr.h"
#include "net/NetCodeServices.h"
#include "netpeer/FakeDirectory.h"
#include "netpeer/FakeGameServer.h"

/// The layers above the network client as a recorder: a state name, boot page and guide flag the test sets,
/// and every call in order.
class RecordingNetCodeServices : public NetCodeServices {
public:
    bool IsBootPageVisible() override { return bootPageVisible; }
    std::string GetTopGameStateName() override { return stateName; }
    bool IsNewbieGuiding() override { return guiding; }
    void SetAdIds(const std::string& vidnet, const std::string& banner, const std::string& interstitial,
                  const std::string& rewarded) override
    {
        calls.push_back("ads " + vidnet + " " + banner + " " + interstitial + " " + rewarded);
    }
    void SetVideoAdDontShowClickCount(int32_t count) override { calls.push_back("clicks " + std::to_string(count)); }
    void ShowSmallWindowsAds() override { calls.push_back("window"); }
    void InitAdsSDK() override { calls.push_back("sdk"); }
    void BeginGetOnlineAwardList() override { calls.push_back("online awards"); }
    void LoadActivityList() override { calls.push_back("activities"); }

    bool bootPageVisible = false;
    std::string stateName = "GSMainMenu";
    bool guiding = false;
    std::vector<std::string> calls;
};

/// A start-up exchange over a store of its own in a temporary folder, with scripted lookups and the fake
/// directory and game server on loopback. The directory's host "dir.test" resolves to 127.0.0.1 unless a test
/// scripts otherwise; the fallback address 127.0.0.2 reaches nothing.
class NetCodeFixture : public NetFixture {
protected:
    static constexpr const char* DIR_HOST = "dir.test";

    void SetUp() override
    {
        NetFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "netcode-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) mDir = pattern;
        engine::PreferenceStore::SetLocation(mDir / "prefs.db");
        lookups.Answer(DIR_HOST, std::vector<std::string>{"127.0.0.1"});
        NetSettings& settings = NetSettings::instance();
        mOldSettings = settings;
        settings.mDirHost = DIR_HOST;
        settings.mDirFallback = "127.0.0.2";
        settings.mDirPort = directory.Port();
        auto recording = std::make_unique<RecordingNetCodeServices>();
        services = recording.get();
        NetCodeServices::Install(std::move(recording));
    }
    void TearDown() override
    {
        NetCodeServices::Install(nullptr);
        ArchiveHooks::Current().mGetSwitchBool = nullptr;
        engine::Time::SetTimeScale(1.0f);
        NetFixture::TearDown();
        NetSettings::instance() = mOldSettings;
        engine::PreferenceStore::SetLocation({});
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }

    /// Creates the exchange, which starts on the next frames.
    NetCodeMgr& Start()
    {
        NetCodeMgr::Init();
        return *NetCodeMgr::instance();
    }
    /// One frame of dt seconds (scaled by the time scale); the real clock moves by realDt, the network ticks.
    void Frame(float dt = 0.05f, double realDt = 0.05)
    {
        realTime += realDt;
        runtime.Step(dt);
        mgr().DoUpdate(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
    /// A number of frames.
    void Frames(int count, float dt = 0.05f, double realDt = 0.05)
    {
        for (int i = 0; i < count; ++i) Frame(dt, realDt);
    }
    /// The frames a peer received with that message id.
    static std::vector<netpeer::FakePeer::Received> Of(netpeer::FakePeer& peer, uint32_t msgId)
    {
        std::vector<netpeer::FakePeer::Received> out;
        for (const auto& r : peer.Frames())
            if (r.frame.msgId == msgId) out.push_back(r);
        return out;
    }
    /// Runs until the peer holds a frame with that id; whether it came.
    bool RunUntilPeerHas(netpeer::FakePeer& peer, uint32_t msgId, size_t count = 1)
    {
        return RunUntil([&] { return Of(peer, msgId).size() >= count; });
    }
    /// Whether the stored player id reached the disk: the store is opened again from its file.
    uint32_t StoredOnDisk()
    {
        engine::PreferenceStore::SetLocation(mDir / "prefs.db");
        return SimpleLSManager::instance().GetUInt(NetCodeMgr::KEY_PLAYER_ID, 0);
    }

    ScriptedLookups lookups;
    netpeer::FakeGameServer gameServer;
    netpeer::FakeDirectory directory{&gameServer};
    RecordingNetCodeServices* services = nullptr;

private:
    std::filesystem::path mDir;
    NetSettings mOldSettings;
};
