/*
 * Checks the race visuals by building small scenes, stepping the runtime in fixed frames and
 * reading back transforms, active flags and particle counts. The fixture gives each test a fresh
 * CameraMgr, so a test begins with no chase camera. Tests that need one call Followed(), which
 * lays the ring, puts a player on it and has the cameras follow it. Some tests step once before
 * that call or before Init to show that a component does nothing until its camera or racer exists,
 * so moving those calls up would empty the check.
 */
#include <numeric>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "race/CameraMgr.h"
#include "race/CarPointBehaviour.h"
#include "race/CarShadow.h"
#include "race/SceneBillBoard.h"
#include "race/ScreenBillboard.h"
#include "race/SectionBehaviour.h"
#include "race/SpeedBillboard.h"
#include "race/SpeedParticles.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

class TrackVisualsTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // The manager is a singleton, so cameras or a followed racer left by an earlier test would
        // carry over. It is torn down first and then overwritten with a fresh one.
        CameraMgr::instance().DoDestroyRace();
        CameraMgr::instance() = CameraMgr();
    }
    void TearDown() override {
        // Undoes the race cameras before the base fixture takes down its own set-up, the reverse
        // of the order in SetUp.
        CameraMgr::instance().DoDestroyRace();
        RaceTest::TearDown();
    }

    /// The player at checkpoint 0 of a small ring, followed by the race cameras.
    std::shared_ptr<TestCar> Followed() {
        // The ring has to be laid first, because PlaceAt looks up checkpoint 0 in it.
        ReadCircleCheckPoints(12, 50.0f);
        auto player = Join(NPC::Create<TestCar>());
        PlaceAt(*player, 0);
        CameraMgr::instance().SetFollow(player);
        CameraMgr::instance().DoInit();
        return player;
    }

    // The MeshRenderer is what makes the object count for a section; a plain object such as
    // "Scenery" is not collected.
    static engine::GameObject* Drawn(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::MeshRenderer>();
        return go;
    }
};

TEST_F(TrackVisualsTest, ASectionSwitchesTheObjectsOfItsRenderersOnlyWhenItsVisibilityChanges) {
    engine::GameObject* section = engine::GameObject::Create("Section1");
    engine::GameObject* road = Drawn("Road", section);
    engine::GameObject* group = engine::GameObject::Create("Scenery", section);
    engine::GameObject* tree = Drawn("Tree", group);
    auto* behaviour = section->AddComponent<SectionBehaviour>();
    behaviour->DoInit();
    // Road is a direct child and Tree a grandchild, so the count of 2 shows that the search goes
    // below the first level.
    EXPECT_EQ(behaviour->mRenderers.size(), 2u);
    EXPECT_TRUE(behaviour->mVisiable);

    behaviour->SetAllVisible(false);
    EXPECT_FALSE(road->ActiveSelf());
    EXPECT_FALSE(tree->ActiveSelf());
    EXPECT_TRUE(group->ActiveSelf()) << "only the renderers' objects";
    // Already hidden: a renderer switched on meanwhile is left alone.
    road->SetActive(true);
    // The section already holds the hidden state, so this call changes nothing and Road stays on.
    // The next call is a real change and reaches Tree again.
    behaviour->SetAllVisible(false);
    EXPECT_TRUE(road->ActiveSelf());
    behaviour->SetAllVisible(true);
    EXPECT_TRUE(tree->ActiveSelf());
}

