#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "data/archive/ItemArchiveInfo.h"
#include "data/config/CarBaseParam.h"
#include "data/config/ERaceMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/EPayResultCode.h"
#include "ui/ISysMsgDlg.h"
#include "foundation/SimpleEncrypt.h"
#include "race/CheckPoint.h"
#include "race/EBattleMode.h"
#include "race/EComboAction.h"
#include "race/GOInfo.h"

namespace engine {
class Collider;
class Material;
class Transform;
}  // namespace engine

class IRaceMenu;
class MissionCfg;
class NPC;
class SectionBehaviour;

/// The race logic: the race definition the choose screens write, the track's checkpoint ring, the racers
/// and the phase of the race. It builds a race on the loaded track scene (DoInit), runs its start
/// sequence, ticks every racer once a frame in a fixed order with the rules of the race mode, and tears
/// the race down again (DoDestroy).
class LogicGame : public ISysMsgDlg {
public:
    class MsgID {
    public:
        static constexpr int32_t RequestReLive = 1;
    };

    /// The one instance, created on first use.
    static LogicGame& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    LogicGame();
    LogicGame(const LogicGame&) = delete;
    LogicGame& operator=(const LogicGame&) = delete;

    // Set-up, frame and tear-down.
    /// Build the race on the loaded track scene and start its start sequence.
    void DoInit();
    /// One frame of race logic, scaled time.
    void DoUpdate(float deltaTime);
    /// Each racer's DoFixedUpdate; nothing calls it.
    void DoFixedUpdate(float deltaTime);
    /// Tear the race down; the checkpoints and results stay until the next set-up.
    void DoDestroy();
    /// Replay the same mission: tear down and enter the race state again through "GSReRaceMid".
    void RestartGame();
    /// Pause (time scale 0) or resume.
    void PauseGame(bool pause);
    void StartEngineNow();
    void StopEngineNow();
    /// Does nothing (the wave mode's state calls it).
    void StartGame(EBattleMode mode);

    // The start sequence.
    /// 4.1 s after set-up: the mode tip card before the first race of a mode, else the countdown.
    void OnBlockOPFinishToShow321GO(const std::any& userData);
    /// The countdown, unless the first race's teaching comes first; returns 1.
    int32_t Show321GO();
    /// The end of the first race's teaching: the countdown.
    void After_Talk(const std::any& param);
    /// The end of the countdown: engines on, the race runs.
    void OnBlockOPFinishToStart(const std::any& userData);

    /// The ring from the template at mCPPrefabPath: in child order, or on a backward track child 0 and then
    /// the others from the last, each turned round; distances summed along the ring.
    void ReadCheckPointList();
    /// The ramps of the driving direction, and the arrow strips turned for a backward track.
    void InitOtherSceneObjs();
    /// The checkpoint idxBack places before the last one (wrapping round); null for an empty ring.
    std::shared_ptr<CheckPoint> GetFinalCheckPoint(int32_t idxBack) const;
    /// mCarBaseParam from the vehicle: at level 10 for the trial vehicle, else at the record's levels.
    void GetCarBaseParam(const std::shared_ptr<ItemArchiveInfo>& cracftData, const ItemInfoPtr& cracftInfo);
    /// The player's current checkpoint, 0 without a player; nothing calls it.
    int32_t GetCurCPId() const;

    // Ranking, race modes, the AI field and traffic.
    /// The rank of a racer (the player's for null) among the player and the AI racers, and how many they are.
    void CalculateRanking(int32_t& pos, int32_t& allCnt, const NPC* player) const;
    /// The last of the ranked racers, and how many are ranked; null when none is.
    std::shared_ptr<NPC> GetLastOne(int32_t& rank) const;
    /// The AI racers of the race mode.
    void InitAI();
    /// The per-frame rules of the race mode.
    void UpdateRaceModeCal(float deltaTime);
    /// Spawn traffic ahead of the player.
    void CreatePingminChe(float deltaTime);
    /// Remove a traffic car that fell 3 s behind, or at once when forced; true when it was removed.
    bool CheckIfDestroyPingminChe(NPC& pingminChe, float deltaTime, bool forceDestroy);
    /// Remove an AI racer when forced; true when it was removed.
    bool CheckIfDestroyAIChe(NPC& aiChe, float deltaTime, bool forceDestroy);
    /// The traffic limit one up, or one down but not below 0 (the tuning page).
    void ChangePmcMaxCnt(bool add);
    /// Add challenge points to the endless score (endless missions only, not after the finish).
    void SetEndlessScore(uint32_t score, int32_t logType);

