#pragma once

// The endless pages' world on top of the race pages' one: a fresh endless logic with its hooks recorded,
// a player who has opened map 1, English texts, and on demand the local server in this process with its
// own database, counting the requests by message id.

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "RacePagesTestEnv.h"
#include "foundation/Common.h"
#include "foundation/StringEx.h"
#include "game/app/support/GameProcess.h"
#include "localserver/GameService.h"
#include "localserver/LocalDatabase.h"
#include "localserver/LocalServer.h"
#include "localserver/SwitchFile.h"
#include "meta/MetaHooks.h"
#include "net/NetCodeMgr.h"
#include "net/NetMessage.h"
#include "net/NetMgr.h"
#include "net/NetSettings.h"
#include "netpeer/FakePeer.h"
#include "ui/UIPSysFloatTips.h"
#include "race/LogicEndless.h"
#include "ui_race/UIPEndlessChoose.h"

namespace race_pages_test {

/// The game service of the local server, counting what it is asked.
class CountingService : public localserver::LocalService {
public:
    explicit CountingService(localserver::LocalDatabase& database) : mInner(database, localserver::SwitchFile()) {}
    Answer Serve(uint32_t connection, const netpeer::Frame& request) override {
        ++mCounts[request.msgId];
        return mInner.Serve(connection, request);
    }
    /// Requests of that id so far.
    int Count(uint32_t msgId) const {
        auto it = mCounts.find(msgId);
        return it == mCounts.end() ? 0 : it->second;
    }

private:
    localserver::GameService mInner;
    std::map<uint32_t, int> mCounts;
};

/// The local server's game port in this process, with a database of its own.
class InProcessServer {
public:
    InProcessServer() : mServer(NetMessage::GetMask()) {
        EXPECT_FALSE(mDatabase.Open(mFolder.Path() / "local-server.db"));
        EXPECT_FALSE(mServer.Listen("game", 0, mService));
    }
    uint16_t Port() const { return mServer.Port("game"); }
    /// A stored best score of a player on a map, as an upload leaves it.
    void Score(const std::string& device, uint32_t map, uint32_t score, const std::string& name, uint32_t playerId) {
        std::array<uint8_t, 34> bytes{};
        KivoUtility::StringEx::ToUnicodeByte(name, bytes);
        mDatabase.KeepBestScore(device, map, score, bytes, playerId);
    }
    int Count(uint32_t msgId) const { return mService.Count(msgId); }

private:
    kivo::testing::ScratchFolder mFolder;
    localserver::LocalDatabase mDatabase;
    CountingService mService{mDatabase};
    localserver::LocalServer mServer;
};

/// The endless pages' fixture: offline unless a test goes online.
class EndlessPagesTest : public RacePagesTest {
protected:
    static constexpr const char* kDevice = "0a1b2c3d4e5f60718293";

    void SetUp() override {
        RacePagesTest::SetUp();
        mOldSettings = NetSettings::instance();
        NetSettings::instance().mReachability = "never";
        KivoUtility::Common::IMEICode = kDevice;
        LogicEndless::instance() = LogicEndless();
        RaceHooks& hooks = RaceHooks::Current();
        hooks.setDoNotEscape = [this](bool on) { doNotEscape = on; };
        hooks.changeGameState = [this](const std::string& state) { calls.push_back("State " + state); };
        hooks.changeGameStateInScene = [this](const std::string& state, const std::string& scene) {
            calls.push_back("State " + state + " " + scene);
        };
        MetaHooks::Current().mUIPMissionInfoSetInfoData = [this](UIPageCore*, const ItemInfoPtr& mission) {
            calls.push_back("MissionInfo " + std::to_string(mission->mItemId));
        };
        Archive().pMap1UnLock(1);
    }
    void TearDown() override {
        UISystem::instance().CloseAllPage();
        LogicEndless::instance() = LogicEndless();
        if (mOnline) NetMgr::instance().DoDestroy();
        server.reset();
        NetSettings::instance() = mOldSettings;
        KivoUtility::Common::IMEICode.clear();
        MetaHooks::Current().mUIPMissionInfoSetInfoData = {};
        RacePagesTest::TearDown();
    }

