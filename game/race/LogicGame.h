#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "data/config/CarBaseParam.h"
#include "data/config/ERaceMode.h"
#include "race/CheckPoint.h"
#include "race/EComboAction.h"
#include "data/archive/ItemArchiveInfo.h"
#include "foundation/SimpleEncrypt.h"

class IRaceMenu;
class MissionCfg;
class NPC;

/// The race logic: the race definition the choose screens write, the track's checkpoint ring, the racers
/// and the phase of the race, the player's capability values, and the rules the racers consult.
class LogicGame {
public:
    /// The one instance, created on first use.
    static LogicGame& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    LogicGame();
    LogicGame(const LogicGame&) = delete;
    LogicGame& operator=(const LogicGame&) = delete;

    /// The ring from the template at mCPPrefabPath: in child order, or on a backward track child 0 and then
    /// the others from the last, each turned round; distances summed along the ring.
    void ReadCheckPointList();
    /// The checkpoint idxBack places before the last one (wrapping round); null for an empty ring.
    std::shared_ptr<CheckPoint> GetFinalCheckPoint(int32_t idxBack) const;
    /// mCarBaseParam from the vehicle: at level 10 for the trial vehicle, else at the record's levels.
    void GetCarBaseParam(const std::shared_ptr<ItemArchiveInfo>& cracftData, const ItemInfoPtr& cracftInfo);
    /// The rank of a racer (the player's for null) among the player and the AI racers, and how many they are.
    void CalculateRanking(int32_t& pos, int32_t& allCnt, const NPC* player) const;

    /// End a mission race, won or lost.
    void FinishGame(bool win);
    /// End an endless run.
    void FinishEndless();
    /// Pause (time scale 0) or resume.
    void PauseGame(bool pause);
    /// The revive offer.
    void ShowReLive();
    /// Report one of the player's actions to the combo: it starts a chain at count 0 or adds one to it;
    /// ignored unless the race runs and is not over.
    void RunComboAction(EComboAction action);
    /// The chain's timer, once a frame: the chain ends COMBO_TIME after its last action.
    void TickCombo(float deltaTime);
    /// End the chain at once and hide the banner (a contact of the player, the finish, the tear-down).
    void StopComboNow();
    /// Clear the chain without telling the banner.
    void StopAndResetCombo();
    /// Tell the banner of the chain's first action, a further action, or its end.
    void NotifyComboBegin(EComboAction action);
    void NotifyComboAdd(EComboAction action);
    void NotifyComboEnd();
    uint32_t GetComboCount() const { return mCount.pValue(); }
    /// The display text of an action; empty for None and values outside the list.
    static std::string GetComboNameString(EComboAction action);
    /// Add challenge points to the endless score.
    void SetEndlessScore(uint32_t score, int32_t logType);
    /// Remove a traffic car that fell behind, or at once when forced; true when it was removed.
    bool CheckIfDestroyPingminChe(NPC& pingminChe, float deltaTime, bool forceDestroy);
    /// Remove an AI racer when forced; true when it was removed.
    bool CheckIfDestroyAIChe(NPC& aiChe, float deltaTime, bool forceDestroy);

    /// The mission's record, or null without a mission.
    const MissionCfg* pCurMissionCfg() const;
    const ItemInfoPtr& pCurMissionInfo() const { return mCurMissionInfo; }
    void pCurMissionInfo(ItemInfoPtr value) { mCurMissionInfo = std::move(value); }
    ERaceMode pRaceMode() const { return mRaceMode; }
    void pRaceMode(ERaceMode value) { mRaceMode = value; }
    int32_t pTotalLap() const { return mTotalLap; }
    void pTotalLap(int32_t value) { mTotalLap = value; }
    const std::shared_ptr<NPC>& pPlayerHost() const { return mPlayerHost; }
    float pTimeEscape() const { return mTimeEscape; }
    int32_t pCurRank() const { return mCurRank; }
    bool pIsReLiveUI() const { return m_IsReLiveUI; }
    void pIsReLiveUI(bool value) { m_IsReLiveUI = value; }
    uint32_t pReLiveCnt() const { return m_ReLiveCnt; }
    bool pIfProbationGun() const { return mIfProbationGun; }
    float pTechno_Speed() const { return mTechno_Speed; }
    float pTechno_No2() const { return mTechno_No2; }
    float pTechno_Acc() const { return mTechno_Acc; }
    float pTechno_Drift() const { return mTechno_Drift; }
    float pTechno_CarSpeed() const { return mTechno_CarSpeed; }
    float pTechno_BoatSpeed() const { return mTechno_BoatSpeed; }
    float pTechno_CraftSpeed() const { return mTechno_CraftSpeed; }

    // The race definition, written by the choose flows.
    ItemInfoPtr mCurMissionInfo;
    ERaceMode mRaceMode = ERaceMode::None;
    int32_t mTotalLap = 0;
    /// The track's checkpoint template.
    std::string mCPPrefabPath;
    /// Track 1 to 5.
    int32_t mMapId = 0;

    // Race objects.
    /// The checkpoints in driving order; entry k has id k.
    std::vector<std::shared_ptr<CheckPoint>> mCheckPointList;
    /// Checkpoints in the loaded template.
    int32_t pCurMapCheckPoint = 0;
    /// The player first, then the AI racers, then traffic.
    std::vector<std::shared_ptr<NPC>> mPlayersList;
    std::shared_ptr<NPC> mPlayerHost;
    /// The HUD page while it lives.
    std::weak_ptr<IRaceMenu> mUIPage;

    // Phase flags and clocks.
    /// The race is running.
    bool mStartRace = false;
    /// The race has been finished.
    bool mRaceOver = false;
    bool mPause = false;
    /// The revive offer is open; revives used in this race.
    bool m_IsReLiveUI = false;
    uint32_t m_ReLiveCnt = 0;
    /// The race clock in seconds.
    float mTimeEscape = 0.0f;
    /// The player's rank, 1 leading.
    int32_t mCurRank = 0;
    /// The finish text, shown when the race ends.
    std::string mFinishGameTips;

    // The player's capability values.
    CarBaseParam mCarBaseParam;
    float mTechno_Speed = 0.0f;
    float mTechno_No2 = 0.0f;
    float mTechno_Acc = 0.0f;
    float mTechno_Drift = 0.0f;
    float mTechno_CarSpeed = 0.0f;
    float mTechno_BoatSpeed = 0.0f;
    float mTechno_CraftSpeed = 0.0f;
    /// This race is driven with the trial vehicle.
    bool mIfProbationGun = false;

    // The combo chain.
    static constexpr float COMBO_TIME = 3.0f;
    /// A chain is running.
    bool mIsBeginCombo = false;
    /// The chain's count, kept masked.
    KivoUtility::SE::UInt32 mCount{0};
    /// Seconds since the chain's last action.
    float mComboElapseTime = 0.0f;
    /// The banner is told about the chain; never changed.
    bool mShowToUI = true;
};
