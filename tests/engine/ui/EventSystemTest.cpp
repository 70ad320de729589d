/*
 * Checks which object receives each pointer, drag, hover and selection event, and in what order.
 * Small components implement chosen handler interfaces and write "name:event" into one shared log.
 * A test injects input, steps the runtime by a frame so that the input module dispatches it, then
 * compares the log returned by Take. Because the log is shared, it also proves the order of events
 * across different objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/StandaloneInputModule.h"

using namespace engine;

namespace {

// Shared by all handler components; the fixture empties it at the start and Take empties it after
// each read.
std::vector<std::string> gLog;

void Note(Component* c, const char* what) { gLog.push_back(c->gameObject()->Name() + ":" + what); }

struct Clicks : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData&) override { Note(this, "down"); }
    void OnPointerUp(PointerEventData&) override { Note(this, "up"); }
    void OnPointerClick(PointerEventData&) override { Note(this, "click"); }
};
struct ClickOnly : Component, IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { Note(this, "click"); }
};
// Has neither an up nor a click handler, which lets a test show that a press it takes is not
// passed on to an ancestor.
struct DownOnly : Component, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { Note(this, "down"); }
};
struct Drags : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData&) override { Note(this, "begin"); }
    void OnDrag(PointerEventData&) override { Note(this, "drag"); }
    void OnEndDrag(PointerEventData&) override { Note(this, "end"); }
};
struct Hover : Component, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(PointerEventData&) override { Note(this, "enter"); }
    void OnPointerExit(PointerEventData&) override { Note(this, "exit"); }
};
struct Keys : Component, ISelectHandler, IDeselectHandler, ISubmitHandler, ICancelHandler {
    void OnSelect(BaseEventData&) override { Note(this, "select"); }
    void OnDeselect(BaseEventData&) override { Note(this, "deselect"); }
    void OnSubmit(BaseEventData&) override { Note(this, "submit"); }
    void OnCancel(BaseEventData&) override { Note(this, "cancel"); }
};

using Log = std::vector<std::string>;

struct EventSystemTest : ::testing::Test, test::UiTestScene {
    EventSystem* events = nullptr;
    // Input is static, so state left by an earlier test is cleared before it is attached to this
    // test's runtime. The closing step gives the event system one frame before any input arrives.
    EventSystemTest() {
        Input::Reset();
        Input::Attach(runtime);
        GameObject* es = GameObject::Create("EventSystem");
        events = es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        gLog.clear();
        runtime.Step(0.016f);
    }
    // Runs before the base class parts are destroyed, so the static input state is cleared while
    // the scene still exists.
    ~EventSystemTest() override { Input::Reset(); }
    // One call is one frame. A press and a release therefore need two calls, and a repeated call
    // with down still true is a move of the held pointer.
    void Pointer(int id, Vector2 p, bool down) {
        Input::InjectPointer(id, p, down);
        runtime.Step(0.016f);
    }
    void Move(Vector2 p) {
        Input::InjectMouseMove(p);
        runtime.Step(0.016f);
    }
    // Empties the log as it reads, so each expectation covers just the events since the previous
    // call.
    Log Take() {
        Log out = gLog;
        gLog.clear();
        return out;
    }
};

}  // namespace

TEST_F(EventSystemTest, EventsBubbleToTheFirstHandler) {
    Image* parent = ImageBox("parent", 0, 0, 400, 400);
    parent->gameObject()->AddComponent<Clicks>();
    RectTransform* middle = Box("middle", 0, 0, 200, 200, parent->gameObject());
    ImageBox("leaf", 0, 0, 100, 100, middle->gameObject());

    // The leaf is what gets hit, but neither it nor middle has a handler yet, so all three events
    // climb to the parent.
    Pointer(-1, {50, 50}, true);
    Pointer(-1, {50, 50}, false);
    EXPECT_EQ(Take(), (Log{"parent:down", "parent:up", "parent:click"}));

    // A pointer-down handler nearer the hit takes the press: the parent's click never fires.
    middle->gameObject()->AddComponent<DownOnly>();
    Pointer(-1, {50, 50}, true);
    Pointer(-1, {50, 50}, false);
    EXPECT_EQ(Take(), (Log{"middle:down"}));

    // A click-only handler below a parent's down handler loses the press to the parent, so nobody clicks.
    GameObject::DestroyImmediate(middle->gameObject());
    // Destroying middle took its leaf along, which leaves the button as the frontmost hit at (50,
    // 50).
    Image* button = ImageBox("button", 0, 0, 100, 100, parent->gameObject());
    button->gameObject()->AddComponent<ClickOnly>();
    Pointer(-1, {50, 50}, true);
    Pointer(-1, {50, 50}, false);
    // The press belongs to the parent, while the click handler found at release is the button. The
    // two differ, so no click is sent.
    EXPECT_EQ(Take(), (Log{"parent:down", "parent:up"}));

    // Without any down handler above, the first click handler takes the press.
    parent->gameObject()->GetComponent<Clicks>()->SetEnabled(false);
    // A disabled component no longer counts as a handler, so the search for a down handler finds
    // nothing and falls back to clicks.
    Pointer(-1, {50, 50}, true);
    Pointer(-1, {50, 50}, false);
    EXPECT_EQ(Take(), (Log{"button:click"}));
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverTheSameHandler) {
    ImageBox("a", 0, 0, 100, 100)->gameObject()->AddComponent<Clicks>();
    ImageBox("b", 200, 0, 100, 100)->gameObject()->AddComponent<Clicks>();
    Pointer(-1, {50, 50}, true);
    Pointer(-1, {250, 50}, false);
    // The up event goes to the object that took the press, not to the one under the pointer, so b
    // hears nothing.
    EXPECT_EQ(Take(), (Log{"a:down", "a:up"}));
    Pointer(-1, {50, 50}, true);
    Pointer(-1, {52, 55}, false);
    EXPECT_EQ(Take(), (Log{"a:down", "a:up", "a:click"}));
}

TEST_F(EventSystemTest, DragOnAScrollListCancelsTheItemsClick) {
    Image* list = ImageBox("list", 0, 0, 400, 400);
    list->gameObject()->AddComponent<Drags>();
    Image* item = ImageBox("item", 0, 0, 100, 100, list->gameObject());
    item->gameObject()->AddComponent<Clicks>();

    Pointer(0, {50, 50}, true);
    Pointer(0, {55, 50}, true);  // 5 px: under the 10 px threshold
    EXPECT_EQ(Take(), (Log{"item:down"}));
    Pointer(0, {70, 50}, true);  // 20 px: the list starts dragging and takes the press
    // The drag handler is not the object holding the press, so the item gets its up without a
    // click before the first drag event arrives.
    EXPECT_EQ(Take(), (Log{"list:begin", "item:up", "list:drag"}));
    Pointer(0, {90, 50}, true);
    Pointer(0, {90, 50}, false);
    // The item already lost its press when the drag began, so the release reaches only the list.
    EXPECT_EQ(Take(), (Log{"list:drag", "list:end"}));

    // A tap that stays under the threshold still clicks.
    Pointer(0, {50, 50}, true);
    // The distance from the press point is about 6.3 px (6 across, 2 up), so no drag begins.
    Pointer(0, {56, 52}, true);
    Pointer(0, {56, 52}, false);
    EXPECT_EQ(Take(), (Log{"item:down", "item:up", "item:click"}));
}

TEST_F(EventSystemTest, DragOnThePressTargetKeepsItsPress) {
    Image* knob = ImageBox("knob", 0, 0, 100, 100);
    knob->gameObject()->AddComponent<Clicks>();
    knob->gameObject()->AddComponent<Drags>();
    Pointer(-1, {10, 10}, true);
    Pointer(-1, {60, 10}, true);
    Pointer(-1, {60, 10}, false);
    // Press and drag belong to the same object here, so the press survives the drag. The release
    // at (60, 10) is still over the knob, and up and click come before the end of the drag.
    EXPECT_EQ(Take(), (Log{"knob:down", "knob:begin", "knob:drag", "knob:up", "knob:click", "knob:end"}));
}

TEST_F(EventSystemTest, EnterAndExitOnMovingBetweenSiblings) {
    Image* panel = ImageBox("panel", 0, 0, 400, 200);
    panel->gameObject()->AddComponent<Hover>();
    ImageBox("a", 0, 0, 100, 100, panel->gameObject())->gameObject()->AddComponent<Hover>();
    ImageBox("b", 200, 0, 100, 100, panel->gameObject())->gameObject()->AddComponent<Hover>();

    Move({50, 50});
    // Entering goes from the hit object outwards to its ancestors.
    EXPECT_EQ(Take(), (Log{"a:enter", "panel:enter"}));
    Move({250, 50});
    EXPECT_EQ(Take(), (Log{"a:exit", "b:enter"})) << "the shared parent is neither left nor entered";
    // Above b, which is 100 high, but still inside the panel, which is 200 high.
    Move({250, 150});
    EXPECT_EQ(Take(), (Log{"b:exit"}));
    Move({900, 600});
    EXPECT_EQ(Take(), (Log{"panel:exit"}));
}

TEST_F(EventSystemTest, FingersAreSeparatePointersAndCounted) {
    ImageBox("left", 0, 0, 100, 100)->gameObject()->AddComponent<Clicks>();
    ImageBox("right", 200, 0, 100, 100)->gameObject()->AddComponent<Clicks>();
    // Both fingers are injected before a single step, so they go down in the same frame.
    Input::InjectPointer(0, {50, 50}, true);
    Input::InjectPointer(1, {250, 50}, true);
    runtime.Step(0.016f);
    EXPECT_EQ(events->TouchCount(), 2);
    EXPECT_EQ(Take(), (Log{"left:down", "right:down"}));
    Pointer(1, {250, 50}, false);
    Pointer(0, {50, 50}, false);
    // Each finger keeps its own press target, so lifting the second one first does not disturb the
    // first.
    EXPECT_EQ(Take(), (Log{"right:up", "right:click", "left:up", "left:click"}));
    runtime.Step(0.016f);
    EXPECT_EQ(events->TouchCount(), 0);
}

TEST_F(EventSystemTest, SelectionSubmitAndCancelGoToTheSelectedObject) {
    Image* field = ImageBox("field", 0, 0, 100, 100);
    field->gameObject()->AddComponent<Keys>();
    Image* other = ImageBox("other", 200, 0, 100, 100);
    other->gameObject()->AddComponent<Keys>();
    events->SetSelectedGameObject(field->gameObject());
    events->SetSelectedGameObject(other->gameObject());
    // Selection changes are delivered at once, without a step, and the old object is deselected
    // before the new one is selected.
    EXPECT_EQ(Take(), (Log{"field:select", "field:deselect", "other:select"}));
    Input::InjectKey(KeyCode::Return, true);
    runtime.Step(0.016f);
    Input::InjectKey(KeyCode::Return, false);
    Input::InjectKey(KeyCode::Escape, true);
    runtime.Step(0.016f);
    EXPECT_EQ(Take(), (Log{"other:submit", "other:cancel"}));
    // A press on nothing selectable clears the selection.
    Pointer(-1, {900, 600}, true);
    EXPECT_EQ(Take(), (Log{"other:deselect"}));
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}