    // Pick-ups, power-up buttons and the missile threat.
    /// The pick-ups of checkpoint i of n, placed while the ring is read.
    void PlacePickUps(int32_t i, int32_t n, const CheckPoint& cp);
    /// The player picked cnt of a kind: counted, combo, HUD tip and challenge points.
    void PickCoin(int32_t cnt);
    void PickCrystal(int32_t cnt);
    void PickFengMi(int32_t cnt);
    void PickFragment(int32_t cnt);
    void PickChest(int32_t cnt);
    /// A prop box: one random power-up for the player.
    void PickPropBox_PlayerHost();
    /// The racer's box item: nitro, shield or missile, a third each.
    void PropBoxRandomItem(NPC& player);
    /// A box taken by an AI racer; nothing calls it.
    void PickPropBox_AiCar(NPC& aiCar);
    void ShowGetPropTipsTime(const std::string& itemName, uint32_t getCnt);
    /// The HUD's power-up buttons on the player's racer; nothing while paused.
    void TriggerSpeedUp();
    void TriggerInvisible(float t);
    void TriggerInvincible();
    void TriggerMafengwo();
    /// Nothing calls it.
    void TriggerJump();
    /// The tuning page's spin-out.
    void TriggerLoseControl(bool ifMafengwo);
    /// The chance in percent that the aim check aims at the player now, by mode, map or mission and rank.
    float AimChance();
    /// An AI missile aims at the player: the hit comes 3 s later on scaled time.
    void TriggerAimHost();
    void OnBlockOPFinishToHitHost(const std::any& userData);
    /// The aim warning on the player's car goes off.
    void StopPlayerAimEffectNow();
    /// The leaf effect; nothing calls these two.
    void ShowLeafEffect();
    void StopAllEffect();
    /// The leaf effect follows the player.
    void UpdateWeatherEffects();
    /// Show exactly the known sections in the list.
    void SetSectionsVisible(const std::vector<SectionBehaviour*>& visibleList);
    /// Only the player's car shows and hides sections: another racer's collider passes through them
    /// unheard, which spares a contact computation against a section's parts every frame.
    void IgnoreSections(engine::Collider* collider) const;

    // The change of form: the same racer in another vehicle form, in its place, with its laps, speeds and
    // power-ups. Null for the form it has, within 3 s of real time of its last change, or for a racer not
    // in the race.
    std::shared_ptr<NPC> ChangeToCar(const std::shared_ptr<NPC>& racer);
    std::shared_ptr<NPC> ChangeToBoat(const std::shared_ptr<NPC>& racer);
    std::shared_ptr<NPC> ChangeToCraft(const std::shared_ptr<NPC>& racer);

    // The end of a race.
    /// End a mission race, won or lost: stars, awards, unlocks and a win's grants, saved together, then the
    /// result page 4 s later.
    void FinishGame(bool win);
    /// End an endless run: its time and rank points, best score and awards, then the result page.
    void FinishEndless();
    /// 2.3 s after a won mission: tasks and achievements.
    void OnBlockOPCheckTask(const std::any& userData);
    void GameCheckDailyTask(bool save);
    void GameCheckAchievementask(bool save);
    /// The result page and the offers that come with it.
    void OnBlockOPFinishToShowFinishPage(const std::any& userData);
    void OnBlockOPFinishPopRatingDialog(const std::any& userData);
    void OnBlockOPFinishPopRandomReward(const std::any& userData);
    /// The revive offer: the revive pack's page for the first two, else the race is lost.
    void ShowReLive();
    /// Revive the player's racer with full HP; always false.
    bool Relive();
    /// Pay the next revive with diamonds.
    EPayResultCode RequestReLive();
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    /// The player accepts the trial vehicle: replay with it.
    void RequestGunProbation();
    /// Nothing calls these.
    void AddScore(uint32_t add);
    void AddCoin(uint32_t add, engine::Vector3 position);
    void AddChest(uint32_t add, engine::Vector3 position);
    void AddCrystal(uint32_t add, engine::Vector3 position);
    void AddFragment(uint32_t add, engine::Vector3 position);
    void OnBlockOPFinishPopGunProbation(const std::any& userData);
    void OnBlockFinishPlayGoogleAd(const std::any& userData);
    void CallBackAd(const std::string& msg);
    float pKilledEnemyCnt() const { return mKilledEnemyCnt; }
    float pAllEnemyCnt() const { return mAllEnemyCnt; }
    /// Killed over all, 1 without enemies.
    float pKilledEnemyCntRatio() const { return mAllEnemyCnt <= 0.0f ? 1.0f : mKilledEnemyCnt / mAllEnemyCnt; }
    bool pIfFirstPass() const { return mIfFirstPass; }
    bool pIfNewScore() const { return mIfNewScore; }
    uint32_t pScore() const { return mScore; }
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

