// The race logic's cost: one frame with the full field (the player, five AI racers and traffic at its
// cap) on map 1, and a whole headless speed race as a multiple of real time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

#include "data/ItemSystem.h"
#include "data/StaticDef.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "foundation/TextSystem.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/RaceHooks.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

/// The save archive in memory.
class MemoryStore : public ArchiveStore {
public:
    uint32_t GetUInt(std::string_view key, uint32_t d) override { return static_cast<uint32_t>(Int(key, d)); }
    void SetUInt(std::string_view key, uint32_t v) override { mInts[std::string(key)] = v; }
    int32_t GetInt(std::string_view key, int32_t d) override { return static_cast<int32_t>(Int(key, d)); }
    void SetInt(std::string_view key, int32_t v) override { mInts[std::string(key)] = v; }
    bool GetBoolean(std::string_view key, bool d) override { return Int(key, d ? 1 : 0) == 1; }
    void SetBoolean(std::string_view key, bool v) override { mInts[std::string(key)] = v ? 1 : 0; }
    std::string GetString(std::string_view key) override {
        auto it = mTexts.find(std::string(key));
        return it == mTexts.end() ? std::string() : it->second;
    }
    void SetString(std::string_view key, std::string_view v) override { mTexts[std::string(key)] = v; }
    void Save() override {}

private:
    int64_t Int(std::string_view key, int64_t d) const {
        auto it = mInts.find(std::string(key));
        return it == mInts.end() ? d : it->second;
    }
    std::map<std::string, int64_t> mInts;
    std::map<std::string, std::string> mTexts;
};

/// The race world of map 1 with a player who owns the first gun and has seen every mode tip.
class RaceWorld {
public:
    RaceWorld() {
        ArchiveStore::Install(&mStore);
        engine::RenderLoaders::Register();
        UISystem::instance().DoInit();
        UISystem::InstallServiceTickSteps();
        TextSystem::instance().LoadGameTextFromConfig("ENG");
        ItemSystem::instance().DoInitialize();
        PlayerArchiveMgr::instance().DoInitialize();
        PlayerArchiveInfo& archive = *PlayerArchiveMgr::instance().pPlayerArchiveInfo();
        auto gun = std::make_shared<ItemArchiveInfo>();
        gun->mItemId = 30001;
        gun->mItemType = EItemType::Gun;
        gun->mCount = 1;
        gun->mLv_GunParam_1 = gun->mLv_GunParam_2 = gun->mLv_GunParam_3 = gun->mLv_GunParam_4 = 10;
        PlayerArchiveMgr::instance().AddItemDataInList(gun);
        archive.mCurGunId = 30001;
        archive.m_IsFirstInGame = false;
        archive.mRaceModeTips.Set(ERaceMode::JingSuSaiMode, 1);
        engine::Resources::Load<engine::Template>("Scenes/shouji01")->InstantiateRoots();
        engine::Physics::SyncTransforms();
        LogicGame& game = LogicGame::instance();
        game.mCurMissionInfo = ItemSystem::instance().GetItemInfo(1);
        game.mRaceMode = game.mCurMissionInfo->pMissionCfg()->pRealRaceMode();
        game.mTotalLap = game.mCurMissionInfo->pMissionCfg()->mTotalLap;
        game.mCPPrefabPath = "CheckPoints/Map01_CheckPoint";
        game.mMapId = 1;
        LogicGame::mCtrMode = 1;
    }
    ~RaceWorld() {
        RaceHooks::Current().showReLive = nullptr;
        LogicGame::instance().DoDestroy();
        UISystem::pUIBlockOP().DoDestroy();
        ArchiveStore::Install(nullptr);
    }

