#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// Small numeric helpers of the UI: interpolation, index and angle wrapping, frame-rate independent
/// springs and screen-space distances.
class Math {
public:
    /// from * (1 - factor) + to * factor, not clamped.
    static float Lerp(float from, float to, float factor);
    /// 0 below 0, val below max, else max - 1.
    static int32_t ClampIndex(int32_t val, int32_t max);
    /// val wrapped into 0 .. max - 1; 0 when max is 0 or less.
    static int32_t RepeatIndex(int32_t val, int32_t max);
    /// The angle in degrees brought into -180 .. 180.
    static float WrapAngle(float angle);
    /// val minus its floor.
    static float Wrap01(float val);

    /// Whole milliseconds of a frame (at most 1000), rounded half to even.
    static int32_t FrameMilliseconds(float deltaTime);
    /// Displacement of a dampened spring over the frame; the velocity is dampened in place.
    static engine::Vector3 SpringDampen(engine::Vector3& velocity, float strength, float deltaTime);
    static engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaTime);
    /// The fraction of the way a spring covers in the frame.
    static float SpringLerp(float strength, float deltaTime);
    /// from moved towards to, one step per millisecond.
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static engine::Vector2 SpringLerp(engine::Vector2 from, engine::Vector2 to, float strength, float deltaTime);
    static engine::Vector3 SpringLerp(engine::Vector3 from, engine::Vector3 to, float strength, float deltaTime);
    static engine::Quaternion SpringLerp(engine::Quaternion from, engine::Quaternion to, float strength,
                                         float deltaTime);

    /// Distance from point to the segment a-b.
    static float DistancePointToLineSegment(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b);
    /// A pixel rectangle as texture coordinates (vertical axis flipped); unchanged for a zero size.
    static engine::Rect ConvertToTexCoords(engine::Rect rect, int32_t width, int32_t height);
    /// 0 inside the quadrilateral, else the distance to its nearest edge.
    static float DistanceToRectangle(const std::array<engine::Vector2, 4>& screenPoints, engine::Vector2 mousePos);
};
