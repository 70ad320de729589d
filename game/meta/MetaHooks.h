#pragma once

#include <cstdint>
#include <string>

#include "meta/MetaSlot.h"

/// The calls of the menu flow and the meta-game into classes that later layers build (the choose-screen
/// logic, the endless logic, the switches, the pages) and into the application shell above the meta-game.
/// Each slot is set at start-up by the layer that builds its callee; an empty slot is skipped and logged.
/// Page refreshes are called only when their page is live (the caller checks), so an installer only finds
/// the page and calls it. Tests set slots to record the calls.
class MetaHooks {
public:
    /// The slots in force; assign MetaHooks() to clear them all (tests).
    static MetaHooks& Current();

    // Back and the return buttons, by the current state.
    MetaSlot<void()> mLogicPetReturn{"LogicPet::Return"};
    MetaSlot<void()> mLogicEndlessReturn{"LogicEndless::Return"};
    MetaSlot<void()> mLogicCharacterChooseReturn{"LogicCharacterChoose::Return"};
    MetaSlot<void()> mLogicGunChooseReturn{"LogicGunChoose::Return"};
    MetaSlot<void()> mLogicSkillAnimationJumpToMainMenu{"LogicSkill::AnimationJumpToMainMenu"};

    // The exit flow.
    /// LogicSwitch::TransToGiftID of the decimal text of LogicSwitch::mExitPopGift: the exit gift's pack, 0 for none.
    MetaSlot<uint32_t()> mLogicSwitchExitPopGiftId{"LogicSwitch::TransToGiftID(mExitPopGift)"};
    MetaSlot<uint32_t(uint32_t giftId)> mLogicGiftSystemShowGiftPageOnMainMenu{"LogicGiftSystem::ShowGiftPageOnMainMenu"};
    MetaSlot<void()> mReceptionMgrShowQuitGameTipsPage{"ReceptionMgr::ShowQuitGameTipsPage"};

    // The main-menu bars.
    MetaSlot<void()> mUIPMainTopRefreshUI_Coin{"UIPMainTop::RefreshUI_Coin"};
    MetaSlot<void()> mUIPMainTopRefreshUI_Diamond{"UIPMainTop::RefreshUI_Diamond"};
    MetaSlot<void()> mUIPMainTopRefreshUI_HpVialCnt{"UIPMainTop::RefreshUI_HpVialCnt"};
    MetaSlot<void()> mUIPMainTopRefreshUI_Energy{"UIPMainTop::RefreshUI_Energy"};
    MetaSlot<void(const std::string& petIcon, const std::string& characterIcon)> mUIPMainBottomShowBestCp{
        "UIPMainBottom::ShowBestCp"};

    // The mission map's unlock offer.
    MetaSlot<void(const std::string& title, const std::string& freeDesc, const std::string& payDesc, uint32_t price,
                  const std::string& buttonText)>
        mUIPUnlockAllMissionBuySetData{"UIPUnlockAllMissionBuy::SetData"};
};
