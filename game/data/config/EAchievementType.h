#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// What an achievement counts.
KIVO_ENUM(EAchievementType, int32_t, Unknow = 0, StarCnt = 1, UseSkillCnt = 2, PickUpCoin = 3, WinCnt = 4, KillCnt = 5,
          SignInCnt = 6, GunCnt = 7, GunLvUpCnt = 8, CharaCnt = 9, CharaLvUpCnt = 10, SkillLvUpCnt = 11,
          FinishMission = 12, FullHpWinCnt = 13, PetCnt = 14, PetLvUpCnt = 15)
