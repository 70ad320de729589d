/*
 * Tracks the selected object, gathers raycast hits and drives the input module each frame. Enabled
 * systems sit in a shared list whose last entry is the current one, and only that one processes
 * input.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine {

namespace {
std::vector<EventSystem*> gSystems;
}

GameObject* BaseEventData::SelectedObject() const { return eventSystem ? eventSystem->CurrentSelectedGameObject() : nullptr; }

// The most recently enabled system wins; disabling it hands control back to the one enabled before
// it.
EventSystem* EventSystem::Current() { return gSystems.empty() ? nullptr : gSystems.back(); }

void EventSystem::OnEnable() { gSystems.push_back(this); }

void EventSystem::OnDisable() { std::erase(gSystems, this); }

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData* data) {
    if (mSelecting) return;  // a select handler that selects again would recurse
    // Selecting the same object again sends no events.
    if (object == mSelected.Get()) return;
    BaseEventData local(this);
    BaseEventData& d = data ? *data : local;
    mSelecting = true;
    // Deselect handlers run while mSelected still holds the old object; select handlers already
    // see the new one.
    ExecuteEvents::Execute<IDeselectHandler>(mSelected.Get(), [&](IDeselectHandler* h) { h->OnDeselect(d); });
    mSelected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler* h) { h->OnSelect(d); });
    mSelecting = false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    for (GraphicRaycaster* r : GraphicRaycaster::All()) r->Raycast(screenPoint, results);
    // Higher sorting orders come first, and the stable sort keeps hits of equal order as the
    // raycasters delivered them.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.sortingOrder > b.sortingOrder; });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto* module = GetComponent<StandaloneInputModule>();
    const PointerEventData* data = module ? module->GetPointerData(pointerId) : nullptr;
    return data && data->pointerEnter;
}

int EventSystem::TouchCount() const { return Input::TouchCount(); }

void EventSystem::Update() {
    // Without this check, two enabled systems would each process the same input.
    if (Current() != this) return;
    if (auto* module = GetComponent<StandaloneInputModule>(); module && module->IsActiveAndEnabled()) module->Process();
}

}  // namespace engine
