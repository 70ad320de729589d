/*
 * Checks a racer's own state apart from a full race: creation defaults, body and collider for each
 * vehicle form, the stats, death and revival, the AI model draw and the driver's animation. Stats
 * pass through two stages: GetCarBaseParam turns gun levels into mCarBaseParam on the shared
 * LogicGame, and InitCapability puts those values and the partner and skill bonuses on the
 * player's car. LogicGame and the player archive outlive a single racer, so the capability and
 * revive tables reset them between rows. Racers that must live through time are joined to the race
 * and stepped with Frame(); the others are created, inspected and destroyed by hand.
 */
#include <cmath>
#include <limits>
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "race/AiCar.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

// Compound growth in which level 1 is the plain value, as the exponent is then 0: Grow(2, 0.05, 2)
// is 2 * 1.05 = 2.1. The sum 1 + inc is taken in double here, so results can differ from Base() in
// the last digits and suit only comparisons with a tolerance.
double Grow(double init, double inc, int level) { return init * std::pow(1.0 + inc, level - 1); }

// A value of the test table's gun 30001 as the race takes it: the power in double of the float base.
float Base(float init, float inc, int level) {
    // The sum is rounded to float before it is widened for the power. That order has to match the
    // race's own arithmetic, because the results are compared with EXPECT_EQ and no tolerance.
    return static_cast<float>(init * std::pow(static_cast<double>(1.0f + inc), level - 1));
}

class RacerCoreTest : public RaceTest {};

TEST_F(RacerCoreTest, ARacerStartsWithItsDefaultsAndTheNextInstanceId) {
    // The counter is static and keeps rising from racer to racer, so the test reads its current
    // value instead of expecting a fixed id.
    int32_t seed = NPC::INS_ID_SEED;
    auto ai = NPC::Create<AiCar>(false, nullptr);
    auto traffic = NPC::Create<AiCar>(true, nullptr);
    EXPECT_EQ(ai->mInsId, seed);
    EXPECT_EQ(traffic->mInsId, seed + 1);
    EXPECT_EQ(NPC::INS_ID_SEED, seed + 2);
    EXPECT_TRUE(ai->pIsAi());
    EXPECT_TRUE(traffic->pIsPingminChe());
    EXPECT_TRUE(ai->mStopRace);
    EXPECT_EQ(ai->mExitGroupY, std::numeric_limits<float>::max());
    EXPECT_EQ(ai->mAiCtrlCurCPId, -1);
    EXPECT_EQ(ai->mHpShowTime, 2.0f);
    EXPECT_EQ(ai->mSpeedUpDuration, 2.0f);
    EXPECT_EQ(ai->mMaxRotateSpeed, 160.0f);
    EXPECT_EQ(ai->mSteerMaxRotaSpeed, 50.0f);
    EXPECT_EQ(ai->mPickRota, Quaternion::Identity());
    EXPECT_FALSE(ai->IsEquals(traffic.get()));
    EXPECT_TRUE(ai->IsEquals(ai.get()));

    // The speed-band timer: 3 s give or take 1.5.
    for (int i = 0; i < 50; ++i) {
        auto racer = NPC::Create<AiCar>(false, nullptr);
        EXPECT_GE(racer->changeMaxSpeedTi, 1.5f);
        EXPECT_LE(racer->changeMaxSpeedTi, 4.5f);
        racer->DoDestroy();
    }
    // The shown speed is five times the driven one: 12 becomes 60.
    ai->mNowSpeed = 12.0f;
    EXPECT_EQ(ai->GetCurShowSpeed(), 60.0f);

    // The kind setters act only on true.
    ai->pIsCar(false);
    // Passing false leaves the kind as it was, so a caller can't clear a kind this way; it changes
    // only when another setter gets true.
    EXPECT_TRUE(ai->pIsCar());
    ai->pIsHost(false);
    EXPECT_TRUE(ai->pIsAi());
    ai->pIsBoat(true);
    EXPECT_TRUE(ai->pIsBoat());
    ai->pIsPingminChe(true);
    EXPECT_TRUE(ai->pIsPingminChe());
    ai->DoDestroy();
    traffic->DoDestroy();
}

