#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// The one component of the scene "blank": loads the destination scene with its activation held back
/// while the loading page counts from 0 to 100, a frame at every multiple of m_ProgressSpeed.
class BlankObj : public engine::Component {
public:
    int m_DisplayProgress = 0;
    int m_ToProgress = 0;
    /// Counts per frame at most; at least 1.
    int m_ProgressSpeed = 3;

protected:
    void Start() override;

private:
    engine::Routine LoadDstScene();
    // One count towards m_ToProgress per step, a frame at each multiple of the speed.
    engine::Routine CountTo(int target);
};
