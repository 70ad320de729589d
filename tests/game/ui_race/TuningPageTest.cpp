// The race-feel tuning page: its sliders read the camera, the player and the race constants on show, write
// their targets when dragged, and its keep-parameters switch holds the camera's tuned values through a
// new follow even while the page is hidden.
#include "RacePagesTestEnv.h"

#include <limits>

#include "data/StaticDef.h"
#include "ui/EventDragListener.h"
#include "ui_race/UIPTest.h"

namespace race_pages_test {
namespace {

// Drives the tuning page through its controls and checks what lands in the racer, the StaticDef
// constants and the camera manager. A test that needs a racer adds it before showing the page, so
// the sliders read it; a drag then runs from handle position through the drag listener to the
// target. Those targets are globals that outlive a test, so SetUp copies the constants before the
// page exists, and TearDown puts them back and clears the camera's follow before the base fixture
// goes.
class TuningPageTest : public RacePagesTest {
protected:
    void SetUp() override {
        RacePagesTest::SetUp();
        // The order must match the indices 0 to 3 that TearDown reads back.
        saved = {StaticDef::COMMON_TURNAROUND_MAX_ANGLE, StaticDef::GravitySpeedMul, StaticDef::CameraShakeTime,
                 StaticDef::CameraShakeRange};
        savedTraffic = StaticDef::PingminCheMaxCnt;
        page = UISystem::instance().CreateAndGetUIPage<UIPTest>("QyxUI/Page/");
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override {
        StaticDef::COMMON_TURNAROUND_MAX_ANGLE = saved[0];
        StaticDef::GravitySpeedMul = saved[1];
        StaticDef::CameraShakeTime = saved[2];
        StaticDef::CameraShakeRange = saved[3];
        StaticDef::PingminCheMaxCnt = savedTraffic;
        CameraMgr::instance().mFollowPlayer.reset();
        CameraMgr::instance().follow = {};
        RacePagesTest::TearDown();
    }
    /// Drag slider n to the position of value.
    void Drag(int32_t n, float value) {
        engine::Slider* slider = page->pSlider(n);
        ASSERT_NE(slider, nullptr) << n;
        // Moves the handle without telling the page, so the write happens only in the onDrag call
        // below. The value is in the slider's shown unit, such as 300 for slider 13, and
        // SliderPosition turns it into a position from 0 to 1.
        slider->SetValueWithoutNotify(UIPTest::SliderPosition(n, value));
        engine::PointerEventData data;
        slider->gameObject()->GetComponentExact<EventDragListener>()->onDrag(data, slider->gameObject());
    }
    std::string SliderText(int32_t n) { return page->pSliderText(n)->GetText(); }

    UIPTest* page = nullptr;
    std::array<float, 4> saved{};
    int32_t savedTraffic = 0;
};

TEST_F(TuningPageTest, WithoutAPlayerTheSlidersShowTheirStandInValuesAndTheRaceConstants) {
    page->Show();
    EXPECT_EQ(SliderText(7), "50.00");
    EXPECT_EQ(SliderText(8), "70.00");
    EXPECT_EQ(SliderText(13), "280");
    EXPECT_EQ(SliderText(14), "50");
    // Slider 13 runs from 50 to 500, so 280 sits at 230 / 450, about 0.511.
    EXPECT_NEAR(page->pSlider(13)->Value(), (280.0f - 50.0f) / 450.0f, 1e-5f);
    EXPECT_EQ(SliderText(10), "10.20");
    EXPECT_EQ(SliderText(4), "7.10");
    EXPECT_EQ(TextAt(page, "BtnNoC/Text"), TextSystem::instance().pGameText().GetData(UIPTest::TEXT_CHANGE));
    // A value below a slider's range sits at its start; one above at its end.
    EXPECT_EQ(UIPTest::SliderPosition(6, -100.0f), 0.0f);
    EXPECT_EQ(UIPTest::SliderPosition(6, 500.0f), 1.0f);
    // The way back clamps too: a position below 0 gives the start of the range, -60.
    EXPECT_EQ(UIPTest::SliderValue(6, -0.5f), -60.0f);
}

TEST_F(TuningPageTest, DraggedSlidersWriteThePlayerTheConstantsAndOneCameraParameter) {
    auto player = AddRacer(NPC::DRIVER_PLAYER, {});
    page->Show();
    EXPECT_EQ(SliderText(13), std::to_string(static_cast<int>(player->mMaxSpeed * 5.0f)));

    Drag(13, 300.0f);
    // Slider 13 shows five times the racer's speed, so 300 is stored as 60. Slider 14 scales the
    // same way, 100 to 20, while slider 7 stores its number as shown.
    EXPECT_NEAR(player->mMaxSpeed, 60.0f, 1e-3f);
    EXPECT_EQ(SliderText(13), "300");
    Drag(14, 100.0f);
    EXPECT_NEAR(player->mWalkSpeed, 20.0f, 1e-3f);
    Drag(7, 120.0f);
    EXPECT_NEAR(player->mSteerMaxRotaSpeed, 120.0f, 1e-3f);
    Drag(10, 20.0f);
    EXPECT_NEAR(StaticDef::GravitySpeedMul, 20.0f, 1e-3f);
    EXPECT_EQ(SliderText(10), "20.00");

    // The camera blends to the one value; the others keep theirs.
    CameraMgr& camera = CameraMgr::instance();
    float smooth, speed, height, distance, look, fov;
    // Read before the drag, so the targets that must not move can be compared exactly.
    camera.GetParam(smooth, speed, height, distance, look, fov);
    Drag(3, 5.0f);
    EXPECT_TRUE(camera.mIsChanging);
    EXPECT_NEAR(camera.mTHeight, 5.0f, 1e-3f);
    EXPECT_EQ(camera.mTDistance, distance);
    EXPECT_EQ(camera.mTFov, fov);
    EXPECT_EQ(camera.mTSmoothTime, smooth);
}

TEST_F(TuningPageTest, TheButtonsActOnTheRaceAndTheSwitchKeepsTheTunedCameraThroughANewFollowWhileHidden) {
    auto player = AddRacer(NPC::DRIVER_PLAYER, {});
    player->mRigidbodyTransform = player->mBodyTransform;
    page->Show();
    StaticDef::PingminCheMaxCnt = 0;
    Click(page->pBtnReducePmc());
    EXPECT_EQ(StaticDef::PingminCheMaxCnt, 0);
    Click(page->pBtnAddPmc());
    Click(page->pBtnAddPmc());
    EXPECT_EQ(StaticDef::PingminCheMaxCnt, 2);

    Click(page->pBtnNoChange());
    EXPECT_TRUE(page->pNotChangeParam());
    EXPECT_EQ(TextAt(page, "BtnNoC/Text"), TextSystem::instance().pGameText().GetData(UIPTest::TEXT_KEEP));
    Click(page->pBtnClose());
    EXPECT_FALSE(page->pVisible());

    CameraMgr& camera = CameraMgr::instance();
    camera.mIsChanging = false;
    // A marker height with no blend running: a follow that applied its own parameters would change
    // both, as the end of this test shows with the switch off.
    camera.mTHeight = 5.0f;
    camera.SetFollow(player);
    EXPECT_FALSE(camera.mIsChanging);
    EXPECT_EQ(camera.mTHeight, 5.0f);
    // The switch holds the parameters only; the camera still takes the new target.
    EXPECT_EQ(camera.follow.Get(), player->mRigidbodyTransform.Get());

    page->Show();
    Click(page->pBtnNoChange());
    EXPECT_EQ(TextAt(page, "BtnNoC/Text"), TextSystem::instance().pGameText().GetData(UIPTest::TEXT_CHANGE));
    camera.SetFollow(player);
    EXPECT_TRUE(camera.mIsChanging);
    EXPECT_NE(camera.mTHeight, 5.0f);
}

}  // namespace
}  // namespace race_pages_test
