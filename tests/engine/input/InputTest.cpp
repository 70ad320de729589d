/*
 * Feeds synthetic key, pointer, scroll, stick and text events into the static input state and
 * reads it back. The order is inject, step a frame, then query, because the step is what makes
 * injected events visible. Edges, movement and typed text last for one such frame, while held keys
 * and buttons persist. The state is shared by the process, so the fixture resets it around each
 * test.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test may have left, then ties the input to this fixture's
        // runtime, whose Step latches the events.
        Input::Reset();
        Input::Attach(runtime);
    }
    void TearDown() override { Input::Reset(); }
    void Frame() { runtime.Step(0.016f); }
    Runtime runtime;
};

TEST_F(InputTest, KeyEdgesHoldForExactlyOneFrame) {
    Input::InjectKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));  // not before the frame latches it
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::AnyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::InjectKey(KeyCode::Space, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, PressAndReleaseBetweenFramesStillCountsAsDown) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::Escape, false);
    Frame();
    // Both edges show in the same frame, while the held state follows the last event and is
    // already up.
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, RepeatedDownWithoutUpIsOneEdge) {
    Input::InjectKey(KeyCode::A, true);
    Frame();
    Input::InjectKey(KeyCode::A, true);  // key repeat
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    // None and Count stand for no real key, and asking for them gives false.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, MouseButtonsPositionAndAxes) {
    // Sets a starting position, so that the next move has a known delta: (130, 40) - (100, 50) =
    // (30, -10).
    Input::InjectMouseMove({100, 50});
    Frame();
    Input::InjectPointer(Input::kMouseLeft, {130, 40}, true);
    Input::InjectScroll({0, 2});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::MousePosition(), Vector2(130, 40));
    // Axis values are a tenth of the raw movement: 30 gives 3, -10 gives -1, and a scroll of 2
    // gives 0.2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_FLOAT_EQ(Input::GetAxis("No Such Axis"), 0.0f);
    Frame();
    // Without a new event the movement axes drop to 0, but the button is still held.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectPointer(Input::kMouseLeft, {130, 40}, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    Input::InjectPointer(3, {10, 10}, true);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectPointer(3, {15, 12}, true);
    Input::InjectPointer(4, {200, 200}, true);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame's position: (15, 12) - (10, 10). The new
    // finger is added behind the first, so index 0 still means finger 3.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Input::InjectPointer(3, {15, 12}, false);
    Input::InjectTouchCancel(4);
    Frame();
    // Lifted and cancelled touches stay listed for one last frame, so that their final phase can
    // be read.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // out of range gives a default touch
}

TEST_F(InputTest, TapBetweenFramesBeginsThenEnds) {
    Input::InjectPointer(0, {5, 5}, true);
    Input::InjectPointer(0, {5, 5}, false);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Unlike a key, a touch has one phase per frame, so the end of the tap is put off to the next
    // frame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TiltFromArrowsLettersAndStick) {
    struct Case {
        KeyCode key;
        float stick;
        float expected;
    };
    // Keys and stick are added and then clamped: A with 0.4 gives -1 + 0.4 = -0.6, and the right
    // arrow with 0.5 gives 1, not 1.5. A small deflection such as 0.1 counts as none, while -0.6
    // passes through unscaled.
    for (const Case& c : {Case{KeyCode::LeftArrow, 0, -1}, Case{KeyCode::D, 0, 1}, Case{KeyCode::RightArrow, 0.5f, 1},
                          Case{KeyCode::None, -0.6f, -0.6f}, Case{KeyCode::None, 0.1f, 0}, Case{KeyCode::A, 0.4f, -0.6f}}) {
        // Drops the previous case's key and stick. The attachment to the runtime survives, as the
        // next frame still latches without a second Attach.
        Input::Reset();
        if (c.key != KeyCode::None) Input::InjectKey(c.key, true);
        Input::InjectStick(c.stick, 0);
        Frame();
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.expected) << static_cast<int>(c.key) << " " << c.stick;
        EXPECT_FLOAT_EQ(Input::Acceleration().x, c.expected);
    }
    Input::Reset();
    Input::InjectKey(KeyCode::LeftArrow, true);
    Input::InjectKey(KeyCode::D, true);
    Frame();
    // Left and right together cancel out: -1 + 1 = 0.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    Input::InjectText("ab");
    Input::InjectText("中");
    Frame();
    // Pieces injected before the same frame are joined in order, including multi-byte characters.
    EXPECT_EQ(Input::InputString(), "ab中");
    Frame();
    EXPECT_EQ(Input::InputString(), "");
}

}  // namespace
}  // namespace engine
