#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The gift packs by id.
KIVO_ENUM(EGiftID, uint32_t, None = 0, NewPlayer = 10010, Killer = 10011, Experience = 10012, Prop = 10013,
          HeroVel = 10014, AwesomeGun = 10015, Invincible = 10016, Revive = 10017, FirstRevive = 10018,
          UnlockMap = 10019, FreeCoin = 10020, LvToMax_Gun = 10021, LvToMax_Chara = 10022, LvToMax_Skill = 10023,
          LvToMax_Pet = 10024, LvToMax_Vip = 10025, BuyAllRandomReward = 10026, BuyDoubleCoin = 10027)
