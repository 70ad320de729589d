// The game played from a fresh save against the local server, tapped as a player would: the first run, led by
// the newbie guide, claims the day's sign-in, buys and equips the first vehicle, races mission 1 with its lesson
// and steering choice on the autopilot to its result and back to the mission map; the second run meets the bare
// main menu, buys the 690-diamond pack in the shop, looks at the drivers, buys the unlock-all offer from a locked
// mission on the map, looks at the skills, the endless choice with its rules and top list, steps back to the exit
// dialog and quits.
// Under Xvfb each screen is also saved as a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/support/XvfbSession.h"
#include "game/app/support/GameProcess.h"
#include "game/app/support/LogLines.h"
#include "tools/localserver/support/ServerProcess.h"

namespace {

using kivo::testing::LinesInOrder;

using kivo::testing::GameExit;
using kivo::testing::ScratchFolder;
namespace fs = std::filesystem;

struct Step {
    std::string tap;  // "X,Y@T" from the bottom left of the 1600 x 740 screen, or "back@T"
    std::string shot;  // the picture taken just before the next step, or none
};

std::vector<std::string> Arguments(const std::vector<Step>& steps, bool pictures) {
    std::vector<std::string> args;
    for (const Step& step : steps) {
        if (step.tap.rfind("back@", 0) == 0) args.insert(args.end(), {"--back", step.tap.substr(5)});
        else args.insert(args.end(), {"--tap", step.tap});
        if (pictures && !step.shot.empty()) {
            const double at = std::stod(step.tap.substr(step.tap.find('@') + 1)) - 0.3;
            args.insert(args.end(), {"--shot", step.shot + "@" + std::to_string(at)});
        }
    }
    return args;
}

GameExit Play(localserver::testing::ServerProcess& server, const fs::path& folder, const std::vector<Step>& steps,
              int frames, bool windowed, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--dt", "0.02", "--frames", std::to_string(frames), "--lang", "ENG", "--data-dir",
                                  (folder / "save").string(), "--set", "net.dir_port=" + std::to_string(server.DirPort()),
                                  "--set", "net.reachability=always"};
    if (!windowed) args.push_back("--headless");
    const auto taps = Arguments(steps, windowed);
    args.insert(args.end(), taps.begin(), taps.end());
    args.insert(args.end(), extra.begin(), extra.end());
    // The purchases and the map's taps are read from the developers' notes.
    return kivo::testing::RunGame(args, folder, {{"TZ", "UTC"}, {"KIVO_LOG", "debug"}});
}

/// What the save in the folder holds under the key, as its text.
std::string Saved(const fs::path& save, const std::string& key) {
    engine::PreferenceStore store(save / "preferences.db");
    return store.GetString(key);
}

/// The coins the save holds ("10001,COUNT,TOTAL").
int Coins(const fs::path& save) {
    const std::string list = Saved(save, "Key_Item_List_Coin");
    const size_t comma = list.find(',');
    return comma == std::string::npos ? -1 : std::atoi(list.c_str() + comma + 1);
}

// The first run's menus, up to the race's steering choice, as the newbie guide leads a new player: each of its
// words is tapped away on its dark mask, each arrow's control pressed through the mask's hole.
const std::vector<Step> kFirstRunMenus = {
    {"800,370@1", "boot"},
    {"800,600@8", "sign_in"},              // the guide's welcome over the calendar
    {"800,600@9", ""},                     // and its next word
    {"338,498@10", "sign_in_award"},       // today's cell, the first of the month, under the arrow
    {"800,191@11.5", "sign_in_reward"},    // the reward's OK
    {"1340,661@13", "sign_in_claimed"},    // the calendar's close button, shown once the day is claimed
    {"800,600@15", "main_menu"},           // the vehicle guide's word
    {"100,78@16", ""},                     // the vehicles tile
    {"800,600@18", "vehicle_screen"},      // the word on the first vehicle
    {"141,584@19.5", ""},                  // the first vehicle's cell
    {"800,60@20.5", "vehicle_buy"},        // buy
    {"800,600@22", ""},                    // the word on equipping it
    {"800,60@23", "vehicle_equip"},        // equip
    {"80,66@24", "vehicle_equipped"},      // Back
    {"800,600@27", "main_menu_with_car"},  // the first-mission guide's word
    {"1420,80@28", ""},                    // GO
    {"800,600@31", "mission_map"},         // the word on the mission map
    {"600,483@32", ""},                    // mission 1
    {"1158,128@34", "mission_info"},       // the dialog's start
    {"800,185@39", "race_mode_tip"},       // the mode tip card's go
    {"800,166@40", "race_lesson"},         // the lesson's go
    {"800,196@41.5", "race_steering"},     // the steering choice's OK (again a moment later, as it may come late)
    {"800,196@43", ""},
    {"800,196@45", ""},                    // the guide's word after the choice, on its mask
    // Long after the race: the trial gun offer's close over the result, then the result's continue back to the
    // mission map. The race's length follows the autopilot's luck, so the pair is tapped again later; on the map
    // both taps meet empty ground.
    {"1130,570@240", ""},
    {"480,50@242", ""},
    {"1130,570@270", ""},
    {"480,50@272", ""},
};

