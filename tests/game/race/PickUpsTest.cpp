// Pick-ups placed along the ring and counted, the pet's perks, the missile threat's chances and the
// track sections the player's car enters and leaves.

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/SectionVision.h"
#include "race/CarBehaviour.h"
#include "race/Pet.h"
#include "race/RaceMetaServices.h"
#include "race/SectionBehaviour.h"
#include "tests/game/race/RaceSetUpEnv.h"

namespace race_test {
namespace {

class PickUpsTest : public RaceSetUpTest {
protected:
    // The lucky chest callback a test installs refers to a local of that test, so it must not
    // outlive it.
    void TearDown() override {
        RaceMetaServices::Reset();
        RaceSetUpTest::TearDown();
    }

    static size_t Tagged(const char* tag) { return engine::GameObject::FindGameObjectsWithTag(tag).size(); }

    /// A track section with some scenery and its volume.
    static engine::GameObject* Section(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetTag("TSectionVision");
        go->AddComponent<SectionVision>();
        // The tests read whether this child is active to tell a shown section from a hidden one.
        engine::GameObject::Create("Scenery", go)->AddComponent<engine::MeshRenderer>();
        go->AddComponent<engine::BoxCollider>()->isTrigger = true;
        return go;
    }

    /// The player's pet of that kind at a level.
    static void ChoosePet(uint32_t petId, uint32_t level) {
        // Call this before Pet::Create, which builds the pet from the chosen id and the level
        // stored here.
        Own(petId).mCharacterLevel = level;
        Archive().mCurPetId = petId;
    }
};

TEST_F(PickUpsTest, PickUpsLieEveryFortyCheckPointsFromTenAndChestsAndBoxesOnlyWithTheLuckyChest) {
    struct Case {
        int n;
        bool lucky;
        size_t picks, chests, boxes;
    };
    // With 120 checkpoints the picks fall at 10, 50 and 90, hence three; 60 checkpoints give just
    // one.
    for (Case c : {Case{60, false, 1, 0, 0}, Case{60, true, 1, 0, 1}, Case{120, true, 3, 1, 2}, Case{120, false, 3, 0, 0}}) {
        RaceMetaServices::Current().showLuckyChest = [&c] { return c.lucky; };
        // Reading the checkpoints places the pick-ups, so those of the previous case must go
        // first. They are destroyed immediately because a deferred destroy could leave them in the
        // tag counts.
        for (const char* tag : {"Coin", "ShuiJing", "SuiPian", "Chest", "PropBox"})
            for (auto* go : engine::GameObject::FindGameObjectsWithTag(tag)) engine::GameObject::DestroyImmediate(go);
        ReadCircleCheckPoints(c.n, 200.0f);
        EXPECT_EQ(Tagged("Coin") + Tagged("ShuiJing") + Tagged("SuiPian"), c.picks) << c.n << " " << c.lucky;
        EXPECT_EQ(Tagged("Chest"), c.chests) << c.n << " " << c.lucky;
        EXPECT_EQ(Tagged("PropBox"), c.boxes) << c.n << " " << c.lucky;
    }
    // On one of five lanes beside checkpoint 10, half a unit up.
    const CheckPoint& cp = *LogicGame::instance().mCheckPointList[10];
    for (const char* tag : {"Coin", "ShuiJing", "SuiPian"})
        for (auto* go : engine::GameObject::FindGameObjectsWithTag(tag)) {
            Vector3 d = go->transform()->Position() - cp.GetPoint();
            // Skips the pick-ups of other checkpoints. Checkpoint 50 lies 120 degrees further
            // round a ring of radius 200, some 346 units away, while the outermost lane is only 12
            // units out.
            if (d.Magnitude() > 20.0f) continue;
            EXPECT_NEAR(Vector3::Dot(d, cp.GetUpDir()), 0.5f, 1e-3f);
            // Lanes are 6 units apart, but 3 for SuiPian; dividing by the spacing must give a
            // whole number from -2 to 2.
            float lane = Vector3::Dot(d, cp.GetLeftDir()) / (std::string(tag) == "SuiPian" ? 3.0f : 6.0f);
            EXPECT_NEAR(lane, std::round(lane), 1e-3f);
            EXPECT_LE(std::fabs(lane), 2.0f);
            EXPECT_TRUE(go->transform()->Find("PropEffect"));
        }
}

TEST_F(PickUpsTest, EachPickCountsItsUnitsWithTipComboAndAPetMayDoubleACoin) {
    LogicGame& game = LogicGame::instance();
    UseMission(1);
    game.mStartRace = true;
    game.PickCoin(1);
    game.PickCrystal(1);
    game.PickFengMi(1);
    game.PickFragment(1);
    game.PickChest(1);
    EXPECT_EQ(game.mCoin, 100u);
    EXPECT_EQ(game.mCrystal, 12u);
    EXPECT_EQ(game.mScore, 15u);
    EXPECT_EQ(game.mFragment, 4u);
    EXPECT_EQ(game.mChest, 1u);
    EXPECT_EQ(hud->Take(), (std::vector<std::string>{"coins 100", "got Coin 100", "got Crystal 12", "got FengMi 15",
                                                     "got Fragment 4", "got Chest 1"}));
    EXPECT_EQ(game.GetComboCount(), 4u) << "five picks: a chain of count 4";

    // A pet 40004 whose chance reaches 1 doubles every coin: 0.2 x 1.08^k >= 1 from level 22 on.
    ChoosePet(Pet::DOUBLE_COIN_ID, 22);
    game.mPlayerHost = NPC::Create<TestCar>();
    Pet::Create(game.mPlayerHost);
    ASSERT_TRUE(game.mPlayerHost->mPet);
    // Each level above the first multiplies the chance by 1.08, so level 22 has 21 steps: 0.2 x
    // 5.03 = 1.007. Level 21 would stop at 0.93 and make the doubling a matter of luck.
    EXPECT_GE(game.mPlayerHost->mPet->mDoubleCoinPro, 1.0f);
    // The total and the recorded HUD calls are cleared so that the 200 below comes from this pick
    // alone.
    game.mCoin = 0;
    hud->Take();
    game.PickCoin(1);
    EXPECT_EQ(game.mCoin, 200u);
    EXPECT_EQ(hud->Take(), (std::vector<std::string>{"coins 200", "got Coin 200"}));
    game.mPlayerHost->DoDestroy();
}

TEST_F(PickUpsTest, APetsPerkGrowsWithItsLevelAndTheFirstPetRepeatsItsRollWithinAThirdOfASecond) {
    ChoosePet(Pet::NO_SPEED_DOWN_HIT_PMC_ID, 3);
    auto player = Join(NPC::Create<TestCar>());
    std::shared_ptr<Pet> pet = Pet::Create(player);
    ASSERT_EQ(player->mPet, pet);
    // Level 3 means two growth steps, about 0.233; the perk of another pet kind stays at 0.
    EXPECT_NEAR(pet->mNoSpeedDownHitPMCPro, 0.2f * 1.08f * 1.08f, 1e-6f);
    EXPECT_EQ(pet->mDoubleCoinPro, 0.0f);
    EXPECT_TRUE(pet->mTrans) << "the model floats beside the car";
    for (int i = 0; i < 200; ++i) runtime.Step(kDt);  // past the first tip's 3 s
    // Rolls within 0.3 s repeat the first; later ones draw again.
    std::vector<bool> results;
    // The ten repeats cover 0.2 s, inside the 0.3 s window, and the pause puts the next burst 0.4
    // s after this one's first roll. The window has to run from the draw itself: if each repeat
    // renewed it, no burst would draw again and all results would be equal.
    for (int burst = 0; burst < 20; ++burst) {
        bool first = pet->IfTriggerNoSpeedDownHitPMC();
        for (int i = 0; i < 10; ++i) {
            runtime.Step(0.02f);
            EXPECT_EQ(pet->IfTriggerNoSpeedDownHitPMC(), first) << burst;
        }
        results.push_back(first);
        runtime.Step(0.2f);
    }
    EXPECT_NE(std::count(results.begin(), results.end(), true), 0);
    EXPECT_NE(std::count(results.begin(), results.end(), false), 0);
    // The same tip shows at most once in 3 s.
    std::vector<std::string> tips;
    for (const std::string& call : hud->calls)
        if (call.rfind("pet ", 0) == 0) tips.push_back(call);
    // Twenty bursts of 0.4 s last 8 s, which has room for tips at about 0, 3 and 6 s.
    EXPECT_LE(tips.size(), 3u) << "8 s of bursts";
    EXPECT_GE(tips.size(), 1u);

    // Standing, the pet floats 1.2 ahead, 2 right and 1 up.
    player->mNowSpeed = 0.0f;
    pet->DoUpdate(kDt);
    engine::Transform* car = player->mRigidbodyTransform.Get();
    Vector3 expected = car->Position() + car->Right() * 2.0f + Vector3::Up() + car->Forward() * 1.2f;
    EXPECT_LT(Vector3::Distance(pet->mTrans->Position(), expected), 1e-3f);
    // A top speed of 0 keeps it there too, whatever the speed.
    player->mMaxSpeed = 0.0f;
    // Only the pet is updated, so the car has not moved and the expected point from above still
    // holds.
    player->mNowSpeed = 30.0f;
    pet->DoUpdate(kDt);
    EXPECT_LT(Vector3::Distance(pet->mTrans->Position(), expected), 1e-3f);
    player->DoDestroy();
    // The test still owns the Pet itself, so it is the handle to the model that has to become
    // empty.
    EXPECT_FALSE(pet->mTrans) << "the racer's tear-down takes the pet";
}

TEST_F(PickUpsTest, ABoostPadWithTheThirdPetAlwaysMakesTheCarInvisible) {
    ChoosePet(Pet::INVISIBLE_JIASUDAI_ID, 1);
    auto player = Join(NPC::Create<TestCar>());
    Pet::Create(player);
    player->TriggerSpeedUpJSD();
    EXPECT_TRUE(player->mSpeedUp);
    // The expected invisibility follows from the boost: the inner part is 0.7 of the whole
    // duration.
    EXPECT_FLOAT_EQ(player->mInterSpeedUpDuration, 0.7f * player->mSpeedUpDuration);
    EXPECT_TRUE(player->mIsInvisible);
    EXPECT_NEAR(player->mInvisibleTime, 0.2f, 1e-6f);
}

TEST_F(PickUpsTest, TheMissileThreatAimsAtTheFrontMoreThanTheBackAndNeverBefore15Seconds) {
    UseMission(20);
    LogicGame& game = LogicGame::instance();
    auto player = Join(NPC::Create<TestCar>());
    std::vector<std::shared_ptr<NPC>> field;
    for (int i = 0; i < 5; ++i) field.push_back(Join(NPC::Create<TestCar>()));
    // The created cars are marked as AI drivers so that they form the field the player is ranked
    // against.
    for (auto& ai : field) ai->mDriverType = NPC::DRIVER_AI;
    game.mPlayerHost = player;
    // The player leads, is fifth, is last.
    for (auto [lap, chance] : {std::pair{3, 42.9f}, std::pair{0, 21.45f}, std::pair{-1, 0.0f}}) {
        for (size_t i = 0; i < field.size(); ++i) field[i]->mCurLap = i == 0 ? -1 : 1;
        // Laps alone set the order here. With field[0] on lap -2 and the other four on lap 1, a
        // player on lap 0 is fifth of six and gets half the leader's chance, 21.45 of 42.9.
        if (lap == 0) field[0]->mCurLap = -2;
        player->mCurLap = lap;
        EXPECT_NEAR(game.AimChance(), chance, 1e-3f) << lap;
    }
    // The chance also depends on the mission: the leader's 42.9 in mission 20 is only 13 in
    // mission 1.
    UseMission(1);
    player->mCurLap = 3;
    EXPECT_FLOAT_EQ(game.AimChance(), 13.0f);
    // Before 15 s of race clock the countdown runs on without a check.
    game.mStartRace = true;
    // The countdown is already due, so only the race clock holds the check back: 14 + 0.5 s is too
    // early, and another 0.6 s makes 15.1 s, where the check runs and the countdown restarts at
    // 10.
    game.mCheckMiaozhunFreqTi = 0.0f;
    game.mTimeEscape = 14.0f;
    game.DoUpdate(0.5f);
    EXPECT_LT(game.mCheckMiaozhunFreqTi, 0.0f);
    game.DoUpdate(0.6f);
    EXPECT_FLOAT_EQ(game.mCheckMiaozhunFreqTi, 10.0f) << "checked once past 15 s";
}

TEST_F(PickUpsTest, TheSectionsThePlayerIsInAndThoseTheyNameAreShownTheOthersHidden) {
    auto section = &PickUpsTest::Section;
    engine::GameObject* a = section("A");
    engine::GameObject* b = section("B");
    engine::GameObject* c = section("C");
    // The naming goes one way: A lists B, while B and C list nothing.
    a->GetComponent<SectionVision>()->VisibleSections.emplace_back(b);
    UseMission(1);
    LogicGame::instance().DoInit();
    auto* behaviour = LogicGame::instance().mPlayerHost->mMainGO->GetComponent<CarBehaviour>();
    ASSERT_TRUE(behaviour);
    auto shown = [](engine::GameObject* s) { return s->FindChild("Scenery")->ActiveSelf(); };
    // The trigger handlers are called directly, so no car has to be driven through the volumes.
    behaviour->OnTriggerEnter(a->GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(shown(a));
    EXPECT_TRUE(shown(b)) << "named by A";
    EXPECT_FALSE(shown(c));
    behaviour->OnTriggerEnter(c->GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(shown(c));
    // The player is still inside C, so leaving A hides only A and the B that A alone had named.
    behaviour->OnTriggerExit(a->GetComponent<engine::BoxCollider>());
    EXPECT_FALSE(shown(a));
    EXPECT_FALSE(shown(b));
    EXPECT_TRUE(shown(c));
}

TEST_F(PickUpsTest, OnlyThePlayersCarMeetsTheSectionsTheOtherRacersAndTrafficPassThemUnheard) {
    // The volumes exist before DoInit and before the traffic, so each racer is created with both
    // already in the scene.
    engine::Collider* volumes[] = {Section("A")->GetComponent<engine::Collider>(), Section("B")->GetComponent<engine::Collider>()};
    UseMission(1);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    // Traffic joins once the race runs.
    game.mStartRace = true;
    // A countdown below zero makes the next call create a traffic car at once, without any time
    // passing; it joins at the end of the list.
    game.mTimeToCreatePingminChe = -1.0f;
    game.CreatePingminChe(0.0f);
    ASSERT_TRUE(game.mPlayersList.back()->pIsPingminChe());
    ASSERT_GT(game.mPlayersList.size(), 2u);
    for (const std::shared_ptr<NPC>& racer : game.mPlayersList) {
        engine::Collider* box = racer->mMainGO->FindChild("PhsRoot")->GetComponent<engine::Collider>();
        for (engine::Collider* volume : volumes)
            EXPECT_EQ(engine::Physics::GetIgnoreCollision(box, volume), !racer->pIsHost()) << racer->mMainGO->Name();
    }
}

}  // namespace
}  // namespace race_test