TEST_F(RacerCoreTest, TheBodyIsFrozenAndTheBoxFitsTheVehicleForm) {
    struct Case {
        int32_t vehicleType;
        Vector3 center, size;
    };
    // Each row gives the vehicle form, then the box's centre and size. The car has its own centre,
    // while boat and craft share one and differ in size.
    const Case cases[] = {{NPC::VEHICLE_CAR, {0, 0.54f, 0}, {2.3f, 1.5f, 4.54f}},
                          {NPC::VEHICLE_BOAT, {0, 0.5f, 0.2f}, {1.5f, 1, 4.02f}},
                          {NPC::VEHICLE_CRAFT, {0, 0.5f, 0.2f}, {1.98f, 1, 2.78f}}};
    for (const Case& c : cases) {
        auto racer = NPC::Create<TestCar>();
        // A fresh vehicle object for the form.
        engine::GameObject::DestroyImmediate(racer->mMainGO.Get());
        racer->mMainGO = engine::Instantiate("Car/13002");
        racer->mVehicleType = c.vehicleType;
        racer->SetRigidbodyAndCollider();
        engine::GameObject* root = racer->mMainGO.Get();
        auto* body = root->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mass, 1500.0f);
        EXPECT_FLOAT_EQ(body->drag, 1.26f);
        EXPECT_FLOAT_EQ(body->angularDrag, 0.05f);
        EXPECT_FALSE(body->useGravity);
        // With all axes frozen and gravity off, the physics step neither moves nor turns the body;
        // the racer's own code has to place it.
        EXPECT_EQ(body->constraints, engine::Rigidbody::FreezeAll);
        auto* box = root->FindChild("PhsRoot")->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger);
        EXPECT_EQ(box->Center(), c.center);
        EXPECT_EQ(box->Size(), c.size);
        // The call also caches these two transforms, and they must point into the new object, not
        // the destroyed one.
        EXPECT_EQ(racer->mBodyTransform.Get(), root->FindChild("Model/Body")->transform());
        EXPECT_EQ(racer->mRigidbodyTransform.Get(), root->transform());
        racer->DoDestroy();
    }
}

TEST_F(RacerCoreTest, CarBaseValuesAreLevelTenForTheTrialGunAndTheOwnedLevelsOtherwise) {
    LogicGame& game = LogicGame::instance();
    ItemInfoPtr gun = ItemSystem::instance().GetItemInfo(30001);
    auto record = std::make_shared<ItemArchiveInfo>();
    record->mLv_GunParam_1 = 1;
    record->mLv_GunParam_2 = 2;
    record->mLv_GunParam_3 = 3;
    record->mLv_GunParam_4 = 4;
    struct Case {
        const char* what;
        bool trial;
        bool withRecord;
        int levels[4];
    };
    // A record decides the levels whenever there is one; the trial flag matters only without it.
    // At level 10 the speed is 40 * 1.05^9, about 62.05, against 40 at level 1.
    const Case cases[] = {{"trial without a record", true, false, {10, 10, 10, 10}},
                          {"owned", false, true, {1, 2, 3, 4}},
                          {"trial with a record takes the record", true, true, {1, 2, 3, 4}}};
    for (const Case& c : cases) {
        game.mIfProbationGun = c.trial;
        game.GetCarBaseParam(c.withRecord ? record : nullptr, gun);
        const CarBaseParam& p = game.mCarBaseParam;
        EXPECT_EQ(p.mBaseSpeed, Base(40, 0.05f, c.levels[0])) << c.what;
        EXPECT_EQ(p.mBaseNo2, Base(2, 0.05f, c.levels[1])) << c.what;
        EXPECT_EQ(p.mBaseAcc, Base(14, 0.03f, c.levels[2])) << c.what;
        // Both drift values grow with the fourth level; there is no fifth one.
        EXPECT_EQ(p.mBaseDrift_1, Base(60, 0.03f, c.levels[3])) << c.what;
        EXPECT_EQ(p.mBaseDrift_2, Base(70, 0.03f, c.levels[3])) << c.what;
    }
    game.mIfProbationGun = false;
    // The last row left a base speed of 40 behind, so reading 0 here shows that the call clears
    // old values when it has neither a trial nor a record to go by.
    game.GetCarBaseParam(nullptr, gun);
    EXPECT_EQ(game.mCarBaseParam.mBaseSpeed, 0.0f) << "neither trial nor owned";
}

