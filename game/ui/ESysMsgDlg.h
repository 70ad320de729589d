#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The button layout of the system message dialog.
KIVO_ENUM(ESysMsgDlg, int32_t, OK = 0, OKCANCEL = 1, YESNO = 2, BUYCLOSE = 3, GOUPGRADE = 4, LEFTRIGHT_BTN = 5,
          BUY1BUY2CLOSE = 6, BUYGIFT = 7)
