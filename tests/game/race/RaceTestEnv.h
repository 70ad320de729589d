#pragma once

// The race tests' world: a runtime with the UI services, the real texts, a small item table, vehicle
// templates of their own, fakes of the save archive and the HUD, a recorder of the race logic's later
// calls and a ring track of ground and rails.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemSystem.h"
#include "game/data/archive/MemoryArchiveStore.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "foundation/ConvertHelper.h"
#include "foundation/TextSystem.h"
#include "game/race/ShippedTrack.h"
#include "race/CheckPoint.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/RaceAudio.h"
#include "race/RaceHooks.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

namespace race_test {

using engine::Quaternion;
using engine::Vector3;

constexpr float kDt = 0.016f;
constexpr int kGroundLayer = 10;
constexpr int kRailLayer = 11;

inline std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

using MemoryStore = MemoryArchiveStore;

/// The HUD as a list of what it was told.
class FakeHud : public IRaceMenu {
public:
    void RefreshLapTimeUI(float t) override { calls.push_back("lapTime " + std::to_string(t)); }
    void RefreshLapCntUI(int32_t lap) override { calls.push_back("lap " + std::to_string(lap)); }
    void ShowLastRoundTips() override { calls.push_back("lastRound"); }
    void ShowWrongSideFlag() override { wrongSide = true; }
    void HideWrongSideFlag() override { wrongSide = false; }
    void RefreshSpeedUI(int32_t speed) override { this->speed = speed; }
    void RefreshTimeUI(float t) override { time = t; }
    void RefreshRankingUI(int32_t topPos, int32_t allCnt) override { ranking = {topPos, allCnt}; }
    void SetLapTotalCntAndUI(int32_t totalLap, ERaceMode mode) override {
        calls.push_back("laps " + std::to_string(totalLap) + " " + std::string(KivoUtility::ConvertHelper::EnumToString(mode)));
    }
    void ChangeCtrMode(int32_t mode) override { calls.push_back("ctrMode " + std::to_string(mode)); }
    void RefreshLimitTimeUI(float t) override { limitTime = t; }
    void ShowRankTip(int32_t rank) override { calls.push_back("rankTip " + std::to_string(rank)); }
    void ShowNextTaoTai(int32_t type, int32_t num, int32_t rank) override {
        // The countdown digits come every frame; only their changes are kept.
        std::string call = "taoTai " + std::to_string(type) + " " + std::to_string(num) + " " + std::to_string(rank);
        if (type != 2 || calls.empty() || calls.back() != call) calls.push_back(call);
    }
    void initHpTips() override { calls.push_back("initHpTips"); }
    void initEnemyHpTips(int32_t rank) override { calls.push_back("initEnemyHpTips " + std::to_string(rank)); }
    void setmxtEndlessScore(uint32_t total) override { endlessScore = total; }
    void HideRaceMenu() override { calls.push_back("hide"); }
    void ShowDefenseTip() override { calls.push_back("defense"); }
    void ShowGetPropTips(const std::string& item, uint32_t count) override {
        calls.push_back("got " + item + " " + std::to_string(count));
    }
    void RefreshCoinUI(int32_t coin) override { calls.push_back("coins " + std::to_string(coin)); }
    void ShowPetSkillTip(engine::Transform*, const std::string& text) override { calls.push_back("pet " + text); }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    bool wrongSide = false;
    int32_t speed = -1;
    float time = -1.0f;
    std::pair<int32_t, int32_t> ranking{0, 0};
    float limitTime = -1.0f;
    uint32_t endlessScore = 0;
};

/// The race's sounds as names in a list.
class FakeRaceAudio : public RaceAudio {
public:
    explicit FakeRaceAudio(std::vector<std::string>& log) : mLog(log) {}
    void PlayGameSound(const std::string& name) override { mLog.push_back("sound " + name); }
    void PlaySoundInChildren(engine::Transform* node) override {
        mLog.push_back("sounds of " + (node ? node->gameObject()->Name() : std::string("nothing")));
    }

private:
    std::vector<std::string>& mLog;
};

/// A player's car for the tests: steered by a script, checking the wrong way like the player's forms do.
class TestCar : public NPC {
public:
    explicit TestCar(CreateKey key) : NPC(key, false, nullptr) {}

    void DoInit() override {
        NPC::DoInit();
        pIsCar(true);
        pIsHost(true);
        mMainGO = engine::Instantiate("Car/13001");
        SetRigidbodyAndCollider();
        mMaxSpeed = 56.0f;
        mWalkSpeed = 15.0f;
        mRotateSpeed = 0.0f;
        mSteerMaxRotaSpeed = 60.0f;
        mSteerRotaAcc = 85.0f;
        mHp = mMaxHp = 100;
    }
    void DoUpdate(float deltaTime) override {
        if (steer) mAxisH = steer();
        CheckWrongSide(deltaTime);
        CalcMoveDirection(deltaTime);
        UpdateCurCheckPointId();
    }

