#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The paid goods: coin packs, diamond packs and gift packs (there is no 10020).
KIVO_ENUM(EFeePointID, uint32_t, UnKnow = 0, CoinsGoods_1 = 10003, CoinsGoods_2 = 10004, CoinsGoods_3 = 10005,
          CoinsGoods_4 = 10029, CoinsGoods_5 = 10030, DiamondGoods_1 = 10006, DiamondGoods_2 = 10007,
          DiamondGoods_3 = 10008, DiamondGoods_4 = 10009, DiamondGoods_5 = 10028, GiftNewPlayer = 10010,
          GiftKiller = 10011, GiftExperience = 10012, GiftProp = 10013, GiftHeroVel = 10014, GiftAwesomeGun = 10015,
          GiftInvincible = 10016, GiftRevive = 10017, GiftFirstRevive = 10018, GiftUnlockMap = 10019,
          GiftLvToMax_Gun = 10021, GiftLvToMax_Chara = 10022, GiftLvToMax_Skill = 10023, GiftLvToMax_Pet = 10024,
          GiftLvToMax_Vip = 10025, GiftBuyAllRandomReward = 10026, GiftBuyDoubleCoin = 10027)
