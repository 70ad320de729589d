/*
 * Drives sliders, toggles, buttons and scroll lists with injected touches and checks their values,
 * events and looks. Finger injects one pointer state and steps a frame, in which the event system
 * and input module of the fixture pass it on to the widget under the point. A press, a drag and a
 * release are therefore separate calls in that order, and a press left without its release would
 * carry over into the next gesture. Points are in screen pixels from the lower left.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

struct WidgetTest : ::testing::Test, test::UiTestScene {
    // Input is process-wide, so state left by an earlier test is cleared before this runtime is
    // attached. The scene base is already built at this point, which makes its runtime usable
    // here. The first step lets the event system come up before any touch.
    WidgetTest() {
        Input::Reset();
        Input::Attach(runtime);
        GameObject* es = GameObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        runtime.Step(0.016f);
    }
    // Runs before the scene base is destroyed, so input is reset while the attached runtime still
    // exists.
    ~WidgetTest() override { Input::Reset(); }
    // Calling this again with down still true moves the held finger; it does not start a second
    // press.
    void Finger(Vector2 p, bool down) {
        Input::InjectPointer(0, p, down);
        runtime.Step(0.016f);
    }
    // Press and release take a frame each, so the widget sees the pressed state in between.
    void Tap(Vector2 p) {
        Finger(p, true);
        Finger(p, false);
    }
};

}  // namespace

TEST_F(WidgetTest, SliderFollowsPressAndDrag) {
    RectTransform* slider = Box("slider", 100, 100, 200, 20);
    auto* s = slider->gameObject()->AddComponent<Slider>();
    // The image gives the slider something for the raycast to hit.
    slider->gameObject()->AddComponent<Image>();
    RectTransform* area = Box("handleArea", 100, 100, 200, 20, slider->gameObject());
    RectTransform* handle = RectTransform::Create("handle", area);
    handle->SetSizeDelta({10, 20});
    s->SetHandleRect(handle);
    s->SetMinValue(0);
    s->SetMaxValue(10);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    Finger({150, 110}, true);  // a quarter along
    // The value comes from the position along the handle's area, which runs from 100 to 300: (150
    // - 100) / 200 * 10 = 2.5.
    EXPECT_NEAR(s->Value(), 2.5f, 1e-4f);
    Finger({250, 110}, true);
    EXPECT_NEAR(s->Value(), 7.5f, 1e-4f);
    Finger({900, 110}, true);  // beyond the end clamps
    Finger({900, 110}, false);
    EXPECT_FLOAT_EQ(s->Value(), 10.0f);
    // One event per change of value: the release at the same point adds none.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 1.0f);

    s->SetWholeNumbers(true);
    s->SetDirection(Slider::Direction::RightToLeft);
    Tap({160, 110});  // 30 % from the left is 70 % of a right-to-left slider
    // (160 - 100) / 200 = 0.3 from the left, mirrored to 0.7, gives 7 of 10. Whole numbers also
    // round away any float error, so the close comparison holds.
    EXPECT_FLOAT_EQ(s->Value(), 7.0f);
}

TEST_F(WidgetTest, ToggleSwitchesOnClickAndGroupKeepsOneOn) {
    RectTransform* groupRt = Box("group", 0, 0, 600, 100);
    auto* group = groupRt->gameObject()->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    Image* checks[3];
    for (int i = 0; i < 3; ++i) {
        Image* bg = ImageBox("toggle", i * 200.0f, 0, 100, 100, groupRt->gameObject());
        toggles[i] = bg->gameObject()->AddComponent<Toggle>();
        checks[i] = ImageBox("check", i * 200.0f, 0, 50, 50, bg->gameObject());
        toggles[i]->SetCheckGraphic(checks[i]);
    }
    int changes = 0;
    toggles[0]->onValueChanged.AddListener([&](bool) { ++changes; });

    Tap({50, 50});
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(changes, 1);
    // The check mark is shown and hidden through its tint alpha; its object stays active.
    EXPECT_FLOAT_EQ(checks[0]->Tint().a, 1.0f);
    Tap({50, 50});
    EXPECT_FALSE(toggles[0]->IsOn()) << "outside a group a toggle switches off";

    // The toggles join the group only now, when all are off, so the test above could see a lone
    // toggle switch off.
    for (Toggle* t : toggles) t->SetGroup(group);
    Tap({50, 50});
    // Switching on the second toggle must switch off the first through the group, without a tap on
    // the first.
    Tap({250, 50});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FLOAT_EQ(checks[0]->Tint().a, 0.0f);
    Tap({250, 50});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the one on stays on when switching off is not allowed";
    group->SetAllowSwitchOff(true);
    Tap({250, 50});
    EXPECT_FALSE(toggles[1]->IsOn());
}

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractableAndTints) {
    Image* img = ImageBox("button", 0, 0, 100, 100);
    auto* button = img->gameObject()->AddComponent<Button>();
    auto colors = button->Colors();
    // Without a fade the tint reaches its target in the same frame; otherwise the exact colour
    // comparisons below could catch it halfway.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    Finger({50, 50}, true);
    EXPECT_EQ(img->Tint(), colors.pressed);
    Finger({50, 50}, false);
    EXPECT_EQ(clicks, 2);

    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    // The group disables the button from outside, without touching the button's own flag.
    group->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    EXPECT_EQ(img->Tint(), colors.disabled);
    // The two switches change places: the group allows input again and the button itself refuses.
    // Either one alone is enough to stop the click.
    group->SetInteractable(true);
    button->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, SpriteSwapShowsEachStatesSpriteAndKeepsTheOwnOne) {
    Image* img = ImageBox("button", 0, 0, 100, 100);
    img->SetSprite("Kit/Button");
    auto* button = img->gameObject()->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::SpriteSwap);
    button->SetPressedSprite("Kit/ButtonPressed");
    button->SetDisabledSprite("Kit/ButtonDisabled");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // ActiveSprite is what is drawn now, Sprite what was assigned. The swap changes only the
    // first, so the assigned sprite returns on release without having to be restored.
    EXPECT_EQ(img->ActiveSprite(), "Kit/Button");
    Finger({50, 50}, true);
    EXPECT_EQ(img->ActiveSprite(), "Kit/ButtonPressed");
    EXPECT_EQ(img->Sprite(), "Kit/Button") << "the own sprite stays";
    EXPECT_EQ(img->Tint(), Color::White()) << "no tint on top of the swap";
    Finger({50, 50}, false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(img->ActiveSprite(), "Kit/Button");
    // A state without a sprite of its own shows the image's sprite, which the game may still change.
    button->SetInteractable(false);
    EXPECT_EQ(img->ActiveSprite(), "Kit/ButtonDisabled");
    button->SetDisabledSprite("");
    img->SetSprite("Kit/ButtonBusy");
    EXPECT_EQ(img->ActiveSprite(), "Kit/ButtonBusy");
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ScrollListDragMovesContentAndCancelsTheItemsClick) {
    Image* view = ImageBox("view", 0, 0, 200, 300);
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    RectTransform* content = RectTransform::Create("content", view->gameObject());
    // Anchored to the view's top edge and stretched across it, the content rests at y = 0 and
    // moves to larger y as the list scrolls down.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    scroll->SetContent(content);
    Image* item = ImageBox("item", 0, 200, 200, 100, content->gameObject());
    auto* button = item->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // A tap without movement shows that the item can be clicked, so the missing click after the
    // drag is due to the drag.
    Tap({100, 250});
    EXPECT_EQ(clicks, 1);

    Finger({100, 250}, true);
    // Ten moves cover 100 pixels but the content follows for 90: the move to 260 starts the drag
    // and becomes its origin.
    for (float y = 260; y <= 350; y += 10) Finger({100, y}, true);
    EXPECT_NEAR(content->AnchoredPosition().y, 90, 1e-3f) << "moved from where the drag began, past the threshold";
    Finger({100, 350}, false);
    EXPECT_EQ(clicks, 1) << "the drag went to the list, the item never clicks";
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    float released = content->AnchoredPosition().y;
    runtime.Step(0.1f);
    EXPECT_GT(content->AnchoredPosition().y, released) << "inertia carries it on";
    // 3.2 seconds of frames let the inertia run out; the velocity has to end at exactly zero, not
    // just close to it.
    for (int i = 0; i < 200; ++i) runtime.Step(0.016f);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());

    // Pulled past the top, an elastic list springs back.
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
    // A negative position pulls the content 80 below its top limit. The spring has 1.92 seconds to
    // close the gap and may stop within half a unit.
    content->SetAnchoredPosition({0, -80});
    for (int i = 0; i < 120; ++i) runtime.Step(0.016f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    // Normalized 1 is the top and 0 the bottom: 1000 of content in a view of 300 leaves 700 to
    // scroll.
    EXPECT_NEAR(content->AnchoredPosition().y, 700, 1e-3f);
}
