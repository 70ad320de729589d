/*
 * Builds a race on the loaded track, runs it frame by frame and clears it away. DoInit reads the
 * checkpoint ring first, since too short a ring ends the set-up, then makes the player, the pet
 * and the AI racers and starts the wait before the countdown. DoUpdate steps the racers of
 * mPlayersList and then works out ranking, traffic, aim, mode rules and combo from their new
 * state. A racer removed during that step is queued in mRemoved and leaves the list after it.
 * RestartGame runs DoDestroy before it asks for the replay state.
 */
#include "race/LogicGame.h"

#include <algorithm>
#include <array>

#include "data/ItemSystem.h"
#include "data/StaticDef.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/CharacterCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Instantiate.h"
#include "foundation/Singleton.h"
#include "race/CameraMgr.h"
#include "race/LogicEndless.h"
#include "race/LogicGOCache.h"
#include "race/Car.h"
#include "race/IRaceMenu.h"
#include "race/NPC.h"
#include "race/Pet.h"
#include "race/RaceHooks.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

namespace {

constexpr const char* WIND_EFFECT_PATH = "Effect/Craft/Wind/Wind";
constexpr const char* PLAYER_NAME = "PlayerHost";
constexpr float PASS_OTHER_AFTER = 0.5f;
constexpr float FIRST_ELIMINATION_TIP_AT = 5.0f;

// Pairs a scene object's name with the resource path of the physics material its mesh collider
// gets; a name the track does not have is skipped.
struct GroundMaterial {
    const char* object;
    const char* material;
};
constexpr std::array<GroundMaterial, 3> GROUND_MATERIALS = {
    GroundMaterial{"Ground001", "PhyMaterials/Road"}, GroundMaterial{"Ground002", "PhyMaterials/Water"},
    GroundMaterial{"Ground003", "PhyMaterials/Water"}};

void SetMeshColliderMaterial(engine::GameObject* object, const char* material) {
    if (auto* collider = object->GetComponent<engine::MeshCollider>())
        collider->sharedMaterial = engine::PhysicMaterial::Load(material);
}

/// The material of a tagged object's mesh renderer, or none.
std::shared_ptr<engine::Material> MaterialOf(engine::GameObject* object) {
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->GetMaterial() : nullptr;
}

}  // namespace

LogicGame& LogicGame::instance() { return Singleton<LogicGame>::Instance(); }

bool LogicGame::isInstanceExist() { return Singleton<LogicGame>::IsLoadInstance(); }

// The aim check's countdown starts at its full interval rather than at 0; ClearResults sets it
// back to the same value for each race.
LogicGame::LogicGame() : mCheckMiaozhunFreqTi(StaticDef::CheckMiaozhunFreqTi) {}

const MissionCfg* LogicGame::pCurMissionCfg() const {
    return mCurMissionInfo ? mCurMissionInfo->pMissionCfg().get() : nullptr;
}

