/*
 * Turns touch, mouse, key and gamepad input into UI events each time Process runs. Each pointer
 * has a record in mPointers: DataFor refreshes its position, movement and raycast, and the press,
 * move and drag steps then read and change it. Press handling comes first because it picks the
 * targets that dragging needs. A touch record ends with its release, while the mouse record
 * persists. The selected object gets its update event before the pointer work and submit or cancel
 * after it.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {

constexpr double kDoubleClickSeconds = 0.3;

double Now() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->UnscaledTime() : 0.0;
}

// Finds the closest ancestor of a, or a itself, that also lies on b's parent chain. Separate trees
// give null, which makes the callers' walks run up to the root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem* StandaloneInputModule::System() const { return GetComponent<EventSystem>(); }

// The result points into the map, so one for a touch must not be kept past the finger's release.
const PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
    auto it = mPointers.find(pointerId);
    return it == mPointers.end() ? nullptr : &it->second;
}

PointerEventData& StandaloneInputModule::DataFor(int pointerId, Vector2 position, bool& created) {
    auto it = mPointers.find(pointerId);
    created = it == mPointers.end();
    if (created) {
        it = mPointers.emplace(pointerId, PointerEventData(System())).first;
        it->second.pointerId = pointerId;
        it->second.position = position;
    }
    PointerEventData& data = it->second;
    data.used = false;
    // A new pointer has no earlier position, so its first movement counts as zero. The delta must
    // be taken before position is overwritten.
    data.delta = created ? Vector2::Zero() : position - data.position;
    data.position = position;
    data.scrollDelta = Vector2::Zero();
    std::vector<RaycastResult> hits;
    if (EventSystem* es = System()) es->RaycastAll(position, hits);
    // The first hit counts as the one under the pointer; no hits leave an empty result and thus no
    // target.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    return data;
}

void StandaloneInputModule::Process() {
    SendUpdateToSelected();
    // While any touch exists the mouse is not processed at all.
    if (Input::TouchCount() > 0) {
        for (const Touch& t : Input::Touches()) {
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            ProcessPointer(t.fingerId, t.position, t.phase == TouchPhase::Began, released);
        }
    } else if (Input::MousePresent()) {
        int id = Input::kMouseLeft;
        ProcessPointer(id, Input::MousePosition(), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
        Vector2 scroll = Input::MouseScrollDelta();
        if (scroll.SqrMagnitude() > 0.0f) {
            // at() relies on ProcessPointer having just created or refreshed this record and not
            // erased it, which needs a negative mouse id.
            PointerEventData& data = mPointers.at(id);
            data.scrollDelta = scroll;
            GameObject* over = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject);
            ExecuteEvents::Execute<IScrollHandler>(over, [&](IScrollHandler* h) { h->OnScroll(data); });
        }
    }
    SendSubmitAndCancel();
}

void StandaloneInputModule::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released) {
    bool created = false;
    PointerEventData& data = DataFor(pointerId, position, created);
    // Ids from 0 up are fingers; negative ones belong to the mouse.
    bool isTouch = pointerId >= 0;
    ProcessPress(data, pressed, released, isTouch);
    if (isTouch && released) {
        // The erase leaves data dangling, so nothing may use it afterwards and the method returns
        // at once.
        mPointers.erase(pointerId);
        return;
    }
    // A finger only hovers while it is down; the mouse always does.
    if (!isTouch || !released) ProcessMove(data);
    ProcessDrag(data);
}

void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* current = data.pointerCurrentRaycast.gameObject;
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::Zero();
        data.dragging = false;
        // Restored on each press, before the drag target gets its chance to switch it off below.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Runs before the pointer-down event, so a selection made by that handler is not cleared
        // again.
        DeselectIfSelectionChanged(current, data);
        // A finger that lands has not hovered before, so its target gets enter before down.
        if (data.pointerEnter.Get() != current) HandlePointerExitAndEnter(data, current);

        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler* h) { h->OnPointerDown(data); });
        // An object that handles clicks but not presses still becomes the press target, otherwise
        // it could not be clicked.
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        double now = Now();
        // With the mouse, presses on one object at 1.0, 1.2 and 1.4 s count 1, 2 and 3; another at
        // 2.0 s starts again at 1.
        if (press && press == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = press;
        data.rawPointerPress = current;
        data.lastPress = press;

        // Looked up separately from the press target, so a button inside a draggable list can have
        // the list as its drag target.
        GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        data.pointerDrag = drag;
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(data); });
    }
    if (released) {
        GameObject* press = data.pointerPress.Get();
        // Goes to the object that was pressed, wherever the pointer is now, so that it can leave
        // its pressed state.
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(data); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // A click needs press and release to resolve to the same object, and no drag by another
        // handler in between. Otherwise a running drag may end as a drop.
        if (press && press == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(data); });
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler* h) { h->OnDrop(data); });
        }
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // The end of a drag follows the drop, and the drag fields are cleared only afterwards, so
        // both handlers still see them.
        if (data.pointerDrag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler* h) { h->OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (isTouch) {
            // A lifted finger is over nothing, so everything it hovered gets an exit.
            HandlePointerExitAndEnter(data, nullptr);
        } else if (current != data.pointerEnter.Get()) {
            // The mouse stays on screen: leave what it left, enter what it is over now.
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, current);
        }
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    EventSystem* es = System();
    float threshold = es ? static_cast<float>(es->PixelDragThreshold()) : 10.0f;
    // Squared lengths are compared to save a root: at a threshold of 10, a move of (6, 8) gives
    // 100 >= 100 and starts the drag.
    if (!data.dragging &&
        (!data.useDragThreshold || (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold)) {
        // The handler runs while dragging is still false, and the first OnDrag follows in the same
        // call.
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag that belongs to another handler (a list under a button) takes the press away: no click.
    if (data.pointerPress.Get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler* h) { h->OnPointerUp(data); });
        // Needed as well as clearing the press, since release checks both before it sends a click.
        // A widget that is press and drag target in one skips this and keeps its press until
        // release.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(data); });
}

// Moves the hover from pointerEnter to newEnter, telling only the objects whose state changes.
// Going from one button to its sibling exits the first and enters the second, while their shared
// panel hears nothing. A null newEnter exits everything hovered.
void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    if (!newEnter || !oldEnter) {
        // Iterates over a copy, so a handler that changes the hovered list cannot invalidate the
        // loop.
        auto hovered = data.hovered;
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler* x) { x->OnPointerExit(data); });
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter) return;
    GameObject* common = CommonRoot(oldEnter, newEnter);
    for (GameObject* o = oldEnter; o && o != common; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler* x) { x->OnPointerExit(data); });
        // Also drops handles whose object is gone, so they do not pile up in the list.
        std::erase_if(data.hovered, [&](const Handle<GameObject>& h) { return h.Get() == o || !h; });
    }
    // Switched between the two walks: exit handlers still see the old target, enter handlers the
    // new one.
    data.pointerEnter = newEnter;
    for (GameObject* o = newEnter; o && o != common; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler* x) { x->OnPointerEnter(data); });
        data.hovered.emplace_back(o);
    }
}

void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* current, BaseEventData& data) {
    EventSystem* es = System();
    if (!es) return;
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    // Pressing something without a select handler gives null here, which clears an existing
    // selection. Pressing inside the selected object keeps it.
    if (selectable != es->CurrentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &data);
}

void StandaloneInputModule::SendUpdateToSelected() {
    EventSystem* es = System();
    GameObject* selected = es ? es->CurrentSelectedGameObject() : nullptr;
    if (!selected) return;
    BaseEventData data(es);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler* h) { h->OnUpdateSelected(data); });
}

void StandaloneInputModule::SendSubmitAndCancel() {
    EventSystem* es = System();
    // Read once, so submit and cancel in the same frame go to the same object even if submit moves
    // the selection.
    GameObject* selected = es ? es->CurrentSelectedGameObject() : nullptr;
    if (!selected) return;
    BaseEventData data(es);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) || Input::GetGamepadButtonDown(GamepadButton::South))
        ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler* h) { h->OnSubmit(data); });
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetGamepadButtonDown(GamepadButton::East))
        ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler* h) { h->OnCancel(data); });
}

}  // namespace engine
