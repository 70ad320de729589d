/*
 * Holds one activity's id, state and progress as plain values with no text form of its own; the
 * setters store what they get, so nothing here caps the progress or moves the state when the
 * needed amount is reached.
 */
#pragma once

#include <cstdint>

#include "data/archive/ETaskState.h"

/// The save archive's record of one activity.
class ActivitiesArchiveInfo {
public:
    uint32_t pId() const { return mId; }
    void pId(uint32_t v) { mId = v; }
    ETaskState pActivitiesState() const { return mActivitiesState; }
    void pActivitiesState(ETaskState v) { mActivitiesState = v; }
    /// Progress made.
    uint32_t pNumProgress() const { return mNumProgress; }
    void pNumProgress(uint32_t v) { mNumProgress = v; }
    /// Progress needed.
    uint32_t pDenProgress() const { return mDenProgress; }
    void pDenProgress(uint32_t v) { mDenProgress = v; }

    uint32_t mId = 0;
    ETaskState mActivitiesState = ETaskState::Null;
    uint32_t mNumProgress = 0;
    uint32_t mDenProgress = 0;
};