    /// The mission's record, or null without a mission.
    const MissionCfg* pCurMissionCfg() const;
    const ItemInfoPtr& pCurMissionInfo() const { return mCurMissionInfo; }
    void pCurMissionInfo(ItemInfoPtr value) { mCurMissionInfo = std::move(value); }
    ERaceMode pRaceMode() const { return mRaceMode; }
    void pRaceMode(ERaceMode value) { mRaceMode = value; }
    int32_t pTotalLap() const { return mTotalLap; }
    void pTotalLap(int32_t value) { mTotalLap = value; }
    EBattleMode pBattleMode() const { return mBattleMode; }
    const std::shared_ptr<NPC>& pPlayerHost() const { return mPlayerHost; }
    float pTimeEscape() const { return mTimeEscape; }
    /// The race clock when the race ended (the clock runs on behind the result).
    float pFinishTime() const { return mFinishTime; }
    int32_t pCurRank() const { return mCurRank; }
    bool pIsReLiveUI() const { return m_IsReLiveUI; }
    void pIsReLiveUI(bool value) { m_IsReLiveUI = value; }
    uint32_t pReLiveCnt() const { return m_ReLiveCnt; }
    bool pStopUpdate() const { return mStopUpdate; }
    float pGameTimeElapse() const { return mGameTimeElapse; }
    int32_t pUpdateState() const { return mUpdateState; }
    /// Set the start-animation state to 1 when it is 0; nothing calls it.
    void BeginStartAnimation();
    /// The start animation is still running; nothing calls it.
    bool IfPlayStartAnimaState() const { return mUpdateState < 3; }
    float pAxisH() const { return mAxisH; }
    /// Store the touch axis and hand it to the player's racer.
    void pAxisH(float value);
    static int32_t GetCtrMode() { return mCtrMode; }
    static void SetCtrMode(int32_t mode) { mCtrMode = mode; }
    bool pIfProbationGun() const { return mIfProbationGun; }
    uint32_t pProbationGunId() const { return mProbationGunId; }
    uint32_t pTrueGunId() const { return mTrueGunId; }
    float pCharacterCoinMul() const { return mCharacterCoinMul; }
    float pTechno_Speed() const { return mTechno_Speed; }
    float pTechno_No2() const { return mTechno_No2; }
    float pTechno_Acc() const { return mTechno_Acc; }
    float pTechno_Drift() const { return mTechno_Drift; }
    float pTechno_CarSpeed() const { return mTechno_CarSpeed; }
    float pTechno_BoatSpeed() const { return mTechno_BoatSpeed; }
    float pTechno_CraftSpeed() const { return mTechno_CraftSpeed; }
    // Values nothing sets: always 0, or empty.
    float pBaseSpeed() const { return 0.0f; }
    float pBaseNo2() const { return 0.0f; }
    float pBaseAcc() const { return 0.0f; }
    float pBaseDrift() const { return 0.0f; }
    float pCharacterCriticalChange() const { return 0.0f; }
    float pCharacterCriticalMul() const { return 0.0f; }
    float pCharacterMissMul() const { return 0.0f; }
    float pTechnoHpMul() const { return 0.0f; }
    float pTechnoDamageMul() const { return 0.0f; }
    float pTechnoDropMul() const { return 0.0f; }
    float pCharacterHurtParam() const { return 0.0f; }
    float pEnemyHpMul() const { return 0.0f; }
    float pRotateSpeed() const { return 0.0f; }
    float pEndlessTimeElapse() const { return 0.0f; }
    const std::string& pBgMusic() const { return mBgMusic; }
    /// Does nothing.
    void UpdateBaseDamage(const std::shared_ptr<ItemArchiveInfo>& data, const ItemInfoPtr& info);
    /// Does nothing.
    void Test_TotalDamage();

