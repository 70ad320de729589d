// The rules that make one race differ from another: ranking, the AI field, the race modes, traffic and
// the challenge mode's points.

#include <algorithm>
#include <array>

#include "data/StaticDef.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "foundation/TextSystem.h"
#include "race/AiCar.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/LogicEndless.h"

using engine::Vector3;

namespace {

// Ranks the racers, sets up the AI field, applies the rules of the current race mode, feeds
// traffic onto the track and adds up endless points. InitAI fills mPlayersList at the start;
// UpdateRaceModeCal then passes each frame to the rule of the mode, which may end the race through
// FinishGame. The list is shared by player, AI cars and traffic, so ranking filters it first. Lap
// and checkpoint numbers are the common measure: they order the racers and also tell when a
// traffic car has fallen behind.
constexpr int32_t AI_FIELD = 5;
// Indexed by AI number minus one, like the base speeds and the grid positions, so the entries at
// one index describe the same car.
constexpr std::array<float, AI_FIELD> AI_LANES = {0.0f, 5.0f, -5.0f, 9.0f, -9.0f};
constexpr std::array<float, AI_FIELD> AI_BASE_SPEEDS = {42.3f, 50.5f, 52.0f, 49.0f, 56.0f};
constexpr float DUEL_BASE_SPEED = 54.0f;
constexpr int32_t AI_HP = 100;
// Counted in checkpoints from the player, not in units of distance.
constexpr int32_t TRAFFIC_AHEAD = 10;

struct StartGrid {
    float yaw;
    std::array<Vector3, AI_FIELD> positions;
};

// Per track 1 to 5: forward, then backward.
const std::array<std::array<StartGrid, 2>, 5> START_GRIDS = {{
    {{{269.0f, {{{296, 0.9f, -243.5f}, {282.4f, 0.9f, -226.6f}, {280.3f, 0.9f, -234.4f}, {304, 0.9f, -215},
                 {313.8f, 0.9f, -233.7f}}}},
      {90.6f, {{{234.02f, 0.89f, -226.5f}, {225.28f, 0.89f, -241.12f}, {221.19f, 0.89f, -218.37f},
                {217.96f, 0.89f, -229.83f}, {213.19f, 0.89f, -244.87f}}}}}},
    {{{271.0f, {{{20.49f, 20, 48.05f}, {13.3f, 20, 75.6f}, {-7.7f, 20, 58.7f}, {6.5f, 20, 48.6f}, {0.8f, 20, 65.9f}}}},
      {92.0f, {{{-81.8f, 20, 60.1f}, {-104.2f, 20, 68.3f}, {-113.34f, 20, 58.96f}, {-121.36f, 20, 64.83f},
                {-126.21f, 20, 71.52f}}}}}},
    {{{179.8f, {{{-335.3f, -3.1f, 613.6f}, {-334.5f, -3.1f, 584.5f}, {-347.8f, -3.1f, 593.6f}, {-340.1f, -3.1f, 602.1f},
                 {-346.8f, -3.1f, 613.9f}}}},
      {356.0f, {{{-339.3f, -3.1f, 486.9f}, {-329.9f, -3.1f, 491.1f}, {-348.45f, -3.1f, 493.21f},
                 {-320.6f, -3.1f, 504.8f}, {-337.4f, -3.1f, 508.1f}}}}}},
    {{{223.0f, {{{-67.7f, -31, -126.9f}, {-54.29f, -31, -116.63f}, {-69.3f, -31, -145.5f}, {-57.24f, -31, -128.38f},
                 {-76.4f, -31, -140.3f}}}},
      {43.9f, {{{-102.5f, -31, -172.8f}, {-117.6f, -31, -175.2f}, {-100.1f, -31, -185.8f}, {-115.3f, -31, -187.5f},
                {-125.16f, -31, -187.74f}}}}}},
    {{{214.4f, {{{-295.2f, -45.8f, 295.5f}, {-281.8f, -45.8f, 303.2f}, {-289.01f, -45.8f, 316.79f},
                 {-277.1f, -45.8f, 316.78f}, {-282.04f, -45.8f, 329.09f}}}},
      {35.2f, {{{-332.3f, -45.8f, 243.9f}, {-331.4f, -45.8f, 230.8f}, {-340.2f, -45.8f, 243.2f},
                {-352.37f, -45.8f, 224.33f}, {-342.48f, -45.8f, 221.15f}}}}}},
}};

// Track numbers start at 1, the table at 0. An unknown track gives yaw 0 and default positions
// instead of reading past the table.
StartGrid GridOf(int32_t mapId, bool backward) {
    if (mapId < 1 || mapId > 5) return StartGrid{0.0f, {}};
    return START_GRIDS[static_cast<size_t>(mapId - 1)][backward ? 1 : 0];
}

/// The AI speed factor of a mission: 1 + k (c - d).
float MissionSpeedFactor(uint32_t c) {
    // Mission 1 gives 1 + 0.018 * (1 - 10) = 0.838 and mission 12 gives 1.036. Mission 13 is the
    // first on the other branch and jumps to 1 + 0.015 * 12 = 1.18. Without a mission c is 0 and
    // the factor is 0.985.
    bool early = c >= 1 && c <= 12;
    float k = early ? 0.018f : 0.015f;
    float d = early ? 10.0f : 1.0f;
    return 1.0f + k * (static_cast<float>(c) - d);
}

/// Whether a is behind b: fewer laps, an earlier checkpoint, or level and b strictly further on.
bool IsBehind(const NPC& a, const NPC& b) {
    if (a.mCurLap != b.mCurLap) return a.mCurLap < b.mCurLap;
    if (a.mCurCPId != b.mCurCPId) return a.mCurCPId < b.mCurCPId;
    return b.GetDistanceFromZero() > a.GetDistanceFromZero();
}

// Decides which entries of mPlayersList count in a ranking; traffic cars are put into the same
// list.
bool IsRanked(const NPC& racer) { return racer.pIsHost() || racer.pIsAi(); }

std::string GameText(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

/// The challenge field's top speeds (AI 1 to 3, AI 4, AI 5) and acceleration, each with its random spread.
struct ChallengeSpeeds {
    // The walk bounds are added to walk: map 2 gives 13.5 - 1 to 13.5 + 2, so 12.5 to 15.5.
    float front, fourth, fifth, walk, walkFrom, walkTo;
};

}  // namespace

// Ranks the given racer, or the player when the pointer is null. With nobody to rank, pos is 0 and
// allCnt is 1.
void LogicGame::CalculateRanking(int32_t& pos, int32_t& allCnt, const NPC* player) const {
    const NPC* ranked = player ? player : mPlayerHost.get();
    pos = 0;
    // Starts at 1 for the ranked racer itself, which the loop skips by its mInsId.
    allCnt = 1;
    if (!ranked) return;
    for (const std::shared_ptr<NPC>& other : mPlayersList) {
        if (!other || other->mInsId == ranked->mInsId || !IsRanked(*other)) continue;
        ++allCnt;
        // pos first counts the racers behind as a negative number. In a field of four with two
        // behind, it ends at -2 + 4 = 2.
        if (IsBehind(*other, *ranked)) --pos;
    }
    // One plus the racers not behind: level racers both take the worse rank.
    pos += allCnt;
}

// rank receives the number of ranked racers, which is also the place of the last one. With none,
// it is 0 and the result is null.
std::shared_ptr<NPC> LogicGame::GetLastOne(int32_t& rank) const {
    std::vector<std::shared_ptr<NPC>> ranked;
    for (const std::shared_ptr<NPC>& racer : mPlayersList)
        if (racer && IsRanked(*racer)) ranked.push_back(racer);
    rank = static_cast<int32_t>(ranked.size());
    std::shared_ptr<NPC> last;
    // From the back, so of level racers the one collected later stays.
    for (auto it = ranked.rbegin(); it != ranked.rend(); ++it)
        if (!last || IsBehind(**it, *last)) last = *it;
    return last;
}

// The mode sets the size of the field: nobody in the time-limit mode, one rival in the duel, five
// AI cars in any other mode.
void LogicGame::InitAI() {
    const MissionCfg* mission = pCurMissionCfg();
    uint32_t c = mCurMissionInfo ? mCurMissionInfo->mItemId : 0;
    uint32_t driver = static_cast<uint32_t>(engine::Random::Range(0, 5));
    switch (mRaceMode) {
        case ERaceMode::XianShiSaiMode: return;
        case ERaceMode::DuiKangSaiMode: {
            auto rival = NPC::Create<AiCar>(false, nullptr);
            rival->mAI_id = 1;
            rival->mMaxHp = AI_HP;
            // The larger hit points need a mission that is itself a duel: 300 in every tenth one,
            // such as 20, and 200 in the others. Otherwise the rival keeps 100.
            if (mission && mission->pRealRaceMode() == ERaceMode::DuiKangSaiMode)
                rival->mMaxHp = c % 10 == 0 ? 300 : 200;
            rival->mHp = rival->mMaxHp;
            mPlayersList.push_back(rival);
            // The rival starts at the player's next checkpoint and takes only its yaw from the
            // grid table, so the player must be on the track before this runs.
            std::shared_ptr<CheckPoint> cp = mPlayerHost ? mPlayerHost->GetNextCP(1) : nullptr;
            if (cp && rival->mRigidbodyTransform) {
                engine::Transform* root = rival->mRigidbodyTransform.Get();
                root->SetPosition(cp->GetPoint() + cp->GetDirection() + Vector3::Up() * 0.005f);
                root->SetRotation(engine::Quaternion::Euler(0.0f, GridOf(mMapId, mission && mission->mIsBackwardScene).yaw, 0.0f));
                rival->mMoveDirection = root->Forward();
            }
            rival->mAiCPOffset = 0.0f;
            // The constants add up to 12.0 for mission 1, and each further mission adds 0.122.
            // PlaceAiField uses the same line outside the challenge mode.
            rival->mWalkSpeed = 0.122f * static_cast<float>(c) + 11.878f;
            rival->mMaxSpeed = rival->firstMaxSpeed = DUEL_BASE_SPEED * MissionSpeedFactor(c);
            rival->SetCharacter(driver);
            return;
        }
        default: PlaceAiField(AI_FIELD, c); return;
    }
}

// count must not exceed AI_FIELD, since grid positions, lanes and base speeds are all indexed by i
// - 1.
void LogicGame::PlaceAiField(int32_t count, uint32_t missionId) {
    const MissionCfg* mission = pCurMissionCfg();
    StartGrid grid = GridOf(mMapId, mission && mission->mIsBackwardScene);
    bool challenge = mRaceMode == ERaceMode::TiaoZhanSaiMode;
    int32_t endlessMap = challenge ? LogicEndless::instance().mSelectedMapId : 0;
    static constexpr std::array<ChallengeSpeeds, 3> CHALLENGE = {
        ChallengeSpeeds{60.0f, 55.0f, 45.0f, 12.0f, 0.0f, 2.0f}, ChallengeSpeeds{75.0f, 70.0f, 60.0f, 13.5f, -1.0f, 2.0f},
        ChallengeSpeeds{90.0f, 85.0f, 75.0f, 15.0f, -1.0f, 2.0f}};

    for (int32_t i = 1; i <= count; ++i) {
        auto ai = NPC::Create<AiCar>(false, nullptr);
        ai->mAI_id = i;
        ai->mAI_ReLiveTi = 0.0f;
        ai->mHp = ai->mMaxHp = AI_HP;
        mPlayersList.push_back(ai);
        if (engine::Transform* root = ai->mRigidbodyTransform.Get()) {
            root->SetPosition(grid.positions[static_cast<size_t>(i - 1)]);
            root->SetRotation(engine::Quaternion::Euler(0.0f, grid.yaw, 0.0f));
            ai->mMoveDirection = root->Forward();
        }
        ai->mAiCPOffset = AI_LANES[static_cast<size_t>(i - 1)];
        if (challenge) {
            // For any other map number the car keeps the speeds it was created with, and
            // firstMaxSpeed below copies that value.
            if (endlessMap >= 1 && endlessMap <= 3) {
                const ChallengeSpeeds& s = CHALLENGE[static_cast<size_t>(endlessMap - 1)];
                // The first three only ever gain from the spread, while the last two can lose by
                // it: on map 1 the ranges are 60 to 70, 45 to 65 for AI 4 and 35 to 55 for AI 5.
                if (i <= 3)
                    ai->mMaxSpeed = s.front + engine::Random::Range(0.0f, 10.0f);
                else
                    ai->mMaxSpeed = (i == 4 ? s.fourth : s.fifth) + engine::Random::Range(-10.0f, 10.0f);
                ai->mWalkSpeed = s.walk + engine::Random::Range(s.walkFrom, s.walkTo);
            }
            ai->firstMaxSpeed = ai->mMaxSpeed;
        } else {
            ai->mWalkSpeed = 0.122f * static_cast<float>(missionId) + 11.878f;
            // AI 5 in mission 13 gets 56 * 1.18 = 66.08.
            ai->mMaxSpeed = ai->firstMaxSpeed = AI_BASE_SPEEDS[static_cast<size_t>(i - 1)] * MissionSpeedFactor(missionId);
        }
        ai->SetCharacter(static_cast<uint32_t>(engine::Random::Range(0, 5)));
    }
}

float LogicGame::Progress(const NPC* racer) const {
    float race = CheckPoint::mDistanceOneLap * static_cast<float>(mTotalLap);
    // Written as a negated comparison so that a NaN length is caught along with zero and negative
    // ones, before the division below.
    if (!racer || !(race > 0.0f)) return 0.0f;
    return engine::Mathf::Clamp(racer->GetDistanceFromZeroAndLaps() / race, 0.0f, 1.0f);
}

void LogicGame::UpdateRaceModeCal(float deltaTime) {
    // No deadline runs before the start or after the end of a race.
    if (!mStartRace || mRaceOver) return;
    std::shared_ptr<IRaceMenu> hud = mUIPage.lock();
    uint64_t frame = engine::Time::FrameCount();
    switch (mRaceMode) {
        case ERaceMode::XianShiSaiMode: UpdateTimeLimit(deltaTime, hud); break;
        case ERaceMode::TaoTaiSaiMode: UpdateElimination(deltaTime, hud); break;
        case ERaceMode::JingSuSaiMode: {
            // The bars are refreshed on every fifth frame only; the duel below does so on every
            // fifteenth.
            if (frame % 5 != 0 || !hud) break;
            // Slots of AI cars no longer in the list stay at 0.
            std::array<float, AI_FIELD> ai{};
            for (const std::shared_ptr<NPC>& racer : mPlayersList)
                if (racer->pIsAi() && racer->mAI_id >= 1 && racer->mAI_id <= AI_FIELD)
                    ai[static_cast<size_t>(racer->mAI_id - 1)] = Progress(racer.get());
            hud->RefreshRaceProgress(Progress(mPlayerHost.get()), ai[0], ai[1], ai[2], ai[3], ai[4]);
            break;
        }
        case ERaceMode::DuiKangSaiMode: {
            if (frame % 15 != 0 || !hud) break;
            std::shared_ptr<NPC> rival;
            for (const std::shared_ptr<NPC>& racer : mPlayersList)
                if (racer->pIsAi()) {
                    rival = racer;
                    break;
                }
            float player = mPlayerHost ? mPlayerHost->GetDistanceFromZeroAndLaps() : 0.0f;
            // Positive while the player leads. Without a rival it is simply the player's own
            // distance.
            hud->RefreshDisFromMatchUI(player - (rival ? rival->GetDistanceFromZeroAndLaps() : 0.0f));
            hud->RefreshRaceProgress(Progress(mPlayerHost.get()), Progress(rival.get()));
            break;
        }
        default: break;
    }
}

// The HUD is refreshed on some frames only, but the deadline is tested on each call, with or
// without a HUD.
void LogicGame::UpdateTimeLimit(float deltaTime, const std::shared_ptr<IRaceMenu>& hud) {
    mDeadline -= deltaTime;
    uint64_t frame = engine::Time::FrameCount();
    if (hud && frame % 3 == 0) hud->RefreshLimitTimeUI(mDeadline);
    if (hud && frame % 5 == 0) hud->RefreshRaceProgress(Progress(mPlayerHost.get()));
    if (mDeadline < 0.0f) {
        mFinishGameTips = GameText("Mission.TaoTai.Fail.Desc");
        FinishGame(false);
    }
}

// Whenever the deadline passes, the last ranked racer goes out. If that is the player the race
// ends; otherwise the racer is removed and the next round starts.
void LogicGame::UpdateElimination(float deltaTime, const std::shared_ptr<IRaceMenu>& hud) {
    mDeadline -= deltaTime;
    if (hud) {
        // The cast cuts off the fraction: 9.8 shows 9, and below 1.0 nothing is shown.
        int32_t n = static_cast<int32_t>(mDeadline);
        if (n >= 1 && n <= 9) hud->ShowNextTaoTai(2, n, 0);
        if (engine::Time::FrameCount() % 3 == 0) hud->RefreshLimitTimeUI(mDeadline);
    }
    if (mDeadline >= 0.0f) return;
    int32_t ranked = 0;
    std::shared_ptr<NPC> last = GetLastOne(ranked);
    if (!last) return;
    if (last->pIsHost()) {
        // ranked still includes the player, so it is the player's final place: going out third or
        // second counts as a win, fourth or lower as a defeat.
        bool win = ranked <= 3;
        mFinishGameTips = GameText(ranked >= 4   ? "Mission.TaoTai.Fail.Desc"
                                   : ranked == 3 ? "Mission.TaoTai.Finish.Desc_3"
                                                 : "Mission.TaoTai.Finish.Desc_2");
        FinishGame(win);
    } else {
        RemoveRacer(*last);
        // Counted before the removal, so 2 means that only the player is left.
        if (ranked == 2) {
            mFinishGameTips = GameText("Mission.TaoTai.Finish.Desc_1");
            FinishGame(true);
        }
    }
    if (mRaceOver) return;
    const MissionCfg* mission = pCurMissionCfg();
    // Each round gets the full mission deadline; the overrun of the last one is not carried over.
    mDeadline = mission ? mission->mDeadline : 0.0f;
    if (std::shared_ptr<IRaceMenu> page = mUIPage.lock()) page->ShowNextTaoTai(3, 0, ranked);
}

void LogicGame::CreatePingminChe(float deltaTime) {
    if (!mPlayerHost) return;
    // Runs down even before the start or with the track full, so a car can appear on the first
    // call after a place becomes free.
    mTimeToCreatePingminChe -= deltaTime;
    if (!mStartRace || mPingminCheCnt >= StaticDef::PingminCheMaxCnt || mTimeToCreatePingminChe >= 0.0f) return;
    std::shared_ptr<CheckPoint> cp = mPlayerHost->GetNextCP(TRAFFIC_AHEAD);
    // Leaves the timer expired, so the next call tries again.
    if (!cp) return;
    mTimeToCreatePingminChe = TRAFFIC_INTERVAL;
    auto car = NPC::Create<AiCar>(true, nullptr);
    mPlayersList.push_back(car);
    // CheckIfDestroyPingminChe compares this checkpoint and the lap with the player's. With the
    // player at checkpoint 95 and a spawn at 5, the car needs the next lap number, or it would
    // count as behind from the start.
    car->mCurCPId = cp->mId;
    // A spawn point past the lap line is on the player's next lap.
    car->mCurLap = mPlayerHost->mCurLap + (cp->mId <= mPlayerHost->mCurCPId ? 1 : 0);
    car->mAiCPOffset = engine::Random::Range(-9.0f, 9.0f);
    if (engine::Transform* root = car->mRigidbodyTransform.Get()) {
        root->SetPosition(cp->GetPoint() + cp->GetUpDir() + cp->GetRightDir() * car->mAiCPOffset);
        root->SetRotation(engine::Quaternion::LookRotation(cp->GetDirection(), Vector3::Up()));
        engine::Transform* body = car->mBodyTransform ? car->mBodyTransform.Get() : root;
        car->mMoveDirection = body->Forward();
    }
    car->mMaxSpeed = engine::Random::Range(28.0f, 33.0f);
    car->StartEngineNow();
    ++mPingminCheCnt;
}

// Removes a traffic car that has been behind for more than TRAFFIC_BEHIND_SECONDS without a break,
// or at once when forced. Returns true if it was removed. A car at the player's own checkpoint is
// not yet behind, and without a player none is.
bool LogicGame::CheckIfDestroyPingminChe(NPC& pingminChe, float deltaTime, bool forceDestroy) {
    const NPC* player = mPlayerHost.get();
    bool behind = player && (pingminChe.mCurLap < player->mCurLap ||
                             (pingminChe.mCurLap == player->mCurLap && pingminChe.mCurCPId < player->mCurCPId));
    if (!behind && !forceDestroy) {
        // Drawing level again clears the time collected so far.
        pingminChe.mDelayDestroyPingminChe = 0.0f;
        return false;
    }
    pingminChe.mDelayDestroyPingminChe += deltaTime;
    if (!forceDestroy && pingminChe.mDelayDestroyPingminChe <= TRAFFIC_BEHIND_SECONDS) return false;
    RemoveRacer(pingminChe);
    // Balances the increment in CreatePingminChe; without it the cap would fill up and no new
    // traffic would come.
    --mPingminCheCnt;
    return true;
}

// AI cars go only when forced, however far behind they are; the time step plays no part.
bool LogicGame::CheckIfDestroyAIChe(NPC& aiChe, float, bool forceDestroy) {
    if (!forceDestroy) {
        aiChe.mDelayDestroyAiChe = 0.0f;
        return false;
    }
    RemoveRacer(aiChe);
    return true;
}

// The cap is static and so is not tied to one LogicGame. Lowering it, at least to 0, removes no
// cars; it only holds back new ones until the count has dropped.
void LogicGame::ChangePmcMaxCnt(bool add) {
    StaticDef::PingminCheMaxCnt = add ? StaticDef::PingminCheMaxCnt + 1 : std::max(0, StaticDef::PingminCheMaxCnt - 1);
}

void LogicGame::SetEndlessScore(uint32_t score, int32_t logType) {
    const MissionCfg* mission = pCurMissionCfg();
    if (!mission || !mission->mIsEndless || mRaceOver) return;
    LogicEndless& endless = LogicEndless::instance();
    const LogicEndless::EndlessMapInfo* map = LogicEndless::GetEndlessMap(endless.mSelectedMapId);
    // The fraction is dropped on each call, not on the total: 3 points at a factor of 1.5 add 4.
    // An unknown map adds 0.
    auto points = map ? static_cast<uint32_t>(static_cast<float>(score) * map->mPointFactor) : 0u;
    endless.mCurScore += points;
    if (std::shared_ptr<IRaceMenu> hud = mUIPage.lock()) hud->setmxtEndlessScore(endless.mCurScore);
    // logType only selects the log line and has no effect on the points.
    if (logType == 1) engine::Log::Debug("==TextLog==timeScore = " + std::to_string(points));
    if (logType == 2)
        engine::Log::Debug("==TextLog==rank = " + std::to_string(mCurRank) + "   rankScore = " + std::to_string(points));
}
