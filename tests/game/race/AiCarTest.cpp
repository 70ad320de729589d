/*
 * Tests AI cars step by step: creation as racer or traffic, drift, lean, shadow, steering, the
 * random top speed and the ranking. The tests write a car's fields directly and then run one step,
 * DoUpdate, CalcAIAxisH or AiCarChangeMaxSpeed, so the result can be worked out by hand.
 * Checkpoints, laps and the start flag live in the LogicGame singleton that the cars share. Where
 * the top speed is drawn at random, the test repeats the draws with the same seed, which ties it
 * to their order.
 */
#include <map>
#include <set>

#include "data/config/MissionCfg.h"

#include "race/AiCar.h"
#include "race/CarBehaviour.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

using engine::Random;

class AiCarTest : public RaceTest {
protected:
    // The templates are written after the base set-up so that nothing there replaces them. Each
    // traffic path gets a Body with one child, Model1 to Model3, whose name later tells which path
    // was used.
    void SetUp() override {
        RaceTest::SetUp();
        // The traffic models tell themselves apart by a child of their own.
        for (int i = 1; i <= 3; ++i)
            templates["PingMinChe/Car1/Car00" + std::to_string(i) + "A"] =
                "<Template><Node name=\"Traffic\"><Node name=\"Model\"><Node name=\"Body\"><Node name=\"Model" +
                std::to_string(i) + "\"/></Node></Node><Node name=\"PhsRoot\"/></Node></Template>";
    }
};

TEST_F(AiCarTest, AnAiRacerTakesItsModelMarkerDefaultSpotShadowAndContactComponent) {
    ReadCircleCheckPoints(12, 50.0f);
    auto racer = NPC::Create<AiCar>(false, nullptr);
    engine::GameObject* root = racer->mMainGO.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(racer->pIsAi());
    EXPECT_TRUE(racer->pIsCar());
    // Asserted, as the next line cuts off these 8 characters and reads the rest as a number:
    // "Car/13005" gives model 5. On another path substr or stoi could throw.
    ASSERT_EQ(racer->mAiCarPrefabPath.rfind("Car/1300", 0), 0u);
    int model = std::stoi(racer->mAiCarPrefabPath.substr(8));
    EXPECT_GE(model, 1);
    EXPECT_LE(model, 8);
    EXPECT_NE(root->FindChild("CarPoint"), nullptr);

    // Checkpoint 3 before the last (8 of 12), half a unit up, facing along it, then 10 along world x.
    const CheckPoint& spot = *LogicGame::instance().mCheckPointList[8];
    Vector3 p = root->transform()->Position();
    Vector3 expected = spot.GetPoint() + Vector3(10, 0.5f, 0);
    EXPECT_NEAR(p.x, expected.x, 1e-3f);
    EXPECT_NEAR(p.y, expected.y, 1e-3f);
    EXPECT_NEAR(p.z, expected.z, 1e-3f);
    EXPECT_LT(Vector3::Angle(root->transform()->Forward(), spot.GetDirection()), 0.01f);
    EXPECT_LT(Vector3::Angle(racer->mMoveDirection, spot.GetDirection()), 0.01f);

    EXPECT_EQ(racer->mMaxSpeed, 66.0f);
    EXPECT_EQ(racer->mWalkSpeed, 15.0f);
    ASSERT_TRUE(racer->mCarShadow);
    EXPECT_EQ(racer->mCarShadow->Position(), Vector3(0, 10000, 0));
    auto* behaviour = root->GetComponent<CarBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->pCar(), racer);
    EXPECT_EQ(racer->mCarBehaviour.Get(), behaviour);
    EXPECT_FALSE(root->FindChild("Model/Body/effect")->ActiveSelf());

    // A change of form keeps the chosen model.
    auto next = NPC::Create<AiCar>(false, racer);
    EXPECT_EQ(next->mAiCarPrefabPath, racer->mAiCarPrefabPath);
    racer->DoDestroy();
    next->DoDestroy();
    EXPECT_FALSE(racer->mMainGO);
}

