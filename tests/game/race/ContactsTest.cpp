// Contacts with rails and racers, the power-up states they touch, the missile's strike and the spin-out's
// damage and the pet that dodges it.

#include "engine/render/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "race/AiCar.h"
#include "race/CameraMgr.h"
#include "race/LogicEndless.h"
#include "race/Pet.h"
#include "tests/game/race/RaceSetUpEnv.h"

namespace race_test {
namespace {

// Feeds hand-built contacts straight into the cars' Notify methods, so each test chooses the
// point, the normal and whether the contact has just begun. The pushes collect in lists on the
// car, and CalcCollectionsList later turns them into movement and lost speed.
class ContactsTest : public RaceSetUpTest {
protected:
    void SetUp() override {
        RaceSetUpTest::SetUp();
        UseMission(1);
        LogicGame::instance().mStartRace = true;
        // The camera manager is shared by the tests; a shake left running would make a check for a
        // new one pass.
        CameraMgr::instance().mShakeTime = 0.0f;
    }

    /// A contact with an object of that name at a point, its normal pointing toward the racer.
    engine::Collision Contact(const char* name, Vector3 point, Vector3 normal, engine::GameObject* root = nullptr) {
        engine::GameObject* other = engine::GameObject::Create(name, root);
        engine::Collision c;
        c.gameObject = other;
        // Without a root the object stands for its own body, as the rail does; with one it is a
        // part of that body.
        c.bodyRoot = root ? root : other;
        engine::ContactPoint p;
        p.point = point;
        p.normal = normal;
        c.contacts.push_back(p);
        return c;
    }

    std::shared_ptr<TestCar> PlayerAt(int32_t cp, float offset = 0.0f) {
        auto player = Join(NPC::Create<TestCar>());
        PlaceAt(*player, cp, offset);
        player->mMaxHp = player->mHp = 100;
        return player;
    }

    std::shared_ptr<AiCar> AiAt(int32_t cp, bool traffic, float offset = 0.0f) {
        auto ai = Join(NPC::Create<AiCar>(traffic, nullptr));
        PlaceAt(*ai, cp, offset);
        ai->mHp = ai->mMaxHp = 100;
        return ai;
    }

    /// The race as before the next case of a table.
    void NextCase(uint32_t mission) {
        // The reset comes first, since what follows refills the shared game object: mission, ring,
        // HUD and start flag. A setting added to SetUp has to be repeated here, or the later cases
        // of a table may run without it.
        ResetRace();
        UseMission(mission);
        ReadCircleCheckPoints(kRingCheckPoints, kRadius);
        LogicGame::instance().mUIPage = hud;
        LogicGame::instance().mStartRace = true;
        CameraMgr::instance().mShakeTime = 0.0f;
    }

