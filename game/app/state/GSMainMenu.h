#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "app/state/GSBase.h"

/// The main menu of the scene "UIMainScene".
class GSMainMenu : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSMainMenu";
    static constexpr const char* MAIN_MENU_MUSIC = "MainBGM1";
    static constexpr const char* WELCOME_VOICE = "Character/vorner_system";

    /// The steps of entering the main menu, one call each, run in this order; tests replace them with recorders.
    struct Steps {
        /// 1. The camera object, the driver, vehicle and pet models, the network listener.
        std::function<void()> initScenery;
        /// 2. The top bar.
        std::function<void()> showTopBar;
        /// 3. The bottom bar, with the best-pairing hint when it is live.
        std::function<void()> showBottomBar;
        /// 4. The owned totals handed to the achievements.
        std::function<void()> countAchievements;
        /// 5. The shortcut column.
        std::function<void()> showShortcut;
        /// 6. At most one pop-up, by the previous state's name.
        std::function<void(const std::string& statePrev)> showPopup;
        /// 7. The main menu's music.
        std::function<void()> playMusic;
        /// 8. The gesture listener.
        std::function<void()> addGestureListener;
        /// 9. The progress tips held back during a race.
        std::function<void()> showFinishTips;
        /// 10. The upgrade dialog from the server's answer.
        std::function<void()> showUpgradeDialog;
        /// 11. The newbie guides; only on the first entry after the boot page.
        std::function<void()> runNewbieGuides;
        /// 12. The small video-ad window, when the server allows it now.
        std::function<void()> showSmallWindowAd;
        /// 13. The drag layer.
        std::function<void()> showTouchPage;
    };

    GSMainMenu() : GSBase(STATE_NAME) {}

    /// The real steps.
    static Steps DefaultSteps();
    /// Use these steps from now on (tests); none goes back to the real ones.
    static void SetSteps(std::optional<Steps> steps);

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;

    /// After the comeback reward page closes: the sign-in page when a claim is open, else the gift page.
    static void AfterReward();
    /// At most one pop-up on entering: the due comeback reward, else on the first entry after start-up the
    /// sign-in page when a claim is open, else (not in the first game) the main-menu gift page.
    static void ShowPopup(const std::string& statePrev);
    /// The achievements of owned guns, drivers, stars, pets and the furthest mission, each with its total
    /// (not an increase), saved.
    static void CountOwnedAchievements();
    /// The daily-task, achievement and activity tips held back during a race, in that order, each cleared.
    static void ShowFinishTips();
    /// The welcome voice, once. Nothing starts it.
    static void OnBlockOPPlayWelcomeVoice(const std::any& userData);
    /// On the first entry after start-up only: the vehicle guide, then the first-mission guide, each held
    /// back by an open modal page; guides a player has outgrown are marked finished.
    static void BeginNewbieGuides(const std::string& statePrev);
};
