/*
 * Sets up a headless race on map 1 and drives it frame by frame for the benchmarks. The
 * constructor loads the services, a player archive and the scene; Start then initialises the race
 * and runs it through the start sequence, after which the caller repeats Frame. The race itself
 * lives in singletons, so the destructor has to tear them down before another world is built.
 */
#include "bench/game/race/RaceWorld.h"

#include "data/ItemSystem.h"
#include "data/StaticDef.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "foundation/TextSystem.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/RaceHooks.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

namespace race_bench {

RaceWorld::RaceWorld() {
    // As the headless game: nothing to draw to.
    mRenderer.SetDrawing(false);
    mRenderHook = mRenderer.Attach(mRuntime);
    // A fixed seed gives each world the same random sequence, which keeps runs comparable.
    engine::Random::InitState(1);
    // The loaders are registered before the scene template is loaded further down.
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
    // The scene's objects were only just placed, so their poses are handed to physics before
    // anything queries it.
    engine::Physics::SyncTransforms();
    LogicGame& game = LogicGame::instance();
    game.mCurMissionInfo = ItemSystem::instance().GetItemInfo(1);
    game.mRaceMode = game.mCurMissionInfo->pMissionCfg()->pRealRaceMode();
    game.mTotalLap = game.mCurMissionInfo->pMissionCfg()->mTotalLap;
    game.mCPPrefabPath = "CheckPoints/Map01_CheckPoint";
    game.mMapId = 1;
    LogicGame::mCtrMode = 1;
}

// The revive callback is cleared before the game is destroyed. The render hook is removed in the
// body, while the runtime and the renderer, both members, still exist.
RaceWorld::~RaceWorld() {
    RaceHooks::Current().showReLive = nullptr;
    LogicGame::instance().DoDestroy();
    UISystem::pUIBlockOP().DoDestroy();
    mRuntime.RemoveHook(mRenderHook);
}

int RaceWorld::Start() {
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
    // Runs whole frames until the game reports the start, with no upper limit. The count is
    // returned so that a caller can include the start sequence in the race's length.
    for (; !game.mStartRace; ++frames) Frame();
    return frames;
}

// The order matters: the engine step comes first so that the UI and the race read this frame's
// delta times, and the steering is set before the race update that uses it. The UI takes unscaled
// time, so it does not follow the game's time scale.
void RaceWorld::Frame() {
    mRuntime.Step(kDt);
    UISystem::Update(engine::Time::UnscaledDeltaTime());
    LogicGame& game = LogicGame::instance();
    game.pAxisH(Autopilot());
    game.DoUpdate(engine::Time::DeltaTime());
}

// Steers towards the next checkpoint by the signed angle between the car's heading and the line to
// it, about the car's own up axis. The result is proportional up to 10 degrees and full lock
// beyond: 4 degrees give 0.4, 25 give 1. Without a player or a next checkpoint it steers straight.
float RaceWorld::Autopilot() {
    const std::shared_ptr<NPC>& player = LogicGame::instance().mPlayerHost;
    std::shared_ptr<CheckPoint> aim = player ? player->GetNextCP(1) : nullptr;
    if (!aim) return 0.0f;
    engine::Transform* body = player->mRigidbodyTransform.Get();
    float degrees = engine::Vector3::SignedAngle(body->Forward(), aim->GetPoint() - body->Position(), body->Up());
    return engine::Mathf::Clamp(degrees / 10.0f, -1.0f, 1.0f);
}

// Tops traffic up to the cap at once instead of waiting for the spawn timer, which is set below
// zero before each call. The loop ends only when the count reaches the cap, so it relies on the
// calls adding cars; a cap of zero skips it.
void RaceWorld::FillTraffic() {
    LogicGame& game = LogicGame::instance();
    while (Traffic() < static_cast<size_t>(StaticDef::PingminCheMaxCnt)) {
        game.mTimeToCreatePingminChe = -1.0f;
        game.CreatePingminChe(0.0f);
    }
}

// Traffic shares the list with the racers, so it is counted by asking each entry.
size_t RaceWorld::Traffic() {
    size_t n = 0;
    for (const auto& racer : LogicGame::instance().mPlayersList) n += racer->pIsPingminChe() ? 1 : 0;
    return n;
}

}  // namespace race_bench
