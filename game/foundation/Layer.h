/*
 * Gives names to the layer numbers that are assigned to objects and turned into mask bits. The
 * values run from 0 to 25, so each fits a 32-bit mask.
 */
#pragma once

#include <cstdint>

/// The render and physics layers of the game's scenes. Layers 3, 6, 7 and 14 have no name.
class Layer {
public:
    // These are bit positions, not masks: LAYER_UI is 5 and its mask bit is 1 << 5 = 32. Passing a
    // number where a mask is expected selects the wrong layers.
    static constexpr int32_t LAYER_DEFAULT = 0;
    static constexpr int32_t LAYER_TRANSPARENT_FX = 1;
    static constexpr int32_t LAYER_IGNORE_RAYCAST = 2;
    static constexpr int32_t LAYER_WATER = 4;
    static constexpr int32_t LAYER_UI = 5;
    static constexpr int32_t LAYER_LIT_REAL_TIME = 8;
    static constexpr int32_t LAYER_DYN_TO_CULL = 9;
    static constexpr int32_t LAYER_SHADOW_RECEIVER = 10;
    static constexpr int32_t LAYER_CAM_MINI_MAP = 11;
    static constexpr int32_t LAYER_UI_RENDER_TEX = 12;
    static constexpr int32_t LAYER_CAM_REFLECTED = 13;
    // The LAYER_PHS_ numbers fill 15 to 25 without a gap.
    static constexpr int32_t LAYER_PHS_STA_GROUND = 15;
    static constexpr int32_t LAYER_PHS_STA_BOUND = 16;
    static constexpr int32_t LAYER_PHS_STA_COLLIDER = 17;
    static constexpr int32_t LAYER_PHS_STA_TRIGGER = 18;
    static constexpr int32_t LAYER_PHS_DYN_CONTROLLER = 19;
    static constexpr int32_t LAYER_PHS_DYN_COLLIDER = 20;
    static constexpr int32_t LAYER_PHS_DYN_TRIGGER = 21;
    static constexpr int32_t LAYER_PHS_STA_TRIGGER_RESPONSER = 22;
    static constexpr int32_t LAYER_PHS_DYN_COLLIDER_BREAKABLE = 23;
    static constexpr int32_t LAYER_PHS_TERRAIN_PHYSICS = 24;
    static constexpr int32_t LAYER_PHS_TERRAIN_EFFECT = 25;
};