// The order matters: InitPlayer empties the racer list, so racers added before it would be lost,
// and the pet and the camera are both given mPlayerHost, which InitPlayer has to set first.
void LogicGame::DoInit() {
    InitScenePhysics();
    ReadCheckPointList();
    if (pCurMapCheckPoint < MIN_CHECKPOINTS) {
        // A lap needs a ring of three at least: back to the screen the race came from.
        engine::Log::Error("Checkpoint template " + mCPPrefabPath + " holds " + std::to_string(pCurMapCheckPoint) +
                           " checkpoints, fewer than " + std::to_string(MIN_CHECKPOINTS));
        const MissionCfg* mission = pCurMissionCfg();
        if (auto& hook = RaceHooks::Current().changeGameState)
            hook(mission && mission->mIsEndless ? "GSEndlessChoose" : "GSMissionChoose");
        // Leaving here means that no racer is made, the camera is not set up and the wait before
        // the countdown is not started.
        return;
    }
    InitSections();
    InitOtherSceneObjs();
    ClearResults();
    InitPlayer();
    Pet::Create(mPlayerHost);
    InitAI();

    CameraMgr& camera = CameraMgr::instance();
    camera.SetFollow(mPlayerHost);
    camera.DoInit();
    // A wind effect left from an earlier set-up goes first, otherwise its handle would be
    // overwritten and the old object would stay in the scene.
    if (engine::GameObject* old = mWindEffect.Get()) engine::GameObject::Destroy(old);
    mWindEffect = engine::Instantiate(WIND_EFFECT_PATH);
    camera.SetParamByBeforeRace();

    mStartRace = false;
    mRaceOver = false;
    mTaoTaiSaiFirstShowTip = false;
    mTimeEscape = 0.0f;
    mFinishTime = 0.0f;
    mPingminCheCnt = 0;
    mIsLeafEffectActive = false;

    std::shared_ptr<IRaceMenu> hud = mUIPage.lock();
    if (hud) hud->SetLapTotalCntAndUI(mTotalLap, mRaceMode);
    camera.SwitchStartAnimaCamera();
    UISystem::pUIBlockOP().BeginNoBlock(SHOW_321GO_DELAY,
                                        [](const std::any& data) { LogicGame::instance().OnBlockOPFinishToShow321GO(data); });

    PlayerArchiveInfo* archive = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    const MissionCfg* mission = pCurMissionCfg();
    // The play is counted at set-up, not at the finish, so a race given up halfway counts too.
    // Endless runs and missions have separate counters, and a race without a mission record counts
    // as a mission.
    if (archive) {
        if (mission && mission->mIsEndless) {
            LogicEndless::instance().mCurScore = 0;
            archive->pEndlessPlayAccCnt(archive->pEndlessPlayAccCnt() + 1);
        } else {
            archive->pMissionPlayAccCnt(archive->pMissionPlayAccCnt() + 1);
        }
        if (hud) hud->ChangeCtrMode(archive->mCtrlModeVal);
    }
}

void LogicGame::InitScenePhysics() {
    for (const GroundMaterial& ground : GROUND_MATERIALS) {
        engine::GameObject* object = engine::GameObject::Find(ground.object);
        if (!object) continue;
        SetMeshColliderMaterial(object, ground.material);
        object->SetLayer(GROUND_LAYER);
    }
    if (engine::GameObject* rails = engine::GameObject::Find("Hulan")) SetMeshColliderMaterial(rails, "PhyMaterials/Hulan");
    // The ground and the ramps are only ever asked by rays; their contacts with the cars, the costliest in
    // the frame, would go unread.
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(GROUND_LAYER, layer);
}

void LogicGame::ClearResults() {
    mStarCnt = 0;
    mGet3StarCnt = 0;
    mScore = 0;
    mCoin = mCrystal = mFragment = mChest = 0;
    mBaseCoinCnt = mBaseCrystalCnt = mBaseFragmentCnt = 0;
    // RestartGame reads this request before the next set-up clears it here; the trial itself is
    // carried on by mIfProbationGun, which is not touched.
    mIfRequestGunProbation = false;
    mIfRequestInvincible = false;
    mIfShowGunProbation = false;
    mIfShowRandomCard = false;
    mCheckMiaozhunFreqTi = StaticDef::CheckMiaozhunFreqTi;
    mFinishGameTips.clear();
    m_ReLiveCnt = 0;
}

void LogicGame::InitPlayer() {
    std::shared_ptr<Car> car = NPC::Create<Car>();
    mPlayerHost = car;
    // Back to the neutral factor first, so that a former driver's bonus does not last into a race
    // with a driver who lacks the coin skill.
    mCharacterCoinMul = 1.0f;
    car->SetRenderer();

    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    ItemInfoPtr driver = info ? ItemSystem::instance().GetItemInfo(info->mCurCharacterId) : nullptr;
    if (driver && driver->pCharacterCfg()) {
        const CharacterCfg& cfg = *driver->pCharacterCfg();
        std::shared_ptr<ItemArchiveInfo> record = archive.GetItemArchiveInfo(info->mCurCharacterId);
        if (record) {
            const CharacterLevelInfo& level = cfg.GetLevelInfo(record->mCharacterLevel);
            // HP comes from the first skill's value at the driver's level, with the fraction
            // dropped: 120.9 gives 120.
            car->mMaxHp = car->mHp = static_cast<int32_t>(level.mSkillOneValue);
            if (cfg.mSkillThreeName == CharacterCfg::SKILL_COIN_ADD) mCharacterCoinMul = level.mSkillThreeValue;
        } else {
            // A driver that is configured but has no archive record gets 0 HP, whereas without any
            // driver the car keeps the HP it was created with.
            car->mMaxHp = car->mHp = 0;
        }
    }

    if (engine::GameObject* root = car->mMainGO.Get()) root->SetName(PLAYER_NAME);
    car->InitCapability();
    car->UpdateCurCheckPointId();
    // A car without a body, or a body without an "effect" child, gives null here and the lights
    // are left alone.
    if (engine::Transform* effect = car->mBodyTransform ? car->mBodyTransform->Find("effect") : nullptr) {
        for (const char* light : {"LFront_SheXian", "RFront_SheXian"})
            if (engine::Transform* child = effect->Find(light)) child->gameObject()->SetActive(false);
    }
    // The list starts afresh with the player at index 0; the AI racers and traffic are added
    // behind.
    mPlayersList.clear();
    mPlayersList.push_back(car);
}