TEST_F(AiCarTest, TrafficIsOneOfThreeModelsNamedPingminCheWithoutAMarker) {
    std::set<std::string> models;
    // If the three models are drawn evenly, 60 tries miss one of them less than once in ten
    // billion runs.
    for (int i = 0; i < 60; ++i) {
        auto traffic = NPC::Create<AiCar>(true, nullptr);
        engine::GameObject* root = traffic->mMainGO.Get();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Name(), "PingminChe");
        EXPECT_EQ(root->FindChild("CarPoint"), nullptr);
        EXPECT_TRUE(traffic->mAiCarPrefabPath.empty());
        models.insert(root->FindChild("Model/Body")->Child(0)->Name());
        traffic->DoDestroy();
    }
    EXPECT_EQ(models, (std::set<std::string>{"Model1", "Model2", "Model3"}));
}

class AiCarDrivingTest : public AiCarTest {
protected:
    void SetUp() override {
        AiCarTest::SetUp();
        // The ground has to reach past x = 500 and end before x = 1005, the two places the shadow
        // test uses.
        BuildFlatGround(1000.0f);
        ReadCircleCheckPoints(12, 500.0f);
        racer = Join(NPC::Create<AiCar>(false, nullptr));
        PlaceAt(*racer, 0);
    }
    std::shared_ptr<AiCar> racer;
};

TEST_F(AiCarDrivingTest, AnAiCarDriftsOnlyWhenTurnedPastTwentyEightDegreesNearItsTopSpeed) {
    struct Case {
        const char* what;
        float bodyYaw, nowSpeed, axis;
        bool jumping;
        DriftType expected;
    };
    // The limit is the top speed of 66 less 20: 46 gives no drift, 46.5 does. Angle, speed and
    // contact with the ground must all hold, and each None row breaks just one of them.
    const Case cases[] = {
        {"30 degrees at full speed, steering left", -30, 66, -1, false, DriftType::Left},
        {"30 degrees at full speed, steering right", 30, 66, 1, false, DriftType::Right},
        {"20 below top is not enough", 30, 46, 1, false, DriftType::None},
        {"just above 20 below top", 30, 46.5f, 1, false, DriftType::Right},
        {"25 degrees", 25, 66, 1, false, DriftType::None},
        {"airborne", 30, 66, 1, true, DriftType::None},
    };
    for (const Case& c : cases) {
        PlaceAt(*racer, 0, 0, c.jumping ? 5.0f : 0.0f);
        racer->mIsJump = c.jumping;
        // With the engine off the AI leaves mAxisH alone, so the axis of the case is still there
        // when the drift side is chosen.
        racer->mStopRace = true;
        racer->mMoveSpeed = 40.0f;
        racer->mMoveDirection = Vector3::Forward();
        racer->mDrift = 0.0f;
        racer->mBodyTransform->SetRotation(Quaternion::Euler(0, c.bodyYaw, 0));
        // The drift condition goes by mNowSpeed, while the loss is taken from mMoveSpeed, which
        // stays at 40 through all the cases.
        racer->mNowSpeed = c.nowSpeed;
        racer->mAxisH = c.axis;
        // The pose and drift steps alone: the body is turned away from the direction of travel.
        racer->DoUpdate(0.0f);
        EXPECT_EQ(racer->mDT, c.expected) << c.what;
        EXPECT_EQ(racer->mMoveSpeed, 40.0f) << c.what << ": no time, no loss";
    }
    // The drift's loss: toward 90 % at 3 x dt (a short frame, so the body's pose keeps it turned).
    PlaceAt(*racer, 0);
    racer->mIsJump = false;
    racer->mBodyTransform->SetRotation(Quaternion::Euler(0, 40, 0));
    racer->mMaxSpeed = 40.0f;
    racer->mMoveSpeed = 40.0f;
    racer->mNowSpeed = 40.0f;
    racer->mStopRace = false;
    racer->mAxisH = 0.0f;
    racer->DoUpdate(0.01f);
    // The body is turned to +40 here and the drift is still Left: the side follows the steering,
    // not the body.
    EXPECT_EQ(racer->mDT, DriftType::Left) << "the AI steers left round the ring";
    // The step is 3 x 0.01 = 0.03 of the way from 40 to 36, a loss of 0.12, which leaves 39.88.
    EXPECT_NEAR(racer->mMoveSpeed, 40.0f - 4.0f * 0.03f, 1e-3f);
}