    /// The local server with the network reachable and the game server's address known.
    void GoOnline() {
        server = std::make_unique<InProcessServer>();
        NetSettings& settings = NetSettings::instance();
        settings.mReachability = "always";
        settings.mDirHost = "127.0.0.1";
        settings.mDirFallback = "127.0.0.1";
        settings.mDirPort = netpeer::FakePeer::UnusedPort();
        NetMgr::instance().DoInit();
        NetCodeMgr::Init();
        NetCodeMgr& codes = *NetCodeMgr::instance();
        codes.m_GSAddr = "127.0.0.1";
        codes.m_GSPort = server->Port();
        codes.m_PlayerId = 4711;
        mOnline = true;
    }

    /// One frame with a network tick.
    void Step(float dt = kDt) {
        Frame(dt);
        if (mOnline) NetMgr::instance().DoUpdate(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    /// Frames until the condition holds or 10 s of wall time pass; whether it held.
    bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Step();
        }
        return true;
    }
    /// Frames until no request waits for its answer.
    bool Settle() {
        return RunUntil([] { return LogicEndless::instance().mBlockPageId == 0; });
    }

    static LogicEndless& Endless() { return LogicEndless::instance(); }

    /// Own gun 30001 with parameter levels that give exactly that power, and race it.
    static void DriveGunOfPower(uint32_t power) {
        PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
        if (!archive.IsOwnItem(30001)) archive.UpdateItem(30001, 1, false);
        std::shared_ptr<ItemArchiveInfo> gun = archive.GetItemArchiveInfo(30001);
        ASSERT_NE(gun, nullptr);
        Archive().pCurGunId(30001);
        gun->mLv_GunParam_1 = gun->mLv_GunParam_2 = gun->mLv_GunParam_3 = gun->mLv_GunParam_4 = 0;
        const uint32_t base = archive.GetGunDps(30001);
        ASSERT_LE(base, power);
        // Each parameter level adds 64, 63, 32 and 51 power.
        for (uint32_t a = 0; a <= 40; ++a)
            for (uint32_t b = 0; b <= 40; ++b)
                for (uint32_t c = 0; c <= 40; ++c) {
                    int64_t rest = int64_t(power) - base - 64 * a - 63 * b - 32 * c;
                    if (rest < 0 || rest % 51 != 0 || rest / 51 > 40) continue;
                    gun->mLv_GunParam_1 = a;
                    gun->mLv_GunParam_2 = b;
                    gun->mLv_GunParam_3 = c;
                    gun->mLv_GunParam_4 = static_cast<uint32_t>(rest / 51);
                    ASSERT_EQ(archive.GetGunDps(30001), power);
                    return;
                }
        FAIL() << "no levels give power " << power;
    }

    /// The choose page as the endless state opens it.
    UIPEndlessChoose* OpenChoose() {
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPEndlessChoose>("QyxUI/Page/");
        EXPECT_NE(page, nullptr);
        if (page) page->AnimationShow();
        return page;
    }
    template <typename T>
    static T* Page() {
        return UISystem::instance().GetUIPage<T>();
    }
    /// The texts of the float tips now up.
    static std::vector<std::string> Tips() {
        std::vector<std::string> out;
        for (const auto& tip : UISystem::pFloatTips().pFloatTipsList())
            if (UIPSysFloatTips* page = tip->pPage())
                if (auto* text = page->GetChildCtrl<engine::Text>("Text")) out.push_back(text->GetText());
        return out;
    }

    std::unique_ptr<InProcessServer> server;
    bool doNotEscape = false;

private:
    NetSettings mOldSettings;
    bool mOnline = false;
};

}  // namespace race_pages_test