    /// A driver that aims at the centre line two checkpoints on, as a thumb would.
    void FollowTheLine() {
        steer = [this] {
            std::shared_ptr<CheckPoint> aim = GetNextCP(1);
            if (!aim) return 0.0f;
            engine::Transform* body = mRigidbodyTransform.Get();
            float degrees = Vector3::SignedAngle(body->Forward(), aim->GetPoint() - body->Position(), body->Up());
            return engine::Mathf::Clamp(degrees / 10.0f, -1.0f, 1.0f);
        };
    }

    std::function<float()> steer;
};

/// The race tests' fixture.
class RaceTest : public ::testing::Test {
protected:
    // The ring track: checkpoints on a circle of radius kRadius, road kHalfWidth to each side, rails beyond.
    static constexpr float kRadius = 150.0f;
    static constexpr float kHalfWidth = 16.0f;
    static constexpr int kRingCheckPoints = 72;

    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::Resources::ClearCache();
        engine::Resources::RegisterLoader<engine::Template>([this](const std::string& path) {
            auto it = templates.find(path);
            return it != templates.end() ? engine::Template::Parse(it->second, path) : engine::Template::LoadResource(path);
        });
        AddVehicleTemplates();

        UISystem::SetAssetSource(nullptr);
        UISystem::instance().DoInit();
        UISystem::InstallServiceTickSteps();
        UISystem::pUIBlockOP().DoDestroy();
        UISystem::pFloatTips().PopAllTips();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig("ENG");
        LoadItems();

        // A new player's archive over the test table (the driver 20001 at level 1, no gun, no pet).
        PlayerArchiveMgr::instance().DoInitialize();
        ResetRace();
        engine::Random::InitState(1);
        RaceHooks::Reset();
        RaceHooks& hooks = RaceHooks::Current();
        hooks.finishGame = [this](bool win) { calls.push_back(win ? "FinishGame win" : "FinishGame lose"); };
        hooks.finishEndless = [this] { calls.push_back("FinishEndless"); };
        hooks.showReLive = [this] { calls.push_back("ShowReLive"); };
        RaceAudio::Install(std::make_unique<FakeRaceAudio>(calls));
        hud = std::make_shared<FakeHud>();
        LogicGame::instance().mUIPage = hud;
    }

    void TearDown() override {
        ResetRace();
        RaceHooks::Reset();
        RaceAudio::Install(nullptr);
        UISystem::pUIBlockOP().DoDestroy();
        UISystem::pFloatTips().PopAllTips();
        UISystem::instance().CloseAllPage();
        engine::Time::SetTimeScale(1.0f);
        runtime.Step(kDt);
        engine::Resources::RegisterLoader<engine::Template>(&engine::Template::LoadResource);
        engine::Resources::ClearCache();
    }

    /// The race logic as before a race: no racers, no checkpoints, no mission.
    static void ResetRace() {
        LogicGame& game = LogicGame::instance();
        for (const auto& racer : game.mPlayersList) racer->DoDestroy();
        game.mPlayersList.clear();
        game.mPlayerHost.reset();
        game.mCheckPointList.clear();
        game.pCurMapCheckPoint = 0;
        game.mCurMissionInfo.reset();
        game.mRaceMode = ERaceMode::None;
        game.mTotalLap = 0;
        game.mCPPrefabPath.clear();
        game.mUIPage.reset();
        game.mStartRace = false;
        game.mRaceOver = false;
        game.mPause = false;
        game.mTimeToCreatePingminChe = 0.0f;
        game.mPingminCheCnt = 0;
        game.m_ReLiveCnt = 0;
        game.mTimeEscape = 0.0f;
        game.mCurRank = 0;
        game.mFinishGameTips.clear();
        game.mCarBaseParam = CarBaseParam();
        game.mIfProbationGun = false;
        // What one race leaves for the next: its results, its clocks and the real time of the last aim, which
        // a new runtime's clock, starting again at 0, would otherwise keep from aiming for a whole race.
        game.mStarCnt = 0;
        game.mGet3StarCnt = 0;
        game.mScore = game.mCoin = game.mCrystal = game.mFragment = game.mChest = 0;
        game.mBaseCoinCnt = game.mBaseCrystalCnt = game.mBaseFragmentCnt = 0;
        game.mDeadline = 0.0f;
        game.mLastTimeAimHost = 0.0f;
        game.m_IsReLiveUI = false;
        game.StopAndResetCombo();
        CheckPoint::mDistanceOneLap = 0.0f;
    }