TEST_F(RacerCoreTest, TheCapabilityTakesTheGunThePartnerBonusAndTheSkills) {
    // The levels 1 to 4 match those given to the gun below: speed 40, nitro 2.1, acceleration
    // about 14.85, and drift about 65.56 and 76.49.
    const double speed = Grow(40, 0.05f, 1), no2 = Grow(2, 0.05f, 2), acc = Grow(14, 0.03f, 3);
    const double drift1 = Grow(60, 0.03f, 4), drift2 = Grow(70, 0.03f, 4);
    struct Expect {
        double maxSpeed, duration, walk, steerMax, steerAcc;
    };
    // Steering acceleration is the second drift value plus a fixed 15, here about 91.49.
    const Expect plain{speed, no2, acc, drift1, drift2 + 15};
    struct Case {
        const char* what;
        uint32_t petId;
        bool petOwned;
        std::vector<std::pair<uint32_t, uint32_t>> skills;
        Expect expect;
    };
    // Bonuses are shares of the gun's value and leave the fixed 15 out: the steering partner gives
    // 76.49 + 15 + 7.65, about 99.14. Speed skill 11001 at level 2 adds 40 * 3 * 1.18 * 0.01 =
    // 1.416, making 41.416. In the last row 11005 adds 6 percent, making 42.4, while 11006 and
    // 11007 change none of the five values.
    const Case cases[] = {
        {"gun only", 0, false, {}, plain},
        {"partner speed", 40001, true, {}, {speed * 1.05, no2, acc, drift1, drift2 + 15}},
        {"partner nitro", 40002, true, {}, {speed, no2 + 0.1 * no2, acc, drift1, drift2 + 15}},
        {"partner acceleration", 40003, true, {}, {speed, no2, acc + 0.2 * acc, drift1, drift2 + 15}},
        {"partner steering", 40004, true, {}, {speed, no2, acc, drift1 * 1.1, drift2 + 15 + 0.1 * drift2}},
        {"a pet of another driver", 40005, true, {}, plain},
        {"buff type 5", 40006, true, {}, plain},
        {"a pet without a record", 40001, false, {}, plain},
        {"speed skill at level 2", 0, false, {{11001, 2}}, {speed + speed * 3 * 1.18 * 0.01, no2, acc, drift1, drift2 + 15}},
        {"skills at level 0", 0, false, {{11001, 0}, {11002, 0}, {11005, 0}}, plain},
        {"nitro, acceleration and steering skills", 0, false, {{11002, 1}, {11003, 1}, {11004, 1}},
         {speed, no2 + no2 * 0.05, acc + acc * 0.04, drift1 + drift1 * 0.02, drift2 + 15 + drift2 * 0.02}},
        {"the car's own speed skill", 0, false, {{11005, 1}, {11006, 1}, {11007, 1}},
         {speed + speed * 0.01 * 6, no2, acc, drift1, drift2 + 15}},
    };
    for (const Case& c : cases) {
        // Starts each row from a fresh archive, since a pet or skill left from an earlier row
        // would add its bonus to this one.
        PlayerArchiveMgr::instance().DoInitialize();
        ItemArchiveInfo& gun = Own(30001);
        gun.mLv_GunParam_1 = 1;
        gun.mLv_GunParam_2 = 2;
        gun.mLv_GunParam_3 = 3;
        gun.mLv_GunParam_4 = 4;
        Archive().mCurGunId = 30001;
        // The pet is made current even when it is not owned, which is how the row without a record
        // shows that the id alone earns no bonus.
        Archive().mCurPetId = c.petId;
        if (c.petOwned) Own(c.petId);
        for (auto [skill, level] : c.skills) Learn(skill, level);
        auto player = NPC::Create<TestCar>();
        player->InitCapability();
        EXPECT_NEAR(player->mMaxSpeed, c.expect.maxSpeed, 1e-3) << c.what;
        EXPECT_NEAR(player->mSpeedUpDuration, c.expect.duration, 1e-4) << c.what;
        EXPECT_NEAR(player->mWalkSpeed, c.expect.walk, 1e-4) << c.what;
        EXPECT_NEAR(player->mSteerMaxRotaSpeed, c.expect.steerMax, 1e-3) << c.what;
        EXPECT_NEAR(player->mSteerRotaAcc, c.expect.steerAcc, 1e-3) << c.what;
        EXPECT_TRUE(player->characterInfo) << c.what;
        EXPECT_EQ(player->cracftInfo, ItemSystem::instance().GetItemInfo(30001)) << c.what;
        player->DoDestroy();
    }
    // These are the values left by the last row, the one that learned 11005 to 11007. The 6 is the
    // same percentage that raised the car's speed there.
    EXPECT_NEAR(LogicGame::instance().mTechno_CarSpeed, 6.0f, 1e-5f);
    EXPECT_NEAR(LogicGame::instance().mTechno_BoatSpeed, 7.0f, 1e-5f);
}

