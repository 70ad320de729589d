#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// What a currency change is for; passed to every spend and grant, which ignore it.
KIVO_ENUM(EUpdateSource, int32_t, Unknow = 0, MoneyShop = 1, BattleScene = 2, BuyItem = 3, Refund = 4,
          UpCharacterLevel = 5, UpGunLevel = 6, TaskAward = 7, Gift = 8, AchievementAward = 9, ActivitiesAward = 10,
          UpSkillLevel = 11, LuckyChest = 12, UpPetLevel = 13, DiamondExChangeCoin = 20, WatchAdReward = 21,
          RatingReward = 22)
