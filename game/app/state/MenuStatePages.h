#pragma once

#include <string>

class UIPageCore;

/// The pages the menu states show and remove by class name, from "QyxUI/Page/"; a page whose template is
/// missing is skipped.
class MenuStatePages {
public:
    static constexpr const char* PAGE_FOLDER = "QyxUI/Page/";
    static constexpr const char* TOP_BAR = "UIPMainTop";
    static constexpr const char* BOTTOM_BAR = "UIPMainBottom";
    static constexpr const char* SHORTCUT = "UIPMainShortcut";
    static constexpr const char* TOUCH_LAYER = "UIPBottomTouch";
    static constexpr const char* MISSION_MAP = "UIPMissionChoose";

    /// The page created when needed and shown with its animation; none without it.
    static UIPageCore* ShowPage(const std::string& className);
    /// The top bar with its return button hidden and its mascot shown.
    static void ShowTopBar();
    /// Delete the live page of the class.
    static void DeletePage(const std::string& className);
    /// The drag layer created when needed and shown when hidden (UIPBottomTouch::ShowTouchPage).
    static void ShowTouchPage();
    /// The drag layer hidden when shown (UIPBottomTouch::HideTouchPage).
    static void HideTouchPage();
};