// The second run: the shop from the top bar's diamonds, its fourth pack (690 diamonds) bought, closed; the drivers
// and their teaching card, Back, GO; on the map the locked mission 3 and the unlock-all offer bought, the map's
// Back; the skills, Back; the endless choice with the rule page it opens the first time, closed, the top list,
// closed; the Back key twice, the quit dialog's OK.
const std::vector<Step> kSecondRun = {
    {"800,370@1", "boot_again"},
    {"1253,693@8", "main_menu_again"},
    {"1043,146@9.5", "shop"},
    {"1405,650@11.5", "shop_bought"},
    {"256,78@13", ""},
    {"800,276@15", "driver_teach"},
    {"80,66@16.5", "driver_screen"},
    {"1420,80@18.5", ""},
    {"1000,483@20.5", "mission_map_again"},
    {"800,162@22", "unlock_all_offer"},
    {"66,54@23.5", "mission_map_unlocked"},
    {"412,78@25.5", ""},
    {"back@27.5", "skill_screen"},
    {"568,78@29.5", ""},
    {"800,144@32", "endless_rule"},
    {"1425,430@33.5", "endless_choose"},
    {"1250,650@35.5", "endless_top_list"},
    {"back@37.5", ""},
    {"back@39.5", ""},
    {"970,221@41", "exit_dialog"},
};

