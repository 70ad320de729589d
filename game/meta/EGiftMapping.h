#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The gift packs a switch byte names, by "SwitchID_" and the byte's decimal value.
KIVO_ENUM(EGiftMapping, uint32_t, SwitchID_0 = 0, SwitchID_1 = 10010, SwitchID_2 = 10016, SwitchID_3 = 10011,
          SwitchID_4 = 10012, SwitchID_5 = 10013, SwitchID_6 = 10014, SwitchID_7 = 10015, SwitchID_8 = 10017,
          SwitchID_9 = 10018, SwitchID_10 = 10019, SwitchID_11 = 10020, SwitchID_12 = 10021, SwitchID_13 = 10022,
          SwitchID_14 = 10023, SwitchID_15 = 10024, SwitchID_16 = 10025)