void LogicGame::ReadCheckPointList() {
    CheckPoint::mDistanceOneLap = 0.0f;
    mCheckPointList.clear();
    pCurMapCheckPoint = 0;
    engine::GameObject* root = engine::Instantiate(mCPPrefabPath);
    // The count is already 0 at this point, so a template that fails to load is turned away by
    // DoInit's minimum check.
    if (!root) return;
    // With the root at the origin and unrotated, the children's world positions and rotations are
    // free of any offset the template's root had.
    root->transform()->SetPosition(engine::Vector3::Zero());
    root->transform()->SetRotation(engine::Quaternion::Identity());
    int32_t count = static_cast<int32_t>(root->ChildCount());
    pCurMapCheckPoint = count;
    const MissionCfg* mission = pCurMissionCfg();
    bool backward = mission && mission->mIsBackwardScene;
    const engine::Quaternion turnRound = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    for (int32_t i = 0; i < count; ++i) {
        // Backward: 0, n - 1, n - 2, ..., 1, each turned round to face the other way.
        int32_t childIndex = !backward || i == 0 ? i : count - i;
        // With 5 children on a backward track, i = 0, 1, 2, 3, 4 reads children 0, 4, 3, 2, 1.
        // Child 0 stays first, so the start is the same in both directions.
        engine::Transform* child = root->Child(static_cast<size_t>(childIndex))->transform();
        auto cp = std::make_shared<CheckPoint>();
        cp->mId = i;
        cp->mPoint = child->Position();
        cp->mRotation = backward ? child->Rotation() * turnRound : child->Rotation();
        if (i > 0) {
            const CheckPoint& prev = *mCheckPointList.back();
            cp->mDistanceToZero = prev.mDistanceToZero + engine::Vector3::Distance(prev.mPoint, cp->mPoint);
        }
        // The checkpoint has its id, place, rotation and distance by now but is not in
        // mCheckPointList yet, so the placing has to work from the reference it is given.
        PlacePickUps(i, count, *cp);
        mCheckPointList.push_back(std::move(cp));
    }
    if (!mCheckPointList.empty()) {
        const CheckPoint& last = *mCheckPointList.back();
        // The closing leg from the last checkpoint to the first is added here. Four checkpoints at
        // the corners of a square with sides of 10 have distances 0, 10, 20 and 30, and the lap is
        // 40.
        CheckPoint::mDistanceOneLap =
            last.mDistanceToZero + engine::Vector3::Distance(last.mPoint, mCheckPointList.front()->mPoint);
    }
    // The checkpoints hold copies of the positions and rotations, so nothing in the ring refers to
    // the template any more.
    engine::GameObject::DestroyImmediate(root);
}