TEST_F(AiCarDrivingTest, TheBodyLeansIntoTheSteeringAndKeepsItsPoseWithoutADirection) {
    racer->mAxisH = 1.0f;
    racer->DoUpdate(0.05f);
    // The share is 2 x 0.05 = 0.1, and a tenth of the way from 0 to -0.8 is -0.08.
    EXPECT_NEAR(racer->mDrift, -0.8f * 0.1f, 1e-4f) << "toward -0.8 x axis by 2 x dt";
    Quaternion pose = racer->mBodyTransform->Rotation();
    EXPECT_GT(Quaternion::Angle(pose, racer->mRigidbodyTransform->Rotation()), 1.0f);

    // A tumbling racer has no direction: the lean and the body's own pose stay.
    racer->mFangunTimeToDestroyAiChe = 1.0f;
    float drift = racer->mDrift;
    Quaternion local = racer->mBodyTransform->LocalRotation();
    racer->DoUpdate(0.05f);
    EXPECT_EQ(racer->mMoveDirection, Vector3::Zero());
    EXPECT_EQ(racer->mDrift, drift);
    EXPECT_EQ(racer->mBodyTransform->LocalRotation(), local);
}

TEST_F(AiCarDrivingTest, TheShadowLiesOnTheGroundIsParkedOverAGapAndOnceHiddenStaysHidden) {
    racer->DoUpdate(kDt);
    Vector3 p = racer->mCarShadow->Position();
    EXPECT_NEAR(p.y, 0.1f, 1e-4f);
    EXPECT_NEAR(p.x, racer->mBodyTransform->Position().x, 1e-3f);
    EXPECT_GT(Vector3::Dot(racer->mCarShadow->Forward(), racer->mBodyTransform->Forward()), 0.99f);

    racer->mRigidbodyTransform->SetPosition({1005, 0, 0});
    racer->DoUpdate(kDt);
    EXPECT_EQ(racer->mCarShadow->Position(), Vector3(0, 1000, 0));
    racer->mRigidbodyTransform->SetPosition({500, 0, 0});
    racer->DoUpdate(kDt);
    EXPECT_NEAR(racer->mCarShadow->Position().y, 0.1f, 1e-3f) << "back when both rays hit";

    racer->HideShadow();
    racer->mHp = 0;
    // Short enough to run out within this one update, which gives back 100 hit points. The revival
    // must not show the hidden shadow again.
    racer->mAI_ReLiveTi = 0.01f;
    racer->DoUpdate(kDt);
    EXPECT_EQ(racer->mHp, 100);
    EXPECT_FALSE(racer->mCarShadow->gameObject()->ActiveSelf());
}

TEST_F(AiCarDrivingTest, TheSteeringTargetLiesThreeCheckPointsOnAndHoldsWhileTheCheckPointDoes) {
    const auto& ring = LogicGame::instance().mCheckPointList;
    racer->mStopRace = false;
    // A positive offset goes to the left of the target checkpoint, a negative one to the right:
    // the -9 further down means 9 to the right.
    racer->mAiCPOffset = 5.0f;
    racer->CalcAIAxisH(kDt);
    Vector3 target = ring[3]->GetPoint() + ring[3]->GetLeftDir() * 5.0f;
    EXPECT_EQ(racer->mAiCtrlCurCPId, 0);
    EXPECT_LT(Vector3::Distance(racer->mAiCtrlTargetPoint, target), 1e-3f);
    // The target lies to the left: the input moves toward -1 by the fraction dt, a second's lag.
    EXPECT_NEAR(racer->mAxisH, -kDt, 1e-5f);

    // The changed offset is not taken up yet. It counts once the checkpoint moves to 1, where the
    // target becomes 1 + 3 = 4.
    racer->mAiCPOffset = -9.0f;
    racer->CalcAIAxisH(kDt);
    EXPECT_LT(Vector3::Distance(racer->mAiCtrlTargetPoint, target), 1e-3f) << "same checkpoint, same target";
    racer->mCurCPId = 1;
    racer->CalcAIAxisH(kDt);
    EXPECT_LT(Vector3::Distance(racer->mAiCtrlTargetPoint, ring[4]->GetPoint() + ring[4]->GetRightDir() * 9.0f), 1e-3f);

    racer->mStopRace = true;
    float axis = racer->mAxisH;
    racer->mCurCPId = 2;
    racer->CalcAIAxisH(kDt);
    EXPECT_EQ(racer->mAxisH, axis) << "nothing with the engine off";
    // The current checkpoint went to 2, yet the stored one stays 1: the step stops before it takes
    // the new checkpoint over.
    EXPECT_EQ(racer->mAiCtrlCurCPId, 1);
}

class AiSpeedBandTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // A long ring, so the final stretch (the last 40) is far from where the racers stand.
        ReadCircleCheckPoints(100, 400.0f);
        player = Join(NPC::Create<TestCar>());
        ai = Join(NPC::Create<AiCar>(false, nullptr));
        LogicGame::instance().mStartRace = true;
        // The band is worked out from this base and not from mMaxSpeed, so repeated rolls do not
        // build on each other.
        ai->firstMaxSpeed = 50.0f;
        ai->changeMaxSpeedTi = 0.001f;
    }
    void TearDown() override {
        // The mission configuration outlives the test, so the changed recommendations have to go
        // back to their first values.
        for (auto& [mission, better] : saved) ItemSystem::instance().GetItemInfo(mission)->pMissionCfg()->mBetterDPS = better;
        RaceTest::TearDown();
    }

    /// Race the mission with the player's power short of its recommendation by gap (the player has no gun:
    /// power 0; a gap of 0 is strong enough).
    void UseMissionShortBy(uint32_t missionId, uint32_t gap) {
        UseMission(missionId);
        MissionCfg& mission = *LogicGame::instance().mCurMissionInfo->pMissionCfg();
        // emplace keeps an entry that is already there, so a mission used several times with
        // different gaps still has its first value saved. Assigning would store the gap of the
        // time before.
        saved.emplace(missionId, mission.mBetterDPS);
        mission.mBetterDPS = gap;
    }

    // Put the player at checkpoint 20 and the AI racer the given checkpoints ahead (behind when negative).
    void Stand(int32_t aiAhead, int32_t lap = 1) {
        PlaceAt(*player, 20);
        PlaceAt(*ai, 20 + aiAhead);
        player->mCurLap = lap;
        ai->mCurLap = lap;
    }

    /// The band's draws for a seed: the timer's, then the band's.
    static std::pair<float, float> Draws(uint32_t seed, float low, float high) {
        // The order is fixed: the timer first, from 2.5 to 4.5 seconds, then the band's share.
        // Swapping the draws here or in the car would make the values differ although the ranges
        // are right.
        Random::InitState(seed);
        float timer = 3.0f + Random::Range(-0.5f, 1.5f);
        float r = Random::Range(low, high);
        return {timer, r};
    }

    void Roll(uint32_t seed) {
        // Seeded again because Draws has already used up two numbers; from the same start the car
        // gets the same pair.
        Random::InitState(seed);
        ai->AiCarChangeMaxSpeed(0.01f);
    }

    std::shared_ptr<TestCar> player;
    std::shared_ptr<AiCar> ai;
    std::map<uint32_t, uint32_t> saved;
};

