#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The first key of the page order; the on-screen order is PageStageHelper's, not the value order.
KIVO_ENUM(EPageStage, int32_t, Scene = 0, Normal = 1, Block = 2, Loading = 3, FloatTips = 4, OutFocus = 5,
          Urgency = 6)
/// The second key of the page order.
KIVO_ENUM(EPageLayer, int32_t, Background = 0, Normal = 1, Popup = 2, Guide = 3, MsgDlg = 4)
/// What showing a non-modal page does to the order: front, back or nothing.
KIVO_ENUM(EShowBring, int32_t, Top = 0, Back = 1, None = 2)
/// Whether clicks pass through a page.
KIVO_ENUM(EPenetrateType, int32_t, No = 0, Yes = 1)
/// Stored with the page settings.
KIVO_ENUM(EPageMode, int32_t, Camera2D = 0, World3D = 1)