void LogicGame::InitOtherSceneObjs() {
    const MissionCfg* mission = pCurMissionCfg();
    bool backward = mission && mission->mIsBackwardScene;
    for (engine::GameObject* ramp : engine::GameObject::FindGameObjectsWithTag("TiaotaiZhengFlag")) ramp->SetActive(!backward);
    for (engine::GameObject* ramp : engine::GameObject::FindGameObjectsWithTag("TiaotaiFanFlag")) ramp->SetActive(backward);
    // The strips come with the track scene: found once here rather than by a scene walk every frame.
    mArrowStripMaterials.clear();
    for (engine::GameObject* strip : engine::GameObject::FindGameObjectsWithTag("ZhiShiUVx"))
        if (std::shared_ptr<engine::Material> material = MaterialOf(strip)) mArrowStripMaterials.push_back(material);
    // What follows turns the track's signs round, so a forward track is finished here.
    if (!backward) return;
    matZhiShiUVx.reset();
    mAnimOffset = engine::Vector2();
    for (engine::GameObject* strip : engine::GameObject::FindGameObjectsWithTag("ZhiShiUVx")) {
        std::shared_ptr<engine::Material> material = MaterialOf(strip);
        if (!material) continue;
        material->mainTextureOffset = mAnimOffset;
        // A negative scale mirrors the texture, which makes the arrows point the other way while
        // the strip itself stays in place.
        material->mainTextureScale.x = -material->mainTextureScale.x;
        matZhiShiUVx = material;
    }
    // These strips are mirrored along y and are not in mArrowStripMaterials, so UpdateArrowStrips
    // does not move them.
    for (engine::GameObject* strip : engine::GameObject::FindGameObjectsWithTag("ZhiShiUVy"))
        if (std::shared_ptr<engine::Material> material = MaterialOf(strip))
            material->mainTextureScale.y = -material->mainTextureScale.y;
    for (engine::GameObject* sign : engine::GameObject::FindGameObjectsWithTag("ZhiShiZhuan"))
        sign->transform()->Rotate(engine::Vector3(0.0f, 180.0f, 0.0f), true);
}

void LogicGame::DoUpdate(float deltaTime) {
    if (mStartRace) mTimeEscape += deltaTime;
    // Racers move first, so that the ranking, traffic and mode rules below see this frame's
    // positions and not the last frame's.
    UpdateRacers(deltaTime);
    if (mPlayerHost && mPlayerHost->mPet) mPlayerHost->mPet->DoUpdate(deltaTime);
    LogicGOCache::instance().DoUpdate(deltaTime);

    std::shared_ptr<IRaceMenu> hud = mUIPage.lock();
    if (hud && !mRaceOver) {
        // The clock text is refreshed on one frame in three, while the ranking is worked out on
        // each frame until the race is over.
        if (engine::Time::FrameCount() % 3 == 0) hud->RefreshTimeUI(mTimeEscape);
        UpdateRanking(hud);
    }
    CreatePingminChe(deltaTime);
    CheckAimHost(deltaTime);
    TickAimHits(deltaTime);
    UpdateRaceModeCal(deltaTime);
    UpdateWeatherEffects();
    TickCombo(deltaTime);
    if (mRaceMode == ERaceMode::TaoTaiSaiMode && mTaoTaiSaiFirstShowTip && mTimeEscape >= FIRST_ELIMINATION_TIP_AT) {
        if (hud) hud->ShowNextTaoTai(1, 0, 0);
        // Cleared even when no HUD was there to show the announcement, so it is not made up for
        // later.
        mTaoTaiSaiFirstShowTip = false;
    }
    if (hud) hud->UpdateHpTipsPos(deltaTime);
    UpdateArrowStrips(deltaTime);
}

void LogicGame::UpdateRacers(float deltaTime) {
    std::shared_ptr<IRaceMenu> hud = mUIPage.lock();
    // A copy: a racer removed during its own step stays alive until the step returns. Kept between frames
    // for its storage.
    std::vector<std::shared_ptr<NPC>>& racers = mTickedRacers;
    racers = mPlayersList;
    mTicking = true;
    for (const std::shared_ptr<NPC>& racer : racers) {
        // A racer removed by another racer's step earlier in this loop is already destroyed,
        // though the copy still holds it, and must not be stepped.
        if (std::find(mRemoved.begin(), mRemoved.end(), racer) != mRemoved.end()) continue;
        if (racer->pIsAi() && racer->mAI_id != 0) {
            if (hud) hud->UpdateEnemyHpTipsPos(racer->mAI_id, racer.get(), deltaTime);
            // A revive time of exactly 0 means that no revive is pending. Setting it to 5 below
            // keeps this branch from running again on the next frames while HP is still 0.
            if (racer->mHp <= 0 && racer->mAI_ReLiveTi == 0.0f) {
                racer->mHp = 0;
                racer->StopEngineNow();
                racer->mAI_ReLiveTi = 5.0f;
            }
        }
        racer->DoUpdate(deltaTime);
    }
    mTicking = false;
    // Lets go of the copies before the flush, so that a removed racer is not kept alive until the
    // next frame; clear keeps the vector's storage.
    racers.clear();
    FlushRemovedRacers();
}