TEST_F(RacerCoreTest, WithoutAGunRecordThePreviousBaseValuesStayAndOtherDriversAreLeftAlone) {
    LogicGame& game = LogicGame::instance();
    game.mCarBaseParam.mBaseSpeed = 33.0f;
    game.mCarBaseParam.mBaseDrift_2 = 5.0f;
    // The gun is current but was never given to the player, so there is no record to compute from
    // and the 33 and 5 set above must come through. Steering acceleration still gets its 15: 5 +
    // 15 = 20.
    Archive().mCurGunId = 30001;
    auto player = NPC::Create<TestCar>();
    player->InitCapability();
    EXPECT_EQ(player->mMaxSpeed, 33.0f);
    EXPECT_EQ(player->mSteerRotaAcc, 20.0f);
    EXPECT_FALSE(player->craftData);

    auto ai = NPC::Create<AiCar>(false, nullptr);
    ai->InitCapability();
    // The AI car keeps its own 66 and does not pick up the 33 in the shared base values.
    EXPECT_EQ(ai->mMaxSpeed, 66.0f);
    player->DoDestroy();
    ai->DoDestroy();
}

TEST_F(RacerCoreTest, APlayerAtExactlyZeroHpDrivesOnAndTheNextHurtLeadsToTheReviveOffer) {
    auto player = Join(NPC::Create<TestCar>());
    player->mStopRace = false;
    player->mHp = 30;
    player->mHpShowTime = 0.0f;
    // 30 - 30 leaves exactly 0, which does not count as dead: the check acts only below zero. The
    // hurt also restarts the 2 s during which the HP is shown.
    player->Onhurt(30);
    player->CheckIfReLive();
    EXPECT_EQ(player->mHp, 0);
    EXPECT_EQ(player->mHpShowTime, 2.0f);
    EXPECT_FALSE(player->mStopRace);

    // This hit takes the HP below zero, so the check now stops the car and sets the HP back to 0.
    player->Onhurt(7);
    player->CheckIfReLive();
    EXPECT_EQ(player->mHp, 0);
    EXPECT_TRUE(player->mStopRace);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_TRUE(calls.empty()) << "the offer waits 2 s";
    // The wait is tested from both sides: nothing after 120 frames, the offer within the next 10.
    // The margin absorbs rounding in the summed frame times.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowReLive"}));
    EXPECT_TRUE(LogicGame::instance().mPause);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(RacerCoreTest, AfterTwoRevivesADeathEndsTheRaceAndAFinishedRaceOnlyStopsTheCar) {
    struct Case {
        const char* what;
        uint32_t mission;
        uint32_t revives;
        bool raceOver;
        std::vector<std::string> calls;
    };
    // Two or more used revives end the run, through a different call for a mission than for the
    // endless mode. Once the race is over no finish is reported, however many revives are left.
    const Case cases[] = {{"a mission is lost", 1, 2, false, {"FinishGame lose"}},
                          {"an endless run ends", 1000, 3, false, {"FinishEndless"}},
                          {"over already", 1, 2, true, {}},
                          {"over already, revives left", 1, 0, true, {}}};
    for (const Case& c : cases) {
        UseMission(c.mission);
        LogicGame& game = LogicGame::instance();
        game.m_ReLiveCnt = c.revives;
        game.mRaceOver = c.raceOver;
        auto player = Join(NPC::Create<TestCar>());
        player->mStopRace = false;
        player->mHp = -5;
        // Drops whatever joining the race may have recorded, so that only the effects of the death
        // are compared.
        calls.clear();
        player->CheckIfReLive();
        // 140 frames outlast the 2 s wait, so an empty list means that nothing comes late either.
        for (int i = 0; i < 140; ++i) Frame();
        EXPECT_EQ(Finishes(), c.calls) << c.what;
        EXPECT_EQ(player->mHp, 0) << c.what;
        EXPECT_TRUE(player->mStopRace) << c.what;
        ResetRace();
    }
}

TEST_F(RacerCoreTest, AnAiRacerComesBackAfterFiveSecondsWithAHundredHp) {
    ReadCircleCheckPoints(12, 50.0f);
    auto ai = Join(NPC::Create<AiCar>(false, nullptr));
    ai->mMaxHp = 300;
    ai->mHp = 0;
    ai->StopEngineNow();
    ai->mAI_ReLiveTi = 5.0f;
    int frames = 0;
    while (ai->mStopRace && frames < 1000) {
        Frame(0.1f);
        ++frames;
    }
    // 5 s in steps of 0.1: back on the 50th or, by rounding, the 51st.
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 51);
    // The racer returns with a fixed 100, neither its maximum of 300 nor a share of it.
    EXPECT_EQ(ai->mHp, 100);
    EXPECT_EQ(ai->mAI_ReLiveTi, 0.0f);
}