    /// The race's item table of the tests, loaded once.
    static void LoadItems() {
        static bool loaded = false;
        if (std::exchange(loaded, true)) return;
        std::filesystem::path old = engine::ResourcePath::Root();
        engine::ResourcePath::SetRoot(std::filesystem::path(KIVO_TEST_DATA_DIR) / "game" / "race");
        ItemSystem::instance().DoInitialize();
        engine::ResourcePath::SetRoot(old);
    }

    /// Race a mission of the test table: its item, mode and laps.
    static void UseMission(uint32_t missionId) {
        LogicGame& game = LogicGame::instance();
        game.mCurMissionInfo = ItemSystem::instance().GetItemInfo(missionId);
        ASSERT_TRUE(game.mCurMissionInfo) << missionId;
        game.mRaceMode = game.mCurMissionInfo->pMissionCfg()->pRealRaceMode();
        game.mTotalLap = game.mCurMissionInfo->pMissionCfg()->mTotalLap;
    }

    void AddVehicleTemplates() {
        const std::string car = R"(<Template>
  <Node name="TestCar">
    <Node name="Model">
      <Node name="Body">
        <Node name="Shell"/>
        <Node name="PlayerSeat"/>
        <Node name="effect"><Node name="LFront_SheXian"/><Node name="RFront_SheXian"/></Node>
        <Node name="WheelFL"><Transform position="-1 0.3 1.4"/></Node>
        <Node name="WheelFR"><Transform position="1 0.3 1.4"/></Node>
        <Node name="WheelBL"><Transform position="-1 0.3 -1.4"/></Node>
        <Node name="WheelBR"><Transform position="1 0.3 -1.4"/></Node>
      </Node>
    </Node>
    <Node name="PhsRoot"/>
  </Node>
</Template>)";
        for (int i = 1; i <= 8; ++i) templates["Car/1300" + std::to_string(i)] = car;
        for (int i = 1; i <= 3; ++i) templates["PingMinChe/Car1/Car00" + std::to_string(i) + "A"] = car;
        templates["Effect/CarShadow"] = R"(<Template><Node name="CarShadow"/></Template>)";
        templates["Effect/CarPoint"] = R"(<Template><Node name="CarPoint"/></Template>)";
        templates["Effect/LuoDiPen"] = R"(<Template><Node name="LuoDiPen"/></Template>)";
        templates["HalcyraBattle/Effect/feijian_Player"] = R"(<Template><Node name="feijian_Player"/></Template>)";
    }

    /// A checkpoint template of the given points and yaws.
    void AddCheckPointTemplate(const std::string& path, const std::vector<std::pair<Vector3, float>>& points) {
        std::string xml = "<Template><Node name=\"CheckPoints\">";
        for (size_t i = 0; i < points.size(); ++i) {
            auto [p, yaw] = points[i];
            xml += "<Node name=\"c" + std::to_string(i) + "\"><Transform position=\"" + std::to_string(p.x) + " " +
                   std::to_string(p.y) + " " + std::to_string(p.z) + "\" rotation=\"0 " + std::to_string(yaw) +
                   " 0\"/></Node>";
        }
        templates[path] = xml + "</Node></Template>";
    }

    /// The centre-line point of the ring at an angle in degrees; travel runs toward larger angles.
    static Vector3 RingPoint(float degrees, float radius = kRadius) {
        float a = degrees * engine::Mathf::Deg2Rad;
        return {radius * std::cos(a), 0.0f, radius * std::sin(a)};
    }

    /// Checkpoints alone (no ground) round a circle, the first at angle 0, read as the race's ring.
    void ReadCircleCheckPoints(int count, float radius) {
        std::vector<std::pair<Vector3, float>> points;
        for (int k = 0; k < count; ++k) {
            float degrees = 360.0f * k / count;
            points.push_back({RingPoint(degrees, radius), -degrees});
        }
        std::string path = "CheckPoints/Circle" + std::to_string(count);
        AddCheckPointTemplate(path, points);
        LogicGame::instance().mCPPrefabPath = path;
        LogicGame::instance().ReadCheckPointList();
    }

    /// A flat square of ground on layer 10 round the origin, at height y.
    static engine::GameObject* BuildFlatGround(float half, float y = 0.0f) {
        auto mesh = std::make_shared<engine::Mesh>("Flat");
        engine::MeshBuilder::AddQuad(*mesh, {-half, y, -half}, {-half, y, half}, {half, y, half}, {half, y, -half},
                                     engine::Color::White());
        engine::GameObject* ground = engine::GameObject::Create("Ground001");
        ground->SetLayer(kGroundLayer);
        ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
        engine::Physics::SyncTransforms();
        return ground;
    }

    /// The ring track: ground on layer 10, rails on layer 11, and its checkpoints read (backward when the
    /// mission says so).
    void BuildRing() {
        auto road = std::make_shared<engine::Mesh>("RingRoad");
        const int segments = kRingCheckPoints * 2;
        for (int s = 0; s < segments; ++s) {
            float a0 = 360.0f * s / segments;
            float a1 = 360.0f * (s + 1) / segments;
            engine::MeshBuilder::AddQuad(*road, RingPoint(a0, kRadius - kHalfWidth), RingPoint(a1, kRadius - kHalfWidth),
                                         RingPoint(a1, kRadius + kHalfWidth), RingPoint(a0, kRadius + kHalfWidth),
                                         engine::Color::White());
            for (float r : {kRadius - kHalfWidth - 0.5f, kRadius + kHalfWidth + 0.5f}) {
                engine::GameObject* rail = engine::GameObject::Create("Hulan");
                rail->SetLayer(kRailLayer);
                Vector3 from = RingPoint(a0, r);
                Vector3 to = RingPoint(a1, r);
                rail->transform()->SetPosition((from + to) * 0.5f + Vector3::Up());
                rail->transform()->SetRotation(Quaternion::LookRotation(to - from));
                rail->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 2.0f, Vector3::Distance(from, to) + 0.2f});
            }
        }
        engine::GameObject* ground = engine::GameObject::Create("Ground001");
        ground->SetLayer(kGroundLayer);
        ground->AddComponent<engine::MeshCollider>()->SetSharedMesh(road);
        engine::Physics::SyncTransforms();

        ReadCircleCheckPoints(kRingCheckPoints, kRadius);
    }

    /// A shipped track's scene (map 1 to 5) with its checkpoint template named.
    static void LoadShippedTrack(int map) { kivo::testing::LoadShippedTrack(map); }
    /// Only the ramps of the driving direction stay, as the race set-up leaves them.
    static void KeepRampsOf(bool forward) {
        for (auto* flag : engine::GameObject::FindGameObjectsWithTag("TiaotaiZhengFlag")) flag->SetActive(forward);
        for (auto* flag : engine::GameObject::FindGameObjectsWithTag("TiaotaiFanFlag")) flag->SetActive(!forward);
        engine::Physics::SyncTransforms();
    }

    /// Put a racer at a checkpoint, sideways by offset (right positive), facing along it, its current
    /// checkpoint that one.
    static void PlaceAt(NPC& racer, int32_t cpId, float offset = 0.0f, float up = 0.0f) {
        const CheckPoint& cp = *LogicGame::instance().mCheckPointList[static_cast<size_t>(cpId)];
        engine::Transform* root = racer.mRigidbodyTransform.Get();
        root->SetPosition(cp.GetPoint() + cp.GetRightDir() * offset + Vector3::Up() * up);
        root->SetRotation(cp.mRotation);
        if (racer.mBodyTransform) racer.mBodyTransform->SetRotation(cp.mRotation);
        racer.mMoveDirection = cp.GetDirection();
        racer.mCurCPId = cpId;
    }

    /// Add a racer to the race logic's list (the player as its host).
    template <typename T>
    std::shared_ptr<T> Join(std::shared_ptr<T> racer) {
        LogicGame& game = LogicGame::instance();
        game.mPlayersList.push_back(racer);
        if (racer->pIsHost()) game.mPlayerHost = racer;
        return racer;
    }

    /// One frame: the engine, the UI on unscaled time, then every racer with the scaled time.
    void Frame(float dt = kDt) {
        runtime.Step(dt);
        UISystem::Update(engine::Time::UnscaledDeltaTime());
        auto racers = LogicGame::instance().mPlayersList;
        for (const auto& racer : racers) racer->DoUpdate(engine::Time::DeltaTime());
    }

    /// The player's archive.
    static PlayerArchiveInfo& Archive() { return *PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }
    /// An owned record of the item in the player's archive.
    static ItemArchiveInfo& Own(uint32_t itemId) {
        auto record = std::make_shared<ItemArchiveInfo>();
        record->mItemId = itemId;
        record->mItemType = ItemSystem::instance().GetItemType(itemId);
        record->mCount = 1;
        PlayerArchiveMgr::instance().AddItemDataInList(record);
        return *record;
    }
    /// A learned skill at a level in the player's archive.
    static void Learn(uint32_t skillId, uint32_t level) {
        auto record = std::make_shared<SkillArchiveInfo>();
        record->mId = skillId;
        record->mLvl = level;
        PlayerArchiveMgr::instance().AddSkillArchiveInList(record);
    }

    engine::Runtime runtime;
    std::map<std::string, std::string> templates;
    MemoryStore store;
    std::shared_ptr<FakeHud> hud;
    /// The race's ends, sounds and revive offers, in order.
    std::vector<std::string> calls;
    /// Only the race's ends among the calls.
    std::vector<std::string> Finishes() const {
        std::vector<std::string> ends;
        for (const std::string& call : calls)
            if (call.rfind("Finish", 0) == 0) ends.push_back(call);
        return ends;
    }
};

}  // namespace race_test