void LogicGame::UpdateRanking(const std::shared_ptr<IRaceMenu>& hud) {
    int32_t before = mCurRank;
    int32_t count = 0;
    // The null racer asks for the player's own rank, and mCurRank is overwritten, which is why the
    // old value is saved above.
    CalculateRanking(mCurRank, count, nullptr);
    hud->RefreshRankingUI(mCurRank, count);
    // Changes in the first half second are taken over silently while the field sorts itself out.
    // Later, going from 3 to 2 reports a pass to the combo and shows the tip, while going from 2
    // to 3 shows the tip alone.
    if (mTimeEscape <= PASS_OTHER_AFTER || mCurRank == before) return;
    if (mCurRank < before) RunComboAction(EComboAction::PassOther);
    hud->ShowRankTip(mCurRank);
}

void LogicGame::UpdateArrowStrips(float deltaTime) {
    for (const std::shared_ptr<engine::Material>& material : mArrowStripMaterials) {
        float& x = material->mainTextureOffset.x;
        // The offset grows by 2 a second and drops by 1 on the frame after it passes 1. With
        // frames of 0.1 s, 0.9 becomes 1.1 and then 0.1, so it stays bounded however long the race
        // lasts.
        x = x > 1.0f ? x - 1.0f : x + 2.0f * deltaTime;
        matZhiShiUVx = material;
    }
}

void LogicGame::RemoveRacer(NPC& racer) {
    racer.StopEngineNow();
    racer.StopDriftNow();
    racer.StopSpeedUpNow();
    racer.DoDestroy();
    auto it = std::find_if(mPlayersList.begin(), mPlayersList.end(),
                           [&racer](const std::shared_ptr<NPC>& r) { return r.get() == &racer; });
    // A racer that is not in the list has still been stopped and destroyed above; there is just no
    // entry to drop.
    if (it == mPlayersList.end()) return;
    if (mTicking) {
        // The entry stays until FlushRemovedRacers, and the queue is what tells UpdateRacers to
        // skip the racer for the rest of the tick.
        mRemoved.push_back(*it);
        return;
    }
    // This may release the last share of the racer, so the caller must not use its reference
    // afterwards unless it holds a share itself.
    mPlayersList.erase(it);
}

void LogicGame::FlushRemovedRacers() {
    // A racer queued twice does no harm, as the second pass finds nothing left to erase.
    for (const std::shared_ptr<NPC>& racer : mRemoved)
        mPlayersList.erase(std::remove(mPlayersList.begin(), mPlayersList.end(), racer), mPlayersList.end());
    mRemoved.clear();
}

void LogicGame::DoFixedUpdate(float deltaTime) {
    // Outside UpdateRacers a removal erases from mPlayersList at once, which would upset a loop
    // over the list itself; the copy also keeps the racer alive through its step.
    std::vector<std::shared_ptr<NPC>> racers = mPlayersList;
    for (const std::shared_ptr<NPC>& racer : racers) racer->DoFixedUpdate(deltaTime);
}

void LogicGame::PauseGame(bool pause) {
    mPause = pause;
    engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
    CameraMgr::instance().SetStopShake(pause);
}

void LogicGame::StartEngineNow() {
    for (const std::shared_ptr<NPC>& racer : mPlayersList) racer->StartEngineNow();
}

void LogicGame::StopEngineNow() {
    for (const std::shared_ptr<NPC>& racer : mPlayersList) racer->StopEngineNow();
}

void LogicGame::StartGame(EBattleMode) {}