    // The id doubles as the index in the list, so it must be one the ring has.
    static const CheckPoint& Cp(int32_t id) { return *LogicGame::instance().mCheckPointList[static_cast<size_t>(id)]; }
};

TEST_F(ContactsTest, ThePlayerScrapingARailIsPushedOffOncePerFrameAndCrashesOnlyFastEnough) {
    struct Case {
        float speed;
        bool effect;
        bool shake;
    };
    // Between 20 and 26 the crash effect sets in, between 26 and 31 the camera shake as well.
    for (Case c : {Case{20, false, false}, Case{26, true, false}, Case{31, true, true}}) {
        auto player = PlayerAt(10, 14.0f);
        player->mNowSpeed = c.speed;
        // Into the outer rail, a little outward of the track.
        Vector3 out = Cp(10).GetRightDir();
        player->mVelocity = out * 5.0f;
        LogicGame::instance().RunComboAction(EComboAction::Drift);
        ASSERT_TRUE(LogicGame::instance().mIsBeginCombo);
        engine::Collision rail = Contact("Hulan", Cp(10).GetPoint() + out * 16.2f, -out);
        player->NotifyCollisionHulan(rail, true);
        EXPECT_FALSE(LogicGame::instance().mIsBeginCombo) << c.speed << ": the first frame breaks the combo";
        LogicGame::instance().RunComboAction(EComboAction::Drift);
        // Each frame of the scrape adds a push of its own, 1 + 3 = 4 in the list, while the combo
        // is broken by the first alone.
        for (int i = 0; i < 3; ++i) player->NotifyCollisionHulan(rail, false);
        EXPECT_TRUE(LogicGame::instance().mIsBeginCombo) << "the later frames do not";
        ASSERT_EQ(player->mHulanCollisionPassList.size(), 4u);
        // The rail's face as the ray from the checkpoint finds it: straight back toward the line.
        EXPECT_LT(Vector3::Angle(player->mLastCollisionHulanNormal, -out), 2.0f);
        // The outward speed of 5 times 1.8 gives a push near 9; the slack is for the ray's normal,
        // which may differ a little from the contact's.
        EXPECT_NEAR(player->mHulanCollisionPassList[0], 1.8f * 5.0f, 0.2f);
        EXPECT_EQ(player->mBodyTransform->Find("PengZhuang") != nullptr, c.effect) << c.speed;
        EXPECT_EQ(CameraMgr::instance().mShakeTime > 0.0f, c.shake) << c.speed;
        // The pushes fade and the speed falls toward 95 % meanwhile.
        player->mMoveSpeed = 40.0f;
        player->mMoveDelta = Vector3::Zero();
        player->CalcCollectionsList(0.1f);
        // 95 % of 40 is 38, and 0.1 s takes a tenth of the 2 between them: 39.8.
        EXPECT_NEAR(player->mMoveSpeed, 40.0f - 2.0f * 0.1f, 1e-3f);
        EXPECT_LT(Vector3::Dot(player->mMoveDelta, out), 0.0f) << "pushed back in";
        for (int i = 0; i < 30; ++i) player->CalcCollectionsList(0.1f);
        EXPECT_TRUE(player->mHulanCollisionPassList.empty());
        NextCase(1);
    }
}

TEST_F(ContactsTest, AnAiRacerIsPushedByTheRelativeSpeedAndSlowsTowardSeventyTwoPercent) {
    auto player = PlayerAt(20);
    auto ai = AiAt(21, false);
    player->mVelocity = Cp(20).GetDirection() * 40.0f;
    ai->mVelocity = Cp(20).GetDirection() * 20.0f;
    // The AI's normal points from the player toward it, with a little vertical part that is dropped.
    engine::Collision hit = Contact("PhsRoot", ai->mRigidbodyTransform->Position(), (Cp(20).GetDirection() + Vector3::Up() * 0.2f).Normalized());
    ai->NotifyCollisionOther(hit, player.get(), true);
    ASSERT_EQ(ai->mOtherCollisionPassList.size(), 1u);
    Vector3 n = hit.contacts[0].normal;
    // The normal is flattened but not made unit length again: its level part is 1 / sqrt(1.04),
    // about 0.98, so a speed difference of 20 gives a push of about 19.6.
    float expected = Vector3::Dot(player->mVelocity - ai->mVelocity, Vector3(n.x, 0.0f, n.z));
    EXPECT_NEAR(ai->mOtherCollisionPassList[0], expected, 1e-3f);
    ai->NotifyCollisionOther(hit, player.get(), false);
    EXPECT_EQ(ai->mOtherCollisionPassList.size(), 1u) << "a lasting contact pushes once";
    ai->mMoveSpeed = 50.0f;
    ai->mMoveDelta = Vector3::Zero();
    ai->CalcCollectionsList(0.1f);
    // 72 % of 50 is 36, so 14 are to be lost; 0.1 s takes a fifth of that, 2.8, twice the share a
    // rail takes.
    EXPECT_NEAR(ai->mMoveSpeed, 50.0f - 14.0f * 0.2f, 1e-3f);
    EXPECT_GT(Vector3::Dot(ai->mMoveDelta, Cp(20).GetDirection()), 0.0f);
    EXPECT_NEAR(ai->mMoveDelta.y, 0.0f, 1e-5f);
}

TEST_F(ContactsTest, TrafficHurtsThePlayerByMissionUnlessShieldedOrInvisible) {
    for (auto [mission, damage] : {std::pair{1u, 7}, std::pair{10u, 10}, std::pair{30u, 16}}) {
        NextCase(mission);
        auto player = PlayerAt(30);
        auto traffic = AiAt(31, true);
        player->mNowSpeed = 10.0f;
        engine::Collision hit = Contact("PhsRoot", player->mRigidbodyTransform->Position(), -Cp(30).GetDirection());
        // Both cars are told of the contact, and each call settles just its own side: here the
        // player's health and push, below the traffic car's tumble.
        player->NotifyCollisionOther(hit, traffic.get(), true);
        EXPECT_EQ(player->mHp, 100 - damage) << mission;
        EXPECT_EQ(player->mOtherCollisionPassList.size(), 1u) << "and pushed";
        // The traffic car, hit by the player, tumbles off with the sound of the hit.
        calls.clear();
        traffic->NotifyCollisionOther(hit, player.get(), true);
        // The tumble's remaining time; CalcMoveDirection counts it down and removes the car at its
        // end.
        EXPECT_EQ(traffic->mFangunTimeToDestroyPingminChe, 2.0f);
        EXPECT_EQ(calls, (std::vector<std::string>{"sound hit"}));
        NextCase(1);
    }
    LogicGame& game = LogicGame::instance();
    auto player = PlayerAt(30);
    auto traffic = AiAt(31, true);
    engine::Collision hit = Contact("PhsRoot", player->mRigidbodyTransform->Position(), -Cp(30).GetDirection());

    // Shielded: pushed, not hurt, the defence tip, the combo kept.
    player->TriggerInvincible();
    game.RunComboAction(EComboAction::Drift);
    // Empties the HUD record, so what the shield itself showed does not mix with the tip of the
    // contact.
    hud->Take();
    calls.clear();
    player->NotifyCollisionOther(hit, traffic.get(), true);
    EXPECT_EQ(player->mHp, 100);
    EXPECT_EQ(player->mOtherCollisionPassList.size(), 1u);
    EXPECT_EQ(hud->Take(), (std::vector<std::string>{"defense"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Shield"}));
    EXPECT_TRUE(game.mIsBeginCombo);

    // Invisible: through it with a small boost for each contact begin, nothing else on either side.
    player->mIsInvincible = false;
    // The shield was taken off by hand; with both contact lists emptied too, nothing is left of
    // the shielded hit when the invisible one is judged.
    player->mOtherCollisionPassList.clear();
    player->mOtherCollisionList.clear();
    player->TriggerInvisible(5.0f);
    calls.clear();
    player->NotifyCollisionOther(hit, traffic.get(), true);
    traffic->NotifyCollisionOther(hit, player.get(), true);
    EXPECT_TRUE(player->mSmallSpeedUp);
    EXPECT_EQ(player->mHp, 100);
    EXPECT_TRUE(player->mOtherCollisionPassList.empty());
    EXPECT_EQ(traffic->mFangunTimeToDestroyPingminChe, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"sound MiniN2o"}));
    player->NotifyCollisionOther(hit, traffic.get(), true);
    EXPECT_EQ(calls.size(), 1u) << "a second boost while one runs makes no sound";
}

TEST_F(ContactsTest, ThePlayersMissileSpinOutCostsByMissionAndAShieldStopsIt) {
    for (auto [mission, damage] : {std::pair{2u, 25}, std::pair{4u, 39}, std::pair{30u, 46}}) {
        NextCase(mission);
        auto player = PlayerAt(30);
        player->mMaxHp = player->mHp = 200;
        player->TriggerLoseControl(true, -1.0f);
        EXPECT_EQ(player->mHp, 200 - damage) << mission;
        EXPECT_TRUE(player->mIsLoseControl);
        EXPECT_EQ(player->mLoseControlRotate, 1080.0f);
        // A new value, so that a second charge would show up whatever the mission costs.
        player->mHp = 50;
        player->TriggerLoseControl(true, -1.0f);
        EXPECT_EQ(player->mHp, 50) << "a spin-out ignores a new one";
        NextCase(1);
    }
    auto player = PlayerAt(30);
    player->TriggerInvincible();
    hud->Take();
    player->TriggerLoseControl(true, -1.0f);
    EXPECT_FALSE(player->mIsLoseControl);
    EXPECT_EQ(player->mHp, 100);
    EXPECT_EQ(hud->Take(), (std::vector<std::string>{"defense"}));
}

TEST_F(ContactsTest, AMissileFiredThreeToTheRightStrikesTwoAiRacersInItsLaneAndNeverThePlayer) {
    auto player = PlayerAt(5, 3.0f);
    player->mStopRace = true;
    auto first = AiAt(12, false, 3.0f);
    auto second = AiAt(30, false, 3.0f);
    auto aside = AiAt(20, false, -8.0f);
    // Stopped cars keep their places, so the lane offsets still hold when the missile arrives. The
    // one aside stands at checkpoint 20, between the two targets, so the missile has to pass it.
    for (const auto& ai : {first, second, aside}) ai->mStopRace = true;
    // Hands the cars' new positions to the physics before the missile is fired.
    engine::Physics::SyncTransforms();
    player->TriggerMafengwo();
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Missile"}));
    // Ends with the frame of the hit, so the spin is read while almost whole; the 200 frames bound
    // a miss.
    for (int i = 0; i < 200 && first->mHp == 100; ++i) Frame();
    EXPECT_EQ(first->mHp, 60);
    EXPECT_TRUE(first->mIsLoseControl);
    // 1.8 x 600 = 1080 degrees; the slack of three frames covers turning already done when the
    // loop stops.
    EXPECT_NEAR(first->mLoseControlRotate, 1.8f * 600.0f, 600.0f * 3 * kDt) << "1.8 s at 600 a second";
    EXPECT_EQ(first->mLoseControlRotateSpeed, 600.0f);
    // A second hit during the spin does nothing.
    first->NotifyCollisionMafengwo({});
    EXPECT_EQ(first->mHp, 60);
    // The first strike did not use the missile up: no second one is fired.
    for (int i = 0; i < 300 && second->mHp == 100; ++i) Frame();
    EXPECT_EQ(second->mHp, 60);
    EXPECT_EQ(aside->mHp, 100) << "out of its lane";
    EXPECT_EQ(player->mHp, 100);
    EXPECT_FALSE(player->mIsLoseControl);
}

TEST_F(ContactsTest, InAnEndlessRunTheSpinOutCostsByTheMapRacedNotTheMapTheListsShow) {
    LogicEndless& endless = LogicEndless::instance();
    for (auto [map, damage] : {std::pair{1, 20}, std::pair{2, 30}, std::pair{3, 40}}) {
        NextCase(1000);
        endless.pSelectedMapId(map);
        // The leaderboard pages have moved on to another map since the run started.
        endless.pCurMapId(map == 3 ? 1 : 3);
        auto player = PlayerAt(30);
        player->TriggerLoseControl(true, -1.0f);
        EXPECT_TRUE(player->mIsLoseControl) << map;
        // The map of the lists would cost 40, 40 and 20 here instead of 20, 30 and 40, so each
        // case tells the two apart.
        EXPECT_EQ(player->mHp, 100 - damage) << map;
    }
    // The endless object is shared, so the chosen map is put back for the tests after this one.
    endless.pSelectedMapId(1);
    NextCase(1);
}

TEST_F(ContactsTest, TheMissileDodgingPetShieldsACarWithoutADriverAnimationAndAnAiFadesWithoutARenderer) {
    Own(Pet::MISS_MAFENGWO_ID).mCharacterLevel = 1;
    Archive().mCurPetId = Pet::MISS_MAFENGWO_ID;
    auto player = PlayerAt(30);
    std::shared_ptr<Pet> pet = Pet::Create(player);
    ASSERT_EQ(player->mPet, pet);
    ASSERT_FALSE(player->mCharacterAnima) << "nothing in the race makes a driver animation";
    // At 1 the dodge is certain and at 0, further down, impossible, so chance plays no part in the
    // test.
    pet->mMissMafengwoPro = 1.0f;
    hud->Take();
    calls.clear();
    player->TriggerLoseControl(true, -1.0f);
    EXPECT_FALSE(player->mIsLoseControl);
    EXPECT_EQ(player->mHp, 100);
    EXPECT_TRUE(player->mIsInvincible);
    EXPECT_EQ(player->mInvincibleTime, 1.0f);
    std::vector<std::string> shown = hud->Take();
    // Searched for rather than compared as whole lists, so other tips and sounds do not matter.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "defense"), shown.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "sound Shield"), calls.end());
    // A perk that does not fire lets the spin-out through.
    player->UpdateInvincible(1.1f);
    // 1.1 s outlasts the shield of 1.0 s; were it still up, it would stop the next spin-out
    // whatever the pet's chance.
    EXPECT_FALSE(player->mIsInvincible);
    pet->mMissMafengwoPro = 0.0f;
    player->TriggerLoseControl(true, -1.0f);
    EXPECT_TRUE(player->mIsLoseControl);
    EXPECT_EQ(player->mHp, 75);

    // Only the player's car has a renderer to fade; an AI racer goes invisible and back all the same.
    auto ai = AiAt(20, false);
    ASSERT_FALSE(ai->mCharacterRenderer);
    ai->TriggerInvisible(0.5f);
    EXPECT_TRUE(ai->mIsInvisible);
    ai->UpdateInvisible(0.6f);
    EXPECT_FALSE(ai->mIsInvisible);
}

}  // namespace
}  // namespace race_test
