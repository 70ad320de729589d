/*
 * A component that only carries data: the bounds of three areas, with no per-frame work.
 */
#pragma once

#include "engine/core/Component.h"

/// Holds three screen areas; set in the scene, read by nothing.
class SceneDrawScreenArea : public engine::Component {
public:
    // Every bound starts at 0, so an area left unset has no width or height.
    float m_HomeMinX = 0.0f;
    float m_HomeMaxX = 0.0f;
    float m_HomeMinY = 0.0f;
    float m_HomeMaxY = 0.0f;
    float m_FishingMinX = 0.0f;
    float m_FishingMaxX = 0.0f;
    float m_FishingMinY = 0.0f;
    float m_FishingMaxY = 0.0f;
    float m_ScienceMinX = 0.0f;
    float m_ScienceMaxX = 0.0f;
    float m_ScienceMinY = 0.0f;
    float m_ScienceMaxY = 0.0f;

protected:
    bool WantsFrameCallbacks() const override { return false; }
};