    /// Set the race up and run it to its start; the frames it took.
    int Start() {
        LogicGame& game = LogicGame::instance();
        game.DoInit();
        // An upgraded car that holds the road on the autopilot and lasts the traffic, so the race runs to
        // its end; should it still run out of HP, the revive offer is declined rather than left open with
        // the game paused.
        NPC& player = *game.mPlayerHost;
        player.mMaxHp = player.mHp = 100000;
        player.mSteerMaxRotaSpeed = 90.0f;
        player.mSteerRotaAcc = 120.0f;
        RaceHooks::Current().showReLive = [&game] {
            game.PauseGame(false);
            game.FinishGame(false);
        };
        int frames = 0;
        for (; !game.mStartRace; ++frames) Frame();
        return frames;
    }

    /// One frame: the engine, the UI on unscaled time, the autopilot on the touch axis, the race logic.
    void Frame() {
        mRuntime.Step(kDt);
        UISystem::Update(engine::Time::UnscaledDeltaTime());
        LogicGame& game = LogicGame::instance();
        game.pAxisH(Autopilot());
        game.DoUpdate(engine::Time::DeltaTime());
    }

    static float Autopilot() {
        const std::shared_ptr<NPC>& player = LogicGame::instance().mPlayerHost;
        std::shared_ptr<CheckPoint> aim = player ? player->GetNextCP(1) : nullptr;
        if (!aim) return 0.0f;
        engine::Transform* body = player->mRigidbodyTransform.Get();
        float degrees =
            engine::Vector3::SignedAngle(body->Forward(), aim->GetPoint() - body->Position(), body->Up());
        return engine::Mathf::Clamp(degrees / 10.0f, -1.0f, 1.0f);
    }

    /// Traffic up to its cap at once (it comes one car every 4 s and goes when it falls behind).
    static void FillTraffic() {
        LogicGame& game = LogicGame::instance();
        while (Traffic() < static_cast<size_t>(StaticDef::PingminCheMaxCnt)) {
            game.mTimeToCreatePingminChe = -1.0f;
            game.CreatePingminChe(0.0f);
        }
    }

    static size_t Traffic() {
        size_t n = 0;
        for (const auto& racer : LogicGame::instance().mPlayersList) n += racer->pIsPingminChe() ? 1 : 0;
        return n;
    }

    engine::Runtime mRuntime;
    MemoryStore mStore;
};

/// The race logic's step alone (LogicGame::DoUpdate) in the middle of a race with the full field.
void BM_RaceLogicFrameFullField(benchmark::State& state) {
    RaceWorld world;
    world.Start();
    LogicGame& game = LogicGame::instance();
    for (int i = 0; i < 300; ++i) world.Frame();
    for (auto _ : state) {
        RaceWorld::FillTraffic();
        world.mRuntime.Step(kDt);
        UISystem::Update(engine::Time::UnscaledDeltaTime());
        game.pAxisH(RaceWorld::Autopilot());
        auto begin = std::chrono::steady_clock::now();
        game.DoUpdate(engine::Time::DeltaTime());
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (game.mRaceOver) state.SkipWithError("the race ended during the measurement");
    }
    state.counters["racers"] = static_cast<double>(game.mPlayersList.size());
    state.counters["traffic"] = static_cast<double>(RaceWorld::Traffic());
}
BENCHMARK(BM_RaceLogicFrameFullField)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3000);

/// A whole two-lap speed race on map 1, set-up and start sequence included, every frame of the game.
void BM_HeadlessRace(benchmark::State& state) {
    double raceSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        RaceWorld world;
        auto begin = std::chrono::steady_clock::now();
        LogicGame& game = LogicGame::instance();
        int frames = world.Start();
        while (!game.mRaceOver && frames < static_cast<int>(600.0f / kDt)) {
            world.Frame();
            ++frames;
        }
        auto end = std::chrono::steady_clock::now();
        wallSeconds += std::chrono::duration<double>(end - begin).count();
        raceSeconds += frames * static_cast<double>(kDt);
    }
    state.counters["realtime_multiple"] = raceSeconds / wallSeconds;
    state.counters["race_s"] = raceSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessRace)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
