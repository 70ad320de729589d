/*
 * Tests the UI listeners by calling their handlers directly, with no event system in between. Get
 * attaches a listener to an object, a test assigns a callback to its field, and the handler passes
 * on the event data together with the listener's object. The click test also depends on the static
 * Input state, which it resets at both ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "ui/EventClickListener.h"
#include "ui/EventPointerPressOrPressEnterListener.h"
#include "ui/EventTriggerListener.h"

TEST(EventListenerTest, GetAddsOnceAndNeverForNone) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("button");
    EXPECT_EQ(EventClickListener::Get(nullptr), nullptr);
    auto* first = EventClickListener::Get(go);
    EXPECT_EQ(EventClickListener::Get(go), first);
    EXPECT_EQ(go->GetComponents<EventClickListener>().size(), 1u);
}

// The field holds a single callback, so the second assignment drops the first. The event data is
// left empty, which shows that the object handed over comes from the listener itself.
TEST(EventListenerTest, CallbackGetsTheDataAndTheListenersObjectAndIsReplaced) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("button");
    auto* listener = EventClickListener::Get(go);
    int first = 0;
    engine::GameObject* seen = nullptr;
    listener->onPointerClick = [&](engine::PointerEventData&, engine::GameObject*) { ++first; };
    listener->onPointerClick = [&](engine::PointerEventData&, engine::GameObject* o) { seen = o; };
    engine::PointerEventData data;
    listener->OnPointerClick(data);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(seen, go);
}

TEST(EventListenerTest, PressEnterNeedsAHeldPress) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("pad");
    auto* listener = EventPointerPressOrPressEnterListener::Get(go);
    int calls = 0;
    listener->onPointerPressOrPressEnter = [&](engine::PointerEventData&, engine::GameObject*) { ++calls; };
    engine::PointerEventData data;
    listener->OnPointerEnter(data);
    EXPECT_EQ(calls, 0);
    // The press began on another object, and entering still counts: it is enough that some press
    // is held.
    data.pointerPress = engine::Handle<engine::GameObject>(engine::GameObject::Create("elsewhere"));
    listener->OnPointerEnter(data);
    listener->OnPointerDown(data);
    // One call came from the enter with a held press and one from the pointer going down.
    EXPECT_EQ(calls, 2);
    auto* trigger = EventTriggerListener::Get(go);
    trigger->OnDrag(data);  // an empty field swallows the event without harm
}

TEST(EventListenerTest, ClickIsDroppedWhileTwoFingersTouch) {
    engine::Runtime runtime;
    engine::Input::Reset();
    engine::Input::Attach(runtime);
    auto* go = engine::GameObject::Create("button");
    int clicks = 0;
    EventClickListener::Get(go)->onPointerClick = [&](engine::PointerEventData&, engine::GameObject*) { ++clicks; };
    engine::PointerEventData data;
    engine::Input::InjectPointer(0, {10, 10}, true);
    engine::Input::InjectPointer(1, {20, 20}, true);
    // Injected pointers are counted after a step, so the touch count is checked before the click
    // is sent.
    runtime.Step(0.016f);
    ASSERT_EQ(engine::Input::TouchCount(), 2);
    EventClickListener::Get(go)->OnPointerClick(data);
    EXPECT_EQ(clicks, 0);
    engine::Input::InjectPointer(1, {20, 20}, false);
    // The release gets two steps: one for the frame in which the touch ends, one for it to drop
    // out of the count.
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    ASSERT_EQ(engine::Input::TouchCount(), 1);
    EventClickListener::Get(go)->OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
    engine::Input::Reset();
}
