#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The kind of a registered item; the tables name it by member name and the save keys contain the names.
KIVO_ENUM(EItemType, int32_t, Unknow = 0, Coin = 1, Diamond = 2, Character = 3, Gun = 4, Skill = 5,
          GoodsCurrencyCoin = 6, GoodsCurrencyDiamond = 7, Prop = 8, GoodsGift = 9, Mission = 10, GunFragment = 11,
          Chest = 12, Crystal = 13, Pet = 14, RealItem = 15, MonsterSoul = 16, Energy = 17, SpecialItem = 99)
