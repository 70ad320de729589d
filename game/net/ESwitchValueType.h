#pragma once

#include <cstdint>

/// The server's switches, in two families with overlapping values: the method that reads one decides the
/// family (NetCodeMgr::GetSwitchBool for 1 to 12, GetSwitchNumber for 1 to 18).
enum class ESwitchValueType : int32_t {
    NONE = 0,
    // Bool switches: bit t - 1 of the switch word.
    SHOW_SELF_VIDEO_AD = 1,
    SHOW_EXCHANGE_BUTTON = 2,
    /// Always on, whatever the server sends.
    SHOW_ENDLESS_BUTTON = 3,
    SHOW_LUCKYCHEST_BUTTON = 4,
    FIRSTREVIVE_USE_GIFT = 5,
    SHOW_CHESTSYSTEM_BUTTON = 6,
    SHOW_GIFT_AT_FINISH_PAGE = 7,
    SHOW_RANDOMCARD_AT_FINISH = 8,
    SHOW_ONLINE_REDBAG = 9,
    SHOW_GIFTBTN_ON_BATTLE = 10,
    SHOW_STRENGTHEN_GIFT_ON_FAIL = 11,
    SHOW_INVINCIBLEGIFT_ON_POWER_LOW = 12,
    // Number switches: element t - 1 of the number list.
    DONT_SHOW_SELF_VIDEO_AD_OVER_CLICK_COUNT = 1,
    SHOW_RATE_WHEN_WIN_LESS_MISSION_ID = 2,
    SHOW_RATE_WHEN_WIN_LEST_STAR_CNT = 3,
    INTERSTITIAL_AD_COUNT = 4,
    INTERSTITIAL_AD_ODDS = 5,
    INTERSTITIAL_AD_MIN_MISSION_ID = 6,
    /// Default 40.
    REWARDED_AD_ADMOB_SCALE = 7,
    /// Default 45.
    REWARDED_AD_VIDNETADS_SCALE = 8,
    /// Default 40.
    INTERSTITIAL_AD_ADMOB_SCALE = 9,
    /// Default 45.
    INTERSTITIAL_AD_VIDNETADS_SCALE = 10,
    SHOW_GIFT_ON_MAIN = 11,
    MONSTER_CTRL_BEGIN_MISSION_ID = 12,
    MONSTER_CTRL_END_MISSION_ID = 13,
    MONSTER_CTRL_BLOOD_RATIO1 = 14,
    MONSTER_CTRL_BLOOD_RATIO2 = 15,
    MONSTER_CTRL_DAMAGE_RATIO1 = 16,
    MONSTER_CTRL_DAMAGE_RATIO2 = 17,
    LOTTERY_BIG_AWARD_WEIGHT = 18,
};