TEST_F(AiSpeedBandTest, BehindThePlayerTheTopSpeedRisesByTheMissionBandAndThePowerGap) {
    struct Case {
        const char* what;
        uint32_t mission;
        uint32_t gap;
        float band, k, low, high;
    };
    // The expected speed is band x 50 x (k + r). Mission 7 at 600 short gives 35 x (1.2 + r), so
    // between 40.25 and 43.75; in the mission 7 rows k grows with the gap.
    const Case cases[] = {
        {"mission 7, 600 short", 7, 600, 0.7f, 1.2f, -0.05f, 0.05f},
        {"mission 7, 1000 short", 7, 1000, 0.7f, 1.25f, -0.05f, 0.05f},
        {"mission 7, 100 short", 7, 100, 0.7f, 1.15f, -0.05f, 0.05f},
        {"mission 7, strong enough", 7, 0, 0.7f, 1.1f, -0.05f, 0.05f},
        {"mission 20: band 1, a tenth more at most", 20, 600, 1.0f, 1.2f, 0.0f, 0.1f},
        {"endless", 1000, 600, 1.0f, 1.15f, -0.1f, 0.1f},
    };
    uint32_t seed = 11;
    for (const Case& c : cases) {
        UseMissionShortBy(c.mission, c.gap);
        Stand(-1);
        ai->mIsAiFalseAddSpeed = false;
        ai->changeMaxSpeedTi = 0.001f;
        auto [timer, r] = Draws(++seed, c.low, c.high);
        Roll(seed);
        EXPECT_FLOAT_EQ(ai->mMaxSpeed, c.band * 50.0f * (c.k + r)) << c.what;
        EXPECT_FLOAT_EQ(ai->changeMaxSpeedTi, timer) << c.what;
        EXPECT_TRUE(ai->mIsAiFalseAddSpeed) << c.what << ": the display boost";
    }
    // Level with the player counts as behind.
    UseMissionShortBy(7, 600);
    Stand(0);
    ai->mRigidbodyTransform->SetPosition(player->mRigidbodyTransform->Position());
    ai->changeMaxSpeedTi = 0.001f;
    auto [timer, r] = Draws(99, -0.05f, 0.05f);
    Roll(99);
    EXPECT_FLOAT_EQ(ai->mMaxSpeed, 0.7f * 50.0f * (1.2f + r));
}

TEST_F(AiSpeedBandTest, AheadOfThePlayerTheTopSpeedFallsWhenTheLeadIsLongOrThePlayerStrong) {
    struct Case {
        const char* what;
        uint32_t mission;
        uint32_t gap;
        int32_t ahead;
        float band, k, low, high;  // k 0: no change
    };
    // Checkpoints on this ring are about 25 apart: 20 ahead is a lead of about 500.
    const Case cases[] = {
        {"mission 20, 500 ahead, the player short of power", 20, 600, 20, 1.0f, 0.92f, -0.05f, 0.05f},
        {"mission 7, 500 ahead", 7, 600, 20, 0.7f, 0.9f, -0.05f, 0.05f},
        {"mission 7, a short lead changes nothing", 7, 600, 5, 0, 0, 0, 0},
        {"mission 7, the player strong enough", 7, 0, 1, 0.7f, 0.87f, -0.05f, 0.05f},
        {"mission 20, the player strong enough", 20, 0, 1, 1.0f, 0.92f, -0.05f, 0.05f},
        {"endless", 1000, 600, 1, 1.0f, 0.85f, -0.1f, 0.1f},
    };
    uint32_t seed = 40;
    for (const Case& c : cases) {
        UseMissionShortBy(c.mission, c.gap);
        Stand(c.ahead);
        // 77 lies outside the bands in the table, whose highest value is 50 x 0.97 = 48.5, so it
        // shows whether the speed was written.
        ai->mMaxSpeed = 77.0f;
        ai->changeMaxSpeedTi = 0.001f;
        ai->mIsAiFalseAddSpeed = false;
        auto [timer, r] = Draws(++seed, c.low, c.high);
        Roll(seed);
        // For mission 7 with a lead of 500 this is 35 x (0.9 + r), from 29.75 to 33.25. The timer
        // is drawn anew even when the speed stays.
        float expected = c.k == 0 ? 77.0f : c.band * 50.0f * (c.k + r);
        EXPECT_FLOAT_EQ(ai->mMaxSpeed, expected) << c.what;
        EXPECT_FLOAT_EQ(ai->changeMaxSpeedTi, timer) << c.what;
        EXPECT_FALSE(ai->mIsAiFalseAddSpeed) << c.what;
    }
}