TEST_F(RacerCoreTest, AiModelNumbersAreSixToEightInADuelAndOneToEightOtherwise) {
    auto racer = NPC::Create<AiCar>(false, nullptr);
    for (auto [mission, low] : {std::pair{3u, 6}, std::pair{1u, 1}}) {
        UseMission(mission);
        std::set<int32_t> seen;
        // With 400 draws from at most eight numbers, missing one by chance is practically
        // impossible if the draws are even. Comparing whole sets catches both a number out of
        // range and one that never comes up.
        for (int i = 0; i < 400; ++i) seen.insert(racer->AiSetRandomCar());
        std::set<int32_t> all;
        for (int n = low; n <= 8; ++n) all.insert(n);
        EXPECT_EQ(seen, all) << mission;
    }
    racer->DoDestroy();
}

TEST_F(RacerCoreTest, TheDriverAnimationFollowsTheSteeringUntilTheFinish) {
    auto racer = NPC::Create<TestCar>();
    // Only the sign of the axis counts: half and full left both give -1.
    const std::pair<float, int32_t> steps[] = {{-0.5f, -1}, {-1.0f, -1}, {0.3f, 1}, {0.0f, 0}};
    for (auto [axis, state] : steps) {
        racer->mAxisH = axis;
        racer->UpdateCharacterAnima();
        EXPECT_EQ(racer->mCharacterAnimaState, state) << axis;
    }
    // Full right steering would give 1, but nitro overrides it with 0.
    racer->mAxisH = 1.0f;
    racer->mSpeedUp = true;
    racer->UpdateCharacterAnima();
    EXPECT_EQ(racer->mCharacterAnimaState, 0) << "nitro";
    racer->PlayWinAnima();
    racer->mSpeedUp = false;
    // The axis is still 1 and nitro is off, so an ordinary update would switch to 1; the winning
    // pose has to hold against it.
    racer->UpdateCharacterAnima();
    EXPECT_EQ(racer->mCharacterAnimaState, NPC::ANIMA_FINAL);
    racer->DoDestroy();
}

}  // namespace
}  // namespace race_test
