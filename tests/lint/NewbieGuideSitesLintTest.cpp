// Where the newbie guide is started and where the guided controls report their press, read from the game's
// sources: every start site of the guide's table and every control whose press a script waits for. A site
// whose page is not built yet is listed (and not counted against the build); a page that exists must have it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Source(const std::string& file) {
    std::ifstream in(fs::path(KIVO_GAME_SOURCE_DIR) / file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

TEST(NewbieGuideSites, EveryStartSiteAndGuidedControlIsInItsPage) {
    const std::string confirm = "NewbieGuideMgr::NewbieGuideClickConfirm = true";
    struct Site {
        const char* what;
        const char* file;
        std::string needle;
        size_t count;
    };
    const Site sites[] = {
        {"the sign-in page shown: the award guide", "ui_shop/UIPSignIn.cpp", "BeginGuide(EGuideStep::SIGN_AWARD)", 1},
        {"the sign-in page hidden: the vehicle guide", "ui_shop/UIPSignIn.cpp", "BeginGuide(EGuideStep::WEAPON)", 1},
        {"the comeback-reward page hidden: the vehicle guide", "ui_shop/UIPItemDialogs.cpp", "BeginGuide(EGuideStep::WEAPON)", 1},
        {"the first main-menu entry: the vehicle guide", "app/state/GSMainMenuGuides.cpp", "BeginGuide(EGuideStep::WEAPON)", 1},
        {"the first main-menu entry: the first-mission guide", "app/state/GSMainMenuGuides.cpp", "BeginGuide(EGuideStep::BATTLE)", 1},
        {"the control choice of the first race: the controls guide", "ui_race/UIPFirstSetControl.cpp",
         "BeginGuide(EGuideStep::CTRL, afterTalk)", 1},
        {"GO and the vehicles on the bottom bar", "ui_menu/UIPMainBottom.cpp", confirm, 2},
        {"the top bar's return button", "ui_menu/UIPMainTop.cpp", confirm, 1},
        {"an unlocked mission on the mission map", "ui_menu/UIPMissionChoose.cpp", confirm, 1},
        {"the mission dialog's start when the race starts", "ui_menu/UIPMissionInfo.cpp", confirm, 1},
        {"a vehicle button, a purchase, an equip and the return on the vehicle page", "ui_menu/UIPGunChoose.cpp", confirm, 4},
        {"today's claim and the back button on the sign-in page", "ui_shop/UIPSignIn.cpp", confirm, 2},
        {"every hiding of the reward popup", "ui_shop/UIPGetReward.cpp", confirm, 1},
    };
    for (const Site& site : sites) {
        if (!fs::exists(fs::path(KIVO_GAME_SOURCE_DIR) / site.file)) {
            std::cout << "newbie guide: missing, its page is not built: " << site.what << " (" << site.file << ")\n";
            continue;
        }
        EXPECT_EQ(Count(Source(site.file), site.needle), site.count) << site.what << " in " << site.file;
    }
}

}  // namespace