    /// The page folder of every page the race opens.
    static constexpr const char* PAGE_FOLDER = "QyxUI/Page/";
    /// The name of the warning marker on the player's car body while a missile is aimed at it.
    static constexpr const char* AIM_MARKER_NAME = "BeiMiaoZhun";
    /// The layer of the road's colliders, which the ground rays look for.
    static constexpr int32_t GROUND_LAYER = 10;
    /// The fewest checkpoints a race runs on.
    static constexpr int32_t MIN_CHECKPOINTS = 3;
    static constexpr float SHOW_321GO_DELAY = 4.1f;
    static constexpr float COUNTDOWN_SECONDS = 3.0f;
    static constexpr float TRAFFIC_INTERVAL = 4.0f;
    static constexpr float TRAFFIC_BEHIND_SECONDS = 3.0f;

    // The race definition, written by the choose flows.
    ItemInfoPtr mCurMissionInfo;
    ERaceMode mRaceMode = ERaceMode::None;
    int32_t mTotalLap = 0;
    /// The track's checkpoint template.
    std::string mCPPrefabPath;
    /// Track 1 to 5.
    int32_t mMapId = 0;
    /// Written when the result page opens.
    EBattleMode mBattleMode = EBattleMode::None;

    // Race objects.
    /// The checkpoints in driving order; entry k has id k.
    std::vector<std::shared_ptr<CheckPoint>> mCheckPointList;
    /// Checkpoints in the loaded template.
    int32_t pCurMapCheckPoint = 0;
    /// The player first, then the AI racers, then traffic.
    std::vector<std::shared_ptr<NPC>> mPlayersList;
    std::shared_ptr<NPC> mPlayerHost;
    /// The track sections that can be hidden.
    std::vector<engine::Handle<SectionBehaviour>> mSectionBehaviourList;
    /// The HUD page while it lives (the page puts itself here).
    std::weak_ptr<IRaceMenu> mUIPage;
    engine::Handle<engine::GameObject> mWindEffect;
    /// The leaf weather effect.
    engine::Handle<engine::Transform> mLeafEffectTrans;
    bool mIsLeafEffectActive = false;
    /// A pooled cloud effect; nothing sets or reads it.
    GOInfo mClouds;
    /// The last arrow-strip material touched, and the offset a backward track gives the strips.
    std::shared_ptr<engine::Material> matZhiShiUVx;
    engine::Vector2 mAnimOffset;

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
    float mFinishTime = 0.0f;
    /// Seconds left of a time-limit race, or of the current elimination interval.
    float mDeadline = 0.0f;
    /// Countdown to the next check whether the player is aimed at; real time of the last aim.
    float mCheckMiaozhunFreqTi = 0.0f;
    float mLastTimeAimHost = 0.0f;
    /// Countdown to the next traffic car, and the traffic cars on the track.
    float mTimeToCreatePingminChe = 0.0f;
    int32_t mPingminCheCnt = 0;
    /// The player's rank, 1 leading.
    int32_t mCurRank = 0;
    /// The first elimination announcement is still due.
    bool mTaoTaiSaiFirstShowTip = true;
    /// Nothing sets it.
    bool mStopUpdate = false;
    /// Written only by the wave mode.
    float mGameTimeElapse = 0.0f;
    /// Chests of the current wave; only the wave mode writes it.
    int32_t mCurMissionWaveChestCnt = 0;
    /// The start-animation state.
    int32_t mUpdateState = 0;
    /// The touch steering axis.
    float mAxisH = 0.0f;
    /// Steering: 0 tilt, 1 touch.
    static inline int32_t mCtrMode = 0;

