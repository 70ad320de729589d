#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::testing {

/// Press and release a pointer at a screen point, a frame each, through the engine's input.
inline void Tap(Runtime& runtime, Vector2 point, int32_t pointer = Input::kMouseLeft) {
    Input::InjectPointer(pointer, point, true);
    runtime.Step(0.016f);
    Input::InjectPointer(pointer, point, false);
    runtime.Step(0.016f);
}

/// What a pointer at the screen point lands on, over every canvas of the current event system.
inline GameObject* TopHit(Vector2 point) {
    std::vector<RaycastResult> hits;
    EventSystem::Current()->RaycastAll(point, hits);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

}  // namespace engine::testing
