/*
 * Passes a component's enable changes and routines on to the runtime of the object it is attached
 * to; while unattached, its transform is null and its routine calls do nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return mGameObject ? mGameObject->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    // The flag has changed by now in any case; the runtime is told only if the object is active
    // and the component not gone.
    if (!mGameObject || mGone || !mGameObject->ActiveInHierarchy()) return;
    if (enabled)
        mGameObject->mRuntime->Activated(this);
    else
        mGameObject->mRuntime->Deactivated(this);
}

bool Component::IsActiveAndEnabled() const { return mEnabled && mGameObject && mGameObject->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Handle 0 means that nothing was started.
    if (!mGameObject || mGone) return 0;
    return mGameObject->mRuntime->StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (mGameObject) mGameObject->mRuntime->StopRoutine(handle);
}

void Component::StopAllRoutines() {
    if (mGameObject) mGameObject->mRuntime->StopRoutinesOf(this);
}

void Component::SendChildrenChanged() { OnTransformChildrenChanged(); }

}  // namespace engine