    // Results of the race.
    uint8_t mStarCnt = 0;
    uint32_t mGet3StarCnt = 0;
    uint32_t mCoin = 0;
    uint32_t mCrystal = 0;
    uint32_t mFragment = 0;
    uint32_t mChest = 0;
    /// Honey of the race.
    uint32_t mScore = 0;
    uint32_t mBaseCoinCnt = 0;
    uint32_t mBaseCrystalCnt = 0;
    uint32_t mBaseFragmentCnt = 0;
    /// The finish text, shown when the race ends.
    std::string mFinishGameTips;
    /// This win is the mission's first; a new best.
    bool mIfFirstPass = false;
    bool mIfNewScore = false;
    /// The rating prompt was scheduled by this finish.
    bool mIfShowRating = false;
    /// Kill counters; nothing raises them but AddScore.
    float mKilledEnemyCnt = 0.0f;
    float mAllEnemyCnt = 0.0f;

    // The trial vehicle.
    /// This race is driven with the trial vehicle.
    bool mIfProbationGun = false;
    uint32_t mProbationGunId = 30007;
    /// The player's own vehicle while the trial vehicle is in use.
    uint32_t mTrueGunId = 0;
    /// The player accepted the trial offer; the replay uses the trial vehicle.
    bool mIfRequestGunProbation = false;
    bool mIfRequestInvincible = false;
    bool mIfShowGunProbation = false;
    bool mIfShowRandomCard = false;

    // The player's capability values.
    CarBaseParam mCarBaseParam;
    /// The driver's coin multiplier.
    float mCharacterCoinMul = 1.0f;
    float mTechno_Speed = 0.0f;
    float mTechno_No2 = 0.0f;
    float mTechno_Acc = 0.0f;
    float mTechno_Drift = 0.0f;
    float mTechno_CarSpeed = 0.0f;
    float mTechno_BoatSpeed = 0.0f;
    float mTechno_CraftSpeed = 0.0f;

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

private:
    void InitScenePhysics();
    void ShowFinishTip(bool win);
    /// The end of both finishes: music, combo, aim marker, HUD, engine, sound, text and camera.
    void EndTheRace(bool win);
    /// The missions, features and endless maps a star gain unlocks, from this mission on.
    void UnlockAfter(uint32_t missionId);
    /// The VIP and driver multipliers, and the double-coin pack on all counts or on the coins only.
    void ApplyAwardMultipliers(bool allCounts);
    /// The race's awards into the archive; the last of them flushed when asked.
    void Grant(bool flushCrystals);
    void AddEndlessPoints(uint32_t score, int32_t logType);
    void LoseTheRace();
    void InitSections();
    std::shared_ptr<NPC> ChangeForm(const std::shared_ptr<NPC>& racer, int32_t vehicleType);
    void Picked(const std::string& itemName, uint32_t added, uint32_t score);
    void CheckAimHost(float deltaTime);
    void TickAimHits(float deltaTime);
    void InitPlayer();
    void ClearResults();
    void StartCountdown();
    void ShowModeTip();
    void UpdateRacers(float deltaTime);
    void UpdateRanking(const std::shared_ptr<IRaceMenu>& hud);
    void UpdateArrowStrips(float deltaTime);
    /// Take a racer off the race: stopped and destroyed now, out of the list after the frame's tick.
    void RemoveRacer(NPC& racer);
    void FlushRemovedRacers();
    void PlaceAiField(int32_t count, uint32_t missionId);
    void UpdateTimeLimit(float deltaTime, const std::shared_ptr<IRaceMenu>& hud);
    void UpdateElimination(float deltaTime, const std::shared_ptr<IRaceMenu>& hud);
    float Progress(const NPC* racer) const;

    std::string mBgMusic;
    /// Seconds to each pending missile hit on the player.
    std::vector<float> mAimHitCountdowns;
    /// Racers removed during the frame's tick, dropped from the list after it.
    std::vector<std::shared_ptr<NPC>> mRemoved;
    bool mTicking = false;
    /// The racers of the step under way (UpdateRacers).
    std::vector<std::shared_ptr<NPC>> mTickedRacers;
    /// The materials of the track's arrow strips, whose offset runs every frame.
    std::vector<std::shared_ptr<engine::Material>> mArrowStripMaterials;
};
