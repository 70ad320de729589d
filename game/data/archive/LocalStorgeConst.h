#pragma once

#include <cstdint>
#include <string_view>

/// The keys of the save archive in the local store, with the stored type and the default the load takes for
/// a missing key, and the accessors of four play counters. "Now" is the local wall-clock seconds at the load.
class LocalStorgeConst {
public:
    /// uint, 0 (no gun).
    static constexpr std::string_view CUR_GUN_ID = "Cur_Gun_ID";
    /// uint, 20001.
    static constexpr std::string_view CUR_CHARACTER_ID = "Cur_Character_ID";
    /// uint, 0 (no pet).
    static constexpr std::string_view CUR_PET_ID = "Cur_Pet_ID";
    /// uint, now.
    static constexpr std::string_view FREE_PET_NEXT_TIME = "Free_Pet_Next_Time";
    /// uint, 3.
    static constexpr std::string_view LV_S_PET_REMAIN_CNT = "Lv_S_Pet_Remain_Cnt";
    /// int, -1 (not started).
    static constexpr std::string_view ONLINE_GIFT_STEP = "Online_Gift_Step";
    /// uint, now.
    static constexpr std::string_view ONLINE_GIFT_NEXT_TIME = "Online_Gift_Next_Time";
    /// uint, 3.
    static constexpr std::string_view MAX_ENDLESS_CNT = "Max_Endless_Cnt";
    /// uint, 0.
    static constexpr std::string_view ADD_ENERGY_TI = "add_energy_ti";
    /// uint, 0 (never).
    static constexpr std::string_view KEYSTORE_LAST_SIGNIN_MONTH = "keystore_last_signin_month";
    /// uint, 0.
    static constexpr std::string_view KEYSTORE_LAST_SIGNIN_DAY = "keystore_last_signin_day";
    /// uint, 0.
    static constexpr std::string_view KEYSTORE_SIGNIN_DAYS = "keystore_signin_days";
    /// text, empty; followed by the EItemType name.
    static constexpr std::string_view KEY_PREFIX_ITEM_LIST = "Key_Item_List_";
    /// text, empty: the nine lifetime counters.
    static constexpr std::string_view KEY_OTHER_ACC_CNT = "Key_OtherAccCnt";
    /// text, empty: the ten endless values.
    static constexpr std::string_view KEY_ENDLESS = "Key_EndLess";
    /// bool, true.
    static constexpr std::string_view IS_FIRST_IN_GAME = "is_first_in_game";
    /// bool, false.
    static constexpr std::string_view IS_FIRST_GUN_PROBATION = "is_first_probation";
    /// bool, false.
    static constexpr std::string_view IS_CRAFT_TEACH = "is_craft_teach";
    /// bool, false.
    static constexpr std::string_view IS_CHARACTER_TEACH = "is_character_teach";
    /// bool, true.
    static constexpr std::string_view IS_NONE_PAY = "is_none_pay";
    /// int, 0.
    static constexpr std::string_view VIP_GRADE = "vip_grade";
    /// int, 0; always 0, read and dropped.
    static constexpr std::string_view CURR_GUIDE_STATE = "curr_guide_state";
    /// bool, true.
    static constexpr std::string_view IS_OPEN_AUDIO = "is_open_audio";
    /// bool, true.
    static constexpr std::string_view IS_OPEN_SOUND = "is_open_sound";
    /// bool, true.
    static constexpr std::string_view IS_OPEN_VIBRATE = "is_open_vibrate";
    /// uint, 0.
    static constexpr std::string_view KEYSTORE_LAST_ACCEPT_TASK_MONTH = "keystore_last_acceptTask_month";
    /// uint, 0.
    static constexpr std::string_view KEYSTORE_LAST_ACCEPT_TASK_DAY = "keystore_last_acceptTask_day";
    /// text, empty; followed by the EAchievementType name.
    static constexpr std::string_view KEY_PREFIX_ACHIEVEMENT_LIST = "Key_Achievement_List_";
    /// text, empty.
    static constexpr std::string_view TASK_LIST = "task_list";
    /// text, empty.
    static constexpr std::string_view ACTIVITIES_LIST = "activities_list";
    /// text, empty; followed by the chapter number.
    static constexpr std::string_view MISSION_LIST = "mission_list";
    /// text, empty.
    static constexpr std::string_view SKILL_LIST = "skill_list";
    /// text, empty.
    static constexpr std::string_view RACE_MODE_TIPS = "race_mode_tips";
    /// uint, 0.
    static constexpr std::string_view FINAL_ENTER_GAME_TIME = "CheckIn_LastEnterGameTime";
    /// uint, 0.
    static constexpr std::string_view IS_IN_SKILL_PAGE_EVER = "IsInSkillPageEver";
    /// uint, 0.
    static constexpr std::string_view IS_IN_PET_PAGE_EVER = "IsInPetPageEver";
    /// uint, 1.
    static constexpr std::string_view IS_IN_ENDLESS_PAGE_EVER = "IsInEndlessPageEver";
    /// int, 0.
    static constexpr std::string_view KEYSTORE_CTRL_MODE = "CtrlModeVal";
    /// uint, 0.
    static constexpr std::string_view POP_RATING_COUNT = "Pop_Rating_Count";
    /// bool, false.
    static constexpr std::string_view WAS_GOTO_RATING = "WasGotoRating";
    /// bool, false.
    static constexpr std::string_view IS_OBTAIN_RATING_REWARD = "IsObtainRatingReward";
    /// text, empty: year,month,day,count,cd.
    static constexpr std::string_view AD_GIFT_DATA_KEY = "ad_gift_data";
    // The play counters, int, default 0.
    static constexpr std::string_view WIN_COUNT = "WIN_COUNT";
    static constexpr std::string_view PLAY_COUNT = "PLAY_COUNT";
    /// 1 liked, -1 disliked, 0 not answered.
    static constexpr std::string_view RATE = "RATE";
    static constexpr std::string_view ENTER_GAME_COUNT = "ENTER_GAME_COUNT";
    static constexpr std::string_view ADMOB_SHOW_COUNT = "ADMOB_SHOW_COUNT";
    static constexpr std::string_view VIDNETADS_SHOW_COUNT = "VIDNETADS_SHOW_COUNT";
    static constexpr std::string_view FACEBOOKAD_SHOW_COUNT = "FACEBOOKAD_SHOW_COUNT";
    static constexpr std::string_view GAMEOVER_SHOW_AD_COUNT = "GAMEOVER_SHOW_AD_COUNT";
    static constexpr std::string_view DOUBLE_REWARD_COUNT = "DOUBLE_REWARD_COUNT";
    static constexpr std::string_view REVIVE_COUNT = "REVIVE_COUNT";
    static constexpr std::string_view REVIVE_AD_COUNT = "REVIVE_AD_COUNT";

    // The counter accessors: 0 for a missing key; the savers write without a flush.
    static int32_t GetEnterGameCount();
    static int32_t GetRate();
    static int32_t GetPlayCount();
    static int32_t GetWinCount();
    static void SaveEnterGameCount(int32_t value);
    static void SaveRate(int32_t value);
    static void SavePlayCount(int32_t value);
    static void SaveWinCount(int32_t value);
};