// The scale runs linearly with the distance to the camera and then stops: 1.5 + 4 x min(distance,
// 150) / 150. At 75 units that gives 1.5 + 2 = 3.5, and 400 gives the same 5.5 as 150.
TEST_F(TrackVisualsTest, AMarkerGrowsFromOneAndAHalfToFiveAndAHalfOverAHundredAndFiftyUnits) {
    engine::GameObject* marker = engine::GameObject::Create("CarPoint");
    marker->AddComponent<CarPointBehaviour>();
    runtime.Step(kDt);
    EXPECT_EQ(marker->transform()->LocalScale(), Vector3::One()) << "no chase camera, no change";

    Followed();
    // Read once before the loop, so the distances below hold only while the camera stays put
    // during the steps. The player stands still for that reason.
    Vector3 camera = CameraMgr::instance().mMainCameraTrans->Position();
    const std::pair<float, float> cases[] = {{0.0f, 1.5f}, {75.0f, 3.5f}, {150.0f, 5.5f}, {400.0f, 5.5f}};
    for (auto [distance, scale] : cases) {
        marker->transform()->SetPosition(camera + Vector3(0, 0, distance));
        runtime.Step(kDt);
        Vector3 s = marker->transform()->LocalScale();
        EXPECT_NEAR(s.x, scale, 1e-4f) << distance;
        EXPECT_NEAR(s.y, scale, 1e-4f) << distance;
        EXPECT_NEAR(s.z, scale, 1e-4f) << distance;
    }
}

TEST_F(TrackVisualsTest, BillboardsFaceTheChaseCameraWithItsUp) {
    engine::GameObject* card = engine::GameObject::Create("Card");
    card->AddComponent<SceneBillBoard>();
    engine::GameObject* screenCard = engine::GameObject::Create("ScreenCard");
    screenCard->AddComponent<ScreenBillboard>();
    runtime.Step(kDt);
    EXPECT_EQ(card->transform()->Rotation(), Quaternion::Identity()) << "nothing without a chase camera";

    Followed();
    engine::Transform* camera = CameraMgr::instance().mMainCameraTrans.Get();
    // The pitch of 10 degrees tilts the camera's up away from the world's up, so the two are not
    // the same direction here.
    camera->SetRotation(Quaternion::Euler(10, 30, 0));
    card->transform()->SetPosition(camera->Position() + Vector3(20, -3, 40));
    screenCard->transform()->SetPosition(camera->Position() + Vector3(-5, 2, 8));
    runtime.Step(kDt);
    for (engine::GameObject* o : {card, screenCard}) {
        // The camera's position is read again after the step, so the expected direction stays
        // right even if the step moved the camera.
        Vector3 toCamera = camera->Position() - o->transform()->Position();
        EXPECT_LT(Vector3::Angle(o->transform()->Forward(), toCamera), 0.01f) << o->Name();
        EXPECT_LT(Vector3::Dot(o->transform()->Right(), camera->Up()), 1e-4f) << o->Name() << ": upright to the camera";
    }
}

// A burst needs a rise from below 200 to 200 or more. Going from 190 to 210 fires; 250 and 205 do
// not, since the speed never fell below the mark. The drop to 195 arms it again, and exactly 200
// then counts as reached.
TEST_F(TrackVisualsTest, SpeedLinesBurstEachTimeTheShownSpeedRisesThroughTwoHundred) {
    auto player = Followed();
    engine::Camera* screen = CameraMgr::instance().mScreenCamera.Get();
    ASSERT_NE(screen, nullptr);
    engine::GameObject* lines = screen->gameObject()->FindChild("SpeedLines");
    ASSERT_NE(lines, nullptr);
    // Adds up the particles present now, not a running total. Streaks dying during the measured
    // step would lower the difference, which is why each case ends with 60 more steps.
    auto emitted = [lines] {
        int32_t n = 0;
        for (auto* system : lines->GetComponentsInChildren<engine::ParticleSystem>()) n += system->ParticleCount();
        return n;
    };
    // Each particle system under the lines emits its own 7, so the expected burst is multiplied by
    // their number.
    auto systems = static_cast<int32_t>(lines->GetComponentsInChildren<engine::ParticleSystem>().size());
    ASSERT_GT(systems, 0);

    // Shown speed is five times the world speed.
    const std::pair<float, int32_t> steps[] = {{190, 0}, {210, 7}, {250, 0}, {205, 0}, {195, 0}, {200, 7}, {380, 0}};
    for (auto [shown, burst] : steps) {
        // Undoes the factor of five: a shown 200 is a world speed of 40.
        player->mNowSpeed = shown / 5.0f;
        int32_t before = emitted();
        runtime.Step(kDt);
        EXPECT_EQ(emitted() - before, burst * systems) << shown;
        // Old streaks fade; a second later none is left.
        for (int i = 0; i < 60; ++i) runtime.Step(kDt);
    }

    // The lines sit just in front of the screen camera, by the template's offset, looking back at it.
    engine::Transform* lens = screen->transform();
    auto* speed = lines->GetComponent<SpeedBillboard>();
    // The extra 0.01 puts the lines just beyond the near plane; any nearer and the camera would
    // clip them.
    Vector3 expected = lens->Position() + lens->Forward() * (screen->nearClipPlane + 0.01f) + speed->CalculateOffset();
    EXPECT_LT(Vector3::Distance(lines->transform()->Position(), expected), 1e-3f);
    EXPECT_LT(Vector3::Angle(lines->transform()->Forward(), -lens->Forward()), 0.01f);
}

