#include "race/LogicGame.h"

#include <array>

#include "data/config/GunCfg.h"
#include "data/config/MissionCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "foundation/Singleton.h"
#include "race/NPC.h"
#include "race/RaceHooks.h"

LogicGame& LogicGame::instance() { return Singleton<LogicGame>::Instance(); }

bool LogicGame::isInstanceExist() { return Singleton<LogicGame>::IsLoadInstance(); }

LogicGame::LogicGame() = default;

const MissionCfg* LogicGame::pCurMissionCfg() const {
    return mCurMissionInfo ? mCurMissionInfo->pMissionCfg().get() : nullptr;
}

void LogicGame::ReadCheckPointList() {
    CheckPoint::mDistanceOneLap = 0.0f;
    mCheckPointList.clear();
    pCurMapCheckPoint = 0;
    engine::GameObject* root = engine::Instantiate(mCPPrefabPath);
    if (!root) return;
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
        engine::Transform* child = root->Child(static_cast<size_t>(childIndex))->transform();
        auto cp = std::make_shared<CheckPoint>();
        cp->mId = i;
        cp->mPoint = child->Position();
        cp->mRotation = backward ? child->Rotation() * turnRound : child->Rotation();
        if (i > 0) {
            const CheckPoint& prev = *mCheckPointList.back();
            cp->mDistanceToZero = prev.mDistanceToZero + engine::Vector3::Distance(prev.mPoint, cp->mPoint);
        }
        mCheckPointList.push_back(std::move(cp));
    }
    if (!mCheckPointList.empty()) {
        const CheckPoint& last = *mCheckPointList.back();
        CheckPoint::mDistanceOneLap =
            last.mDistanceToZero + engine::Vector3::Distance(last.mPoint, mCheckPointList.front()->mPoint);
    }
    engine::GameObject::DestroyImmediate(root);
}

std::shared_ptr<CheckPoint> LogicGame::GetFinalCheckPoint(int32_t idxBack) const {
    if (mCheckPointList.empty()) return nullptr;
    int32_t last = static_cast<int32_t>(mCheckPointList.size()) - 1;
    int32_t index = last;
    for (int32_t i = 0; i < idxBack; ++i) index = index == 0 ? last : index - 1;
    return mCheckPointList[static_cast<size_t>(index)];
}

void LogicGame::GetCarBaseParam(const std::shared_ptr<ItemArchiveInfo>& cracftData, const ItemInfoPtr& cracftInfo) {
    mCarBaseParam = CarBaseParam();
    const GunCfg* gun = cracftInfo ? cracftInfo->pGunCfg().get() : nullptr;
    if (!gun) return;
    std::array<uint32_t, 4> levels{};
    if (cracftData)
        levels = {cracftData->mLv_GunParam_1, cracftData->mLv_GunParam_2, cracftData->mLv_GunParam_3,
                  cracftData->mLv_GunParam_4};
    // The owned levels win over the trial's level 10.
    mCarBaseParam = gun->GetCarBaseParam(mIfProbationGun && !cracftData, cracftData != nullptr, levels);
}

void LogicGame::CalculateRanking(int32_t& pos, int32_t& allCnt, const NPC* player) const {
    const NPC* ranked = player ? player : mPlayerHost.get();
    pos = 0;
    allCnt = 1;
    if (!ranked) return;
    float rankedDistance = ranked->GetDistanceFromZero();
    for (const std::shared_ptr<NPC>& other : mPlayersList) {
        if (!other || other->mInsId == ranked->mInsId || !(other->pIsHost() || other->pIsAi())) continue;
        ++allCnt;
        bool behind = other->mCurLap < ranked->mCurLap ||
                      (other->mCurLap == ranked->mCurLap && other->mCurCPId < ranked->mCurCPId) ||
                      (other->mCurLap == ranked->mCurLap && other->mCurCPId == ranked->mCurCPId &&
                       rankedDistance > other->GetDistanceFromZero());
        if (behind) --pos;
    }
    // One plus the racers not behind: level racers both take the worse rank.
    pos += allCnt;
}

void LogicGame::FinishGame(bool win) {
    if (auto& hook = RaceHooks::Current().finishGame) hook(win);
}

void LogicGame::FinishEndless() {
    if (auto& hook = RaceHooks::Current().finishEndless) hook();
}

void LogicGame::PauseGame(bool pause) {
    if (auto& hook = RaceHooks::Current().pauseGame) hook(pause);
}

void LogicGame::ShowReLive() {
    if (auto& hook = RaceHooks::Current().showReLive) hook();
}

void LogicGame::SetEndlessScore(uint32_t score, int32_t logType) {
    if (auto& hook = RaceHooks::Current().setEndlessScore) hook(score, logType);
}

bool LogicGame::CheckIfDestroyPingminChe(NPC& pingminChe, float deltaTime, bool forceDestroy) {
    auto& hook = RaceHooks::Current().checkIfDestroyPingminChe;
    return hook && hook(pingminChe, deltaTime, forceDestroy);
}

bool LogicGame::CheckIfDestroyAIChe(NPC& aiChe, float deltaTime, bool forceDestroy) {
    auto& hook = RaceHooks::Current().checkIfDestroyAIChe;
    return hook && hook(aiChe, deltaTime, forceDestroy);
}