void LogicGame::DoDestroy() {
    // Combo actions are ignored unless the race runs, so clearing this first keeps the tear-down
    // from starting a new chain after StopComboNow.
    mStartRace = false;
    mTimeEscape = 0.0f;
    StopComboNow();
    // Moved out first, so a racer's DoDestroy that looks through mPlayersList finds it empty,
    // while the local vector keeps the racers alive until the end of this method.
    std::vector<std::shared_ptr<NPC>> racers = std::move(mPlayersList);
    mPlayersList.clear();
    mRemoved.clear();
    for (const std::shared_ptr<NPC>& racer : racers) racer->DoDestroy();
    if (engine::GameObject* wind = mWindEffect.Get()) engine::GameObject::Destroy(wind);
    mWindEffect.Reset();
    if (engine::Transform* leaf = mLeafEffectTrans.Get()) engine::GameObject::Destroy(leaf->gameObject());
    mLeafEffectTrans.Reset();
    mPlayerHost.reset();
    mPingminCheCnt = 0;
    mArrowStripMaterials.clear();
    // False means no replay, so the pools destroy their copies even when RestartGame is the
    // caller.
    LogicGOCache::instance().DoDestroy(false);
    CameraMgr::instance().DoDestroyRace();
}

void LogicGame::RestartGame() {
    if (mIfRequestGunProbation) {
        mIfProbationGun = true;
        if (PlayerArchiveInfo* archive = PlayerArchiveMgr::instance().pPlayerArchiveInfo()) {
            // The player's own vehicle id has to be saved before the next line puts the trial
            // vehicle in its place in the archive.
            mTrueGunId = archive->mCurGunId;
            archive->mCurGunId = mProbationGunId;
        }
    }
    if (std::shared_ptr<IRaceMenu> hud = mUIPage.lock()) hud->HideRaceMenu();
    DoDestroy();
    // Asked for last, when the old race is gone, because the new set-up fills the same fields that
    // DoDestroy clears.
    if (auto& hook = RaceHooks::Current().changeGameState) hook("GSReRaceMid");
}

void LogicGame::pAxisH(float value) {
    // Kept even when there is no player's racer to take it, so pAxisH() still returns the latest
    // input.
    mAxisH = value;
    for (const std::shared_ptr<NPC>& racer : mPlayersList)
        if (racer->pIsHost()) {
            racer->mAxisH = value;
            return;
        }
}

int32_t LogicGame::GetCurCPId() const {
    for (const std::shared_ptr<NPC>& racer : mPlayersList)
        if (racer->pIsHost()) return racer->mCurCPId;
    return 0;
}

std::shared_ptr<CheckPoint> LogicGame::GetFinalCheckPoint(int32_t idxBack) const {
    if (mCheckPointList.empty()) return nullptr;
    int32_t last = static_cast<int32_t>(mCheckPointList.size()) - 1;
    int32_t index = last;
    // Steps back one at a time and goes from 0 to the last. In a ring of 5, idxBack 1 gives index
    // 3, 5 gives 4 again and 6 gives 3; zero or a negative number gives the last checkpoint.
    for (int32_t i = 0; i < idxBack; ++i) index = index == 0 ? last : index - 1;
    return mCheckPointList[static_cast<size_t>(index)];
}

void LogicGame::GetCarBaseParam(const std::shared_ptr<ItemArchiveInfo>& cracftData, const ItemInfoPtr& cracftInfo) {
    // Reset first, so that without a vehicle the values are the defaults and not those of the
    // vehicle before.
    mCarBaseParam = CarBaseParam();
    const GunCfg* gun = cracftInfo ? cracftInfo->pGunCfg().get() : nullptr;
    if (!gun) return;
    // The levels stay 0 without a record; the two flags passed below tell the trial case from the
    // owned one, and both are false when neither applies.
    std::array<uint32_t, 4> levels{};
    if (cracftData)
        levels = {cracftData->mLv_GunParam_1, cracftData->mLv_GunParam_2, cracftData->mLv_GunParam_3,
                  cracftData->mLv_GunParam_4};
    // The owned levels win over the trial's level 10.
    mCarBaseParam = gun->GetCarBaseParam(mIfProbationGun && !cracftData, cracftData != nullptr, levels);
}

void LogicGame::BeginStartAnimation() {
    // Moves on from state 0 alone, so a repeated call cannot send a later state back to 1.
    if (mUpdateState == 0) mUpdateState = 1;
}

void LogicGame::UpdateBaseDamage(const std::shared_ptr<ItemArchiveInfo>&, const ItemInfoPtr&) {}

void LogicGame::Test_TotalDamage() {}

