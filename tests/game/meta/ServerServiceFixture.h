#pragma once

// The game-server services' tests: the wallet's world with the connection manager started, a start-up
// exchange that knows a fake game server on loopback (and nothing else runs), stand-ins for the pages the
// services open or close, and the reward popup, the wallet refresh and the do-not-escape flag recorded.
// Frames move the game's real time by their length; pumping the network alone takes none of it.

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "WalletFixture.h"
#include "engine/core/GameObject.h"
#include "meta/LogicCDKeyExchange.h"
#include "meta/LogicCustomService.h"
#include "meta/LogicGatherUserData.h"
#include "meta/LogicNetNotice.h"
#include "meta/LogicOnlineAward.h"
#include "meta/LogicSwitch.h"
#include "net/NetCodeMgr.h"
#include "net/NetMgr.h"
#include "net/NetSettings.h"
#include "netpeer/FakePeer.h"
#include "netpeer/WireWriter.h"
#include "ui/UIBlockOP.h"

class ServerServiceTest : public WalletTest {
private:
    // Before the server, whose threads read them until it is gone.
    std::mutex mMutex;
    std::map<uint32_t, std::vector<netpeer::Frame>> mAnswers;
    std::map<uint32_t, bool> mCloseOn;

protected:
    /// A reward popup as it was opened.
    struct Popup {
        std::string title;
        std::string contain;
        std::vector<Reward00::Item> items;
    };

    void SetUp() override {
        WalletTest::SetUp();
        NetSettings::instance().mReachability = "always";
        NetMgr::instance().DoInit();
        mCodesObject = engine::GameObject::Create(NetCodeMgr::OBJECT_NAME);
        NetCodeMgr* codes = mCodesObject->AddComponent<NetCodeMgr>();
        // No start-up exchange: the directory has named the game server already.
        codes->StopAllRoutines();
        codes->m_GSAddr = "127.0.0.1";
        codes->m_GSPort = server.Port();
        codes->m_PlayerId = PLAYER_ID;
        server.SetHandler([this](netpeer::FakePeer::Connection& connection, const netpeer::Frame& frame) {
            Serve(connection, frame);
        });
        UseStandInPages({LogicCDKeyExchange::PAGE_NAME, LogicCustomService::PAGE_NAME, LogicNetNotice::PAGE_NAME,
                         Reward00::PAGE_NAME});
        MetaHooks& hooks = MetaHooks::Current();
        hooks.mUIPGetRewardShowWithData = [this](UIPageCore*, const std::string& title, const std::string& contain,
                                                 const std::vector<Reward00::Item>& items, Reward00::Callback_Update,
                                                 bool, Reward00::EShowTime) { popups.push_back({title, contain, items}); };
        hooks.mMainObjSetDoNotEscape = [this](bool value) { doNotEscape.push_back(value); };
        LogicCDKeyExchange::instance() = LogicCDKeyExchange();
        LogicCustomService::instance() = LogicCustomService();
        LogicNetNotice::instance() = LogicNetNotice();
        LogicOnlineAward::instance() = LogicOnlineAward();
        LogicGatherUserData::instance() = LogicGatherUserData();
        // The connection manager forgot its listeners when it started.
        for (INotifyNetEvent* listener : std::initializer_list<INotifyNetEvent*>{
                 &LogicCDKeyExchange::instance(), &LogicCustomService::instance(), &LogicNetNotice::instance(),
                 &LogicOnlineAward::instance(), &LogicGatherUserData::instance(), &LogicSwitch::instance()})
            NetMgr::instance().RegINotifyNetEvent(listener);
    }
    void TearDown() override {
        NetMgr::instance().DoDestroy();
        engine::GameObject::DestroyImmediate(mCodesObject);
        NetSettings::instance().mReachability = "system";
        WalletTest::TearDown();
    }

    static constexpr uint32_t PLAYER_ID = 4242;

    /// The game server answers a request id with these frames (none: silence), or closes the connection.
    void Answer(uint32_t requestId, std::vector<netpeer::Frame> frames) {
        std::lock_guard lock(mMutex);
        mAnswers[requestId] = std::move(frames);
    }
    /// The game server closes the connection on a request id, or no longer does.
    void CloseOn(uint32_t requestId, bool close = true) {
        std::lock_guard lock(mMutex);
        if (close) mCloseOn[requestId] = true;
        else mCloseOn.erase(requestId);
    }
    /// A frame of the game server with that id, result code and record.
    static netpeer::Frame Reply(uint32_t msgId, int32_t result = 0, std::vector<uint8_t> payload = {}) {
        return netpeer::Frame{msgId, PLAYER_ID, result, std::move(payload)};
    }

    /// The network ticks until the condition holds (the game's clock stands still); whether it held.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            NetMgr::instance().DoUpdate(NetMgr::NORMAL_CHECK_INTERVAL + 0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// The network ticks for a while, to show that nothing more comes.
    void PumpFor(std::chrono::milliseconds span) { Pump([] { return false; }, span); }
    /// Frames for that many seconds of the game's time, the network ticking in each.
    void Advance(float seconds, float dt = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) {
            runtime.Step(dt);
            NetMgr::instance().DoUpdate(dt);
            UISystem::Update(engine::Time::UnscaledDeltaTime());
        }
    }
    /// The requests with that id the game server received, in order.
    std::vector<netpeer::Frame> Received(uint32_t msgId) const {
        std::vector<netpeer::Frame> out;
        for (const auto& r : server.Frames())
            if (r.frame.msgId == msgId) out.push_back(r.frame);
        return out;
    }
    /// Ticks until the game server holds count requests with that id.
    bool PumpUntilReceived(uint32_t msgId, size_t count = 1) {
        return Pump([&] { return Received(msgId).size() >= count; });
    }
    static bool Blocking() { return UISystem::pUIBlockOP().pCount() != 0; }
    static bool PageVisible(const std::string& className) {
        UIPageCore* page = UISystem::instance().GetUIPage(className);
        return page && page->pVisible();
    }

    netpeer::FakePeer server;
    std::vector<Popup> popups;
    std::vector<bool> doNotEscape;

private:
    void Serve(netpeer::FakePeer::Connection& connection, const netpeer::Frame& frame) {
        std::vector<netpeer::Frame> frames;
        bool close = false;
        {
            std::lock_guard lock(mMutex);
            if (auto it = mAnswers.find(frame.msgId); it != mAnswers.end()) frames = it->second;
            close = mCloseOn.count(frame.msgId) != 0;
        }
        for (const netpeer::Frame& reply : frames) connection.Send(reply);
        if (close) connection.Close();
    }

    engine::GameObject* mCodesObject = nullptr;
};