TEST(PlayedEndToEnd, AFreshSaveThroughTheSignInTheFirstCarAndRaceThenASecondRunThroughTheShopBackToTheExitDialog) {
    ScratchFolder folder;
    localserver::testing::ServerProcess server(folder.Path() / "server.db");
    ASSERT_TRUE(server.Serving()) << server.Process().Output();
    engine::testing::XvfbSession xvfb;
    const bool windowed = xvfb.Ok();

    // The race itself runs headless: a whole race on the autopilot, through the revive offer to the result page.
    std::vector<Step> firstRun = kFirstRunMenus;
    GameExit first = Play(server, folder.Path(), firstRun, 15000, false, {"--autopilot"});
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_TRUE(LinesInOrder(first.output,
                        {"game state GSMainMenu in scene UIMainScene", "SIGN_AWARD guide begins", "page UIPSignIn shown",
                         "page UIPGetReward shown", "SIGN_AWARD guide finished", "WEAPON guide begins",
                         "game state GSGunChoose", "vehicle screen: 30001 as car", "Buy Success", "WEAPON guide finished",
                         "BATTLE guide begins", "game state GSMainMenu", "vehicle Car/13001", "game state GSMissionChoose",
                         "click mission=1", "page UIPMissionInfo shown", "BATTLE guide finished",
                         "game state GSRace in scene shouji01", "page UIPFirstGameTeach shown",
                         "page UIPFirstSetControl shown", "CTRL guide finished", "page UIPFinishMission shown",
                         "game state GSMissionChoose"}))
        << first.output;
    EXPECT_TRUE(server.WaitForLog("5002 switches from player 0: new player 1000")) << server.Process().Output();
    // Back on the map, the start's 20000 coins and the claim's 2000 less the car's 15000, and what the race paid.
    const fs::path save = folder.Path() / "save";
    const int coinsAfterRace = Coins(save);
    // The autopilot wins the race: mission 1 keeps its stars ("id,lock,stars,time"), mission 2 is open and the
    // first win's 800 coins are paid.
    const std::string missions = Saved(save, "mission_list1");
    ASSERT_EQ(missions.rfind("1,0,", 0), 0u) << missions;
    EXPECT_NE(std::string("123").find(missions.substr(4, 1)), std::string::npos) << "stars: " << missions;
    EXPECT_EQ(missions.substr(5, 1), ",") << missions;
    EXPECT_NE(missions.find("|2,0,0,"), std::string::npos) << "mission 2 is open: " << missions;
    EXPECT_GE(coinsAfterRace, 7000 + 800);
    EXPECT_EQ(Saved(save, "Cur_Gun_ID"), "30001");
    EXPECT_EQ(Saved(save, "keystore_signin_days"), "1");
    EXPECT_EQ(Saved(save, "Key_Item_List_Gun").rfind("30001,", 0), 0u) << Saved(save, "Key_Item_List_Gun");
    EXPECT_EQ(engine::PreferenceStore(save / "preferences.db").GetInt("is_first_in_game", 1), 0) << "the first race is over";
    for (const char* flag : {"GUIDE_SIGNAWARD_FINISH", "GUIDE_WEAPON_FINISH", "GUIDE_BATTLE_FINISH"})
        EXPECT_EQ(engine::PreferenceStore(save / "preferences.db").GetInt(flag, 0), 1) << flag << " stored";

    GameExit second = Play(server, folder.Path(), kSecondRun, 2300, windowed);
    ASSERT_EQ(second.code, 0) << second.output;
    EXPECT_TRUE(LinesInOrder(second.output,
                        {"game state GSMainMenu in scene UIMainScene", "vehicle Car/13001", "page UIPMoneyShopping shown",
                         "UIPMoneyShopping: the wallet counts to 1380 diamonds", "game state GSCharacterChoose",
                         "game state GSMainMenu", "game state GSMissionChoose", "click mission=3",
                         "page UIPUnlockAllMissionBuy shown", "float tip: Unlock All Missions purchased!",
                         "game state GSMainMenu", "game state GSSkill", "page UIPSkill shown", "game state GSMainMenu",
                         "game state GSEndlessChoose", "page UIPEndlessRule shown", "page UIPEndlessChoose shown",
                         "page UIPEndlessTopList shown", "game state GSMainMenu", "page UIPSysMsgDlg shown",
                         "kivoracer: quit after"}))
        << second.output;
    // The day is claimed and the first game is over: no calendar, no guide; OK ends the run before its frames.
    EXPECT_EQ(second.output.find("page UIPSignIn shown"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("guide begins"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("kivoracer: quit after 2300 frames"), std::string::npos) << second.output;
    EXPECT_TRUE(server.WaitForLog("5002 switches from player 1000: known player")) << server.Process().Output();
    EXPECT_TRUE(server.WaitForLog("5012 top list of map 1 for player 1000")) << server.Process().Output();
    // The 690 diamonds doubled on the first purchase, granted at once, less the offer's 500; the offer kept.
    EXPECT_EQ(Saved(save, "Key_Item_List_Diamond").rfind("10002,880,1380", 0), 0u) << Saved(save, "Key_Item_List_Diamond");
    EXPECT_EQ(Saved(save, "Key_Item_List_GoodsGift").rfind("10019,1,", 0), 0u) << Saved(save, "Key_Item_List_GoodsGift");
    // Every stored mission open ("id,lock,stars,time") and the three endless maps ("time,best x3,unlock x3,...").
    for (int chapter = 1; chapter <= 9; ++chapter) {
        const std::string list = Saved(save, "mission_list" + std::to_string(chapter));
        if (chapter == 1) {
            ASSERT_FALSE(list.empty());
        }
        for (size_t at = 0; at < list.size();) {
            const size_t end = std::min(list.find('|', at), list.size());
            const std::string record = list.substr(at, end - at);
            EXPECT_EQ(record.substr(record.find(',') + 1, 2), "0,") << "still locked: " << record;
            at = end + 1;
        }
    }
    const std::string endless = Saved(save, "Key_EndLess");
    const std::vector<std::string> endlessFields = [&endless] {
        std::vector<std::string> fields;
        for (size_t at = 0; at <= endless.size();) {
            const size_t end = std::min(endless.find(',', at), endless.size());
            fields.push_back(endless.substr(at, end - at));
            at = end + 1;
        }
        return fields;
    }();
    ASSERT_GE(endlessFields.size(), 7u) << endless;
    EXPECT_EQ((std::vector<std::string>{endlessFields[4], endlessFields[5], endlessFields[6]}),
              (std::vector<std::string>{"1", "1", "1"}))
        << endless;
    EXPECT_EQ(Coins(save), coinsAfterRace) << "the shop's diamonds cost no coins";
    EXPECT_EQ(Saved(save, "Cur_Gun_ID"), "30001");
    EXPECT_EQ(Saved(save, "keystore_signin_days"), "1");
    EXPECT_EQ(Saved(save, "Key_Item_List_Gun").rfind("30001,", 0), 0u) << Saved(save, "Key_Item_List_Gun");
    EXPECT_EQ(engine::PreferenceStore(save / "preferences.db").GetInt("is_first_in_game", 1), 0) << "the first race is over";

    if (!windowed) GTEST_SKIP() << "no pictures: " << xvfb.Error();
    // The menus of the first run again from a fresh save, windowed, for their pictures.
    ScratchFolder pictures;
    GameExit shots = Play(server, pictures.Path(), firstRun, 2300, true, {"--autopilot"});
    ASSERT_EQ(shots.code, 0) << shots.output;
    std::vector<std::string> names;
    for (const auto& run : {firstRun, kSecondRun})
        for (const Step& step : run)
            if (!step.shot.empty()) names.push_back(step.shot);
    const fs::path out = fs::path(KIVO_TEST_PICTURE_DIR) / "walk";
    fs::create_directories(out);
    for (const std::string& name : names) {
        const fs::path file = (fs::exists(pictures.Path() / (name + ".png")) ? pictures.Path() : folder.Path()) / (name + ".png");
        EXPECT_TRUE(fs::exists(file)) << name;
        if (fs::exists(file)) fs::copy_file(file, out / (name + ".png"), fs::copy_options::overwrite_existing);
    }
    // How long the main menu takes to reach the screen after its state change, in the log of each run.
    for (const std::string* log : {&first.output, &second.output, &shots.output}) {
        const size_t at = log->find("game state GSMainMenu first drawn ");
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) std::printf("%s\n", log->substr(at, log->find('\n', at) - at).c_str());
    }
}

}  // namespace