TEST_F(AiSpeedBandTest, TheBandChangesEveryFewSecondsAndNotAtAllInTheFinalStretch) {
    UseMissionShortBy(7, 600);
    Stand(-1);
    ai->changeMaxSpeedTi = 3.0f;
    ai->mMaxSpeed = 77.0f;
    // 100 x 0.029 uses up 2.9 of the 3 seconds; the 0.2 after it goes past the end.
    for (int i = 0; i < 100; ++i) ai->AiCarChangeMaxSpeed(0.029f);
    EXPECT_EQ(ai->mMaxSpeed, 77.0f) << "2.9 s: not yet";
    ai->AiCarChangeMaxSpeed(0.2f);
    EXPECT_NE(ai->mMaxSpeed, 77.0f);
    EXPECT_GE(ai->changeMaxSpeedTi, 2.5f);
    EXPECT_LE(ai->changeMaxSpeedTi, 4.5f);

    // On the last lap from checkpoint 60 of 100: the base speed, every frame, whatever the rank.
    LogicGame::instance().mTotalLap = 3;
    // The stretch is the last 40 of 100 checkpoints on the last lap, 60 to 99; the pair 60 and 59
    // tests its beginning from both sides.
    PlaceAt(*ai, 60);
    ai->mCurLap = 3;
    ai->mMaxSpeed = 77.0f;
    ai->changeMaxSpeedTi = 0.001f;
    ai->AiCarChangeMaxSpeed(0.01f);
    EXPECT_EQ(ai->mMaxSpeed, 50.0f);
    EXPECT_EQ(ai->changeMaxSpeedTi, 0.001f);
    // The timer is still at 0.001, as the stretch does not count it down, so this call rolls at
    // once. With mission 7's band of 0.7 a speed of 50 is out of reach.
    PlaceAt(*ai, 59);
    ai->AiCarChangeMaxSpeed(0.01f);
    EXPECT_NE(ai->mMaxSpeed, 50.0f) << "checkpoint 59 is before the stretch";

    // Traffic, and every racer before the start, keep their speed.
    LogicGame::instance().mStartRace = false;
    ai->mMaxSpeed = 77.0f;
    ai->changeMaxSpeedTi = 0.001f;
    ai->AiCarChangeMaxSpeed(0.01f);
    EXPECT_EQ(ai->mMaxSpeed, 77.0f);
}

TEST_F(AiSpeedBandTest, RanksCountThePlayerAndAiRacersAndLevelRacersBothTakeTheWorseRank) {
    auto second = Join(NPC::Create<AiCar>(false, nullptr));
    auto traffic = Join(NPC::Create<AiCar>(true, nullptr));
    LogicGame& game = LogicGame::instance();
    struct Case {
        const char* what;
        int32_t playerLap, playerCp, aiLap, aiCp, secondLap, secondCp;
        int32_t playerRank, aiRank;
    };
    // In the first row the player leads from checkpoint 5 because of the extra lap. When all are
    // level each one counts the other two as ahead, so both get rank 3 and nobody gets 1.
    const Case cases[] = {
        {"laps first", 2, 5, 1, 90, 1, 95, 1, 3},
        {"then checkpoints", 1, 30, 1, 40, 1, 10, 2, 1},
        {"all level", 1, 30, 1, 30, 1, 30, 3, 3},
    };
    for (const Case& c : cases) {
        PlaceAt(*player, c.playerCp);
        PlaceAt(*ai, c.aiCp);
        PlaceAt(*second, c.secondCp);
        PlaceAt(*traffic, 99);
        player->mCurLap = c.playerLap;
        ai->mCurLap = c.aiLap;
        second->mCurLap = c.secondLap;
        // On lap 9 at checkpoint 99 the traffic car would lead the race if it were ranked.
        traffic->mCurLap = 9;
        int32_t rank = 0, count = 0;
        game.CalculateRanking(rank, count, nullptr);
        EXPECT_EQ(rank, c.playerRank) << c.what;
        EXPECT_EQ(count, 3) << c.what << ": traffic is never ranked";
        game.CalculateRanking(rank, count, ai.get());
        EXPECT_EQ(rank, c.aiRank) << c.what;
    }
    // On one checkpoint the straight distance decides, and a racer beside it counts as ahead.
    PlaceAt(*player, 30);
    // An offset of 3 from the player on the same checkpoint is enough to put the AI racer first
    // and the player second; the third racer, at checkpoint 10, stays behind both.
    PlaceAt(*ai, 30, 3.0f);
    PlaceAt(*second, 10);
    player->mCurLap = ai->mCurLap = second->mCurLap = 1;
    int32_t rank = 0, count = 0;
    game.CalculateRanking(rank, count, ai.get());
    EXPECT_EQ(rank, 1);
    game.CalculateRanking(rank, count, nullptr);
    EXPECT_EQ(rank, 2);
}

}  // namespace
}  // namespace race_test
