#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class RectTransform;
}

/// What the guide scripts need of the pages above the meta-game: the guide overlay (UIPGuideNPC) and the
/// controls its arrows point at. Each page's layer fills its entries when the program starts; an empty entry
/// stands for a page that is not there, so a script that needs it ends.
class NewbieGuidePages {
public:
    /// The page classes the scripts work on, as the UI system names them.
    static constexpr const char* SIGN_IN = "UIPSignIn";
    static constexpr const char* MAIN_BOTTOM = "UIPMainBottom";
    static constexpr const char* GUN_CHOOSE = "UIPGunChoose";
    static constexpr const char* MISSION_CHOOSE = "UIPMissionChoose";
    static constexpr const char* MISSION_INFO = "UIPMissionInfo";
    static constexpr const char* GUIDE_PAGE = "UIPGuideNPC";

    /// A control's rect on its live page; none when the page or the control is not there.
    using Target = std::function<engine::RectTransform*()>;

    /// The one table.
    static NewbieGuidePages& Current();

    // The guide overlay, a page of the class GUIDE_PAGE that deletes itself when hidden.
    /// Create (or take) and show it; false when it cannot be created.
    std::function<bool()> createGuidePage;
    std::function<void(const std::string& text)> showTalk;
    std::function<void(bool instant)> hideTalk;
    /// The arrow with its text beside the target, dir a GuideDirType value.
    std::function<void(engine::RectTransform* target, int32_t dir, const std::string& text)> showArrow;
    std::function<void()> hideArrow;

    // The sign-in page: today's award button and the back button.
    Target signInAward, signInBack;
    // The main menu's bottom bar: the vehicles and GO buttons.
    Target mainWeapon, mainGo;
    // The vehicle page: its first vehicle button, buy, equip and return.
    Target gunFirst, gunBuy, gunEquip, gunReturn;
    /// UIPGunChoose::MoveToFirstItem.
    std::function<void()> gunMoveToFirstItem;
    /// The vehicle list's scrolling on or off.
    std::function<void(bool enabled)> gunListScroll;
    // The mission map: the first mission of chapter 1 and the chapter list's scrolling.
    Target missionFirst;
    std::function<void(bool enabled)> missionListScroll;
    // The mission info dialog's start button.
    Target missionStart;
};