TEST_F(TrackVisualsTest, TheShadowCasterHangsAUnitOverItsVehicleLookingDownAlongItsHeading) {
    engine::GameObject* vehicle = engine::GameObject::Create("Vehicle");
    vehicle->transform()->SetPosition({4, 2, -7});
    vehicle->transform()->SetRotation(Quaternion::Euler(-15, 70, 0));
    CarShadow shadow(vehicle->transform(), "Effect/CarShadow");
    ASSERT_TRUE(shadow.mShadowCaster);
    // CarShadow is a plain object and not a component, so its position is updated by this call and
    // not by a runtime step.
    shadow.UpdateShadowPos();
    engine::Transform* caster = shadow.mShadowCasterTrans.Get();
    EXPECT_LT(Vector3::Angle(caster->Forward(), Vector3::Down()), 0.01f);
    EXPECT_LT(Vector3::Distance(caster->Position(), Vector3(4, 3, -7)), 1e-4f);
    // With the caster looking straight down, its up vector carries the heading. Only the yaw of 70
    // degrees is expected there; the vehicle's pitch of -15 must not tilt the caster.
    EXPECT_LT(Vector3::Angle(caster->Up(), Quaternion::Euler(0, 70, 0) * Vector3::Forward()), 0.01f);

    shadow.Show(false);
    EXPECT_FALSE(shadow.mShadowCaster->ActiveSelf());
    shadow.Destroy();
    EXPECT_FALSE(shadow.mCraftToAttach);
    runtime.Step(kDt);
    EXPECT_EQ(engine::GameObject::Find("CarShadow"), nullptr);
    // The craft handle is empty after Destroy, so a late update has to return without using it.
    shadow.UpdateShadowPos();
}

TEST_F(TrackVisualsTest, TheDriftEmitterTurnsOnlyOnceItHasAnEmitterAndARacer) {
    auto player = Followed();
    player->mDrift = 0.5f;
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    auto* none = plain->AddComponent<SpeedParticles>();
    none->Init(player);
    // Without a ParticleSystem on its object, Init does not keep the racer, and the weak pointer
    // stays empty.
    EXPECT_TRUE(none->mCraftBase.expired());

    engine::GameObject* smoke = engine::GameObject::Create("Smoke");
    smoke->AddComponent<engine::ParticleSystem>();
    auto* turning = smoke->AddComponent<SpeedParticles>();
    // The emitter exists but Init has not run, so there is no racer to take a drift from and the
    // rotation stays as it was.
    runtime.Step(kDt);
    EXPECT_EQ(smoke->transform()->Rotation(), Quaternion::Identity());
    turning->Init(player);
    runtime.Step(kDt);
    // A drift of 0.5 yaws the emitter to -14 degrees. Euler angles may come back as 346 instead,
    // so the two are compared by DeltaAngle, which treats them as equal.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(smoke->transform()->EulerAngles().y, -14.0f), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace race_test
