#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/EPayType.h"
#include "meta/EFeePointID.h"
#include "meta/EGiftID.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/ReceptionMgr.h"
#include "meta/Reward00.h"
#include "meta/MetaSlot.h"
#include "ui/EBuyTargetType.h"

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

    // The application shell above the meta-game.
    MetaSlot<void(bool value)> mMainObjSetDoNotEscape{"MainObj::mDoNotEscape"};
    /// The switch of the game state within the loaded scene.
    MetaSlot<void(const std::string& state)> mGameStateMgrChangeToGameState{"GameStateMgr::ChangeToGameState"};
    /// The mission the mission map holds ready (the player came from its info panel); 0 for none.
    MetaSlot<uint32_t()> mLogicMissionChooseReadyInfoMissioinId{"LogicMissionChoose::pReadyInfoMissioinId"};
    /// The current game state's name; empty before the first one.
    MetaSlot<std::string()> mCurrentStateName{"GameStateMgr::GetTopActiveGameState"};
    MetaSlot<void()> mLogicMainMenuRefreshCoinDiamond_Num{"LogicMainMenu::RefreshCoinDiamond_Num"};
    MetaSlot<void(bool open)> mLogicMainMenuSetOpenAskExitDlg{"LogicMainMenu::mIsOpenAskExitDlg"};
    // The finish tips held back during a race, shown when the main menu is entered next.
    MetaSlot<bool()> mLogicMainMenuIsFinishAchievement_Tips{"LogicMainMenu::mIsFinishAchievement_Tips"};
    MetaSlot<void(bool pending)> mLogicMainMenuSetFinishAchievement_Tips{"LogicMainMenu::mIsFinishAchievement_Tips"};
    MetaSlot<void(bool pending)> mLogicMainMenuSetFinishTask_Tips{"LogicMainMenu::mIsFinishTask_Tips"};
    MetaSlot<void(bool pending)> mLogicMainMenuSetFinishActivity_Tips{"LogicMainMenu::mIsFinishActivity_Tips"};
    MetaSlot<void()> mLogicMainMenuCallExitProcess{"LogicMainMenu::CallExitProcess"};
    /// A game sound played once, its source removed when it ends.
    MetaSlot<void(const std::string& name)> mPlayGameSound{"Sound::PlaySound"};

    // The shop, reward and menu pages (called when the page is live, or shown where the caller says so).
    MetaSlot<void(EBuyTargetType target, LogicCurrencySystem::Dele_ReChargeDlgHide callback, uint32_t itemId,
                  EPayType payType, uint32_t price, EFeePointID fee, std::any userData)>
        mUIPReChargePromptShow_RC{"UIPReChargePrompt::Show_RC"};
    MetaSlot<void(bool rebuild)> mUIPMoneyShoppingRefreshWallet{"UIPMoneyShopping::RefreshWallet"};
    MetaSlot<void()> mUIPMainShortcutRefreshUI_GiftBtn{"UIPMainShortcut::RefreshUI_GiftBtn"};
    MetaSlot<void()> mUIPMainShortcutRefreshUI_RedPoint_Achievement{"UIPMainShortcut::RefreshUI_RedPoint_Achievement"};
    MetaSlot<void()> mUIPMainShortcutRefreshUI_RedPoint_DialyTask{"UIPMainShortcut::RefreshUI_RedPoint_DialyTask"};
    MetaSlot<void()> mUIPMainShortcutRefreshUI_RedPoint_Activity{"UIPMainShortcut::RefreshUI_RedPoint_Activity"};
    MetaSlot<void()> mUIPMainShortcutRefreshUI_RedPoint_SignIn{"UIPMainShortcut::RefreshUI_RedPoint_SignIn"};
    MetaSlot<void()> mUIPActivitiesRefreshScrollList{"UIPActivities::RefreshScrollList"};
    MetaSlot<void()> mUIPGunChooseRefreshUI{"UIPGunChoose::RefreshUI"};
    MetaSlot<void()> mUIPCharacterChooseRefreshUI{"UIPCharacterChoose::RefreshUI"};
    // The choose screens after a level-to-max grant for that item, and the pet screen's step back to its main panel.
    MetaSlot<void(uint32_t id)> mUIPGunChooseToMaxSuccessRefrashUI{"UIPGunChoose::ToMaxSuccessRefrashUI"};
    MetaSlot<void(uint32_t id)> mUIPCharacterChooseToMaxSuccessRefrashUI{"UIPCharacterChoose::ToMaxSuccessRefrashUI"};
    MetaSlot<void(uint32_t id)> mUIPPetToMaxSuccessRefrashUI{"UIPPet::ToMaxSuccessRefrashUI"};
    MetaSlot<void(uint32_t id)> mUIPSkillToMaxSuccessRefrashUI{"UIPSkill::ToMaxSuccessRefrashUI"};
    MetaSlot<void()> mUIPPetReturn{"UIPPet::Return"};
    /// The pet screen's list panel, opened by its game state when a mission waits.
    MetaSlot<void()> mUIPPetGoToPetUI{"UIPPet::GoToPetUI"};
    MetaSlot<void()> mUIPEndlessChooseRefreshGiftBtn{"UIPEndlessChoose::RefreshGiftBtn"};
    MetaSlot<void()> mUIPMissionChooseSetMissionUI{"UIPMissionChoose::SetMissionUI"};
    MetaSlot<void()> mUIPMainBottomUnlockSkillPetEndless{"UIPMainBottom::UnlockSkillPetEndless"};
    MetaSlot<void()> mUIPRandomRewardGrantToMax{"UIPRandomReward::GrantToMax"};
    /// The free-coin pack page's follow-up pack (its mNextGift).
    MetaSlot<void(EGiftID nextGift)> mUIPGiftFreeCoinSetNextGift{"UIPGiftFreeCoin::mNextGift"};
    MetaSlot<void()> mUIPEndlessChooseRefreshTicketShow{"UIPEndlessChoose::RefreshTicketShow"};
    /// The mission info page filled with the mission (the endless start of the endless choose page).
    MetaSlot<void(UIPageCore* page, const ItemInfoPtr& mission)> mUIPMissionInfoSetInfoData{"UIPMissionInfo::SetInfoData"};
    MetaSlot<void()> mUIPVipIntroductionReflashSelectLevel{"UIPVipIntroduction::ReflashSelectLevel"};
    MetaSlot<void()> mUIPVipIntroductionReflashUIContent{"UIPVipIntroduction::ReflashUIContent"};
    /// The reward popup: its on-close action and whether to pop the next queued one for a show time are
    /// stored on the page, then it is filled and shown (UIPGetReward::ShowWithData).
    MetaSlot<void(UIPageCore* page, const std::string& title, const std::string& contain,
                  const std::vector<Reward00::Item>& items, Reward00::Callback_Update onHide, bool popNext,
                  Reward00::EShowTime nextShowTime)>
        mUIPGetRewardShowWithData{"UIPGetReward::ShowWithData"};
    /// The lucky-chest page starts the wheel onto the drawn sector.
    MetaSlot<void()> mUIPLuckyChestRotateGO{"UIPLuckyChest::RotateGO"};
    /// The mission result page's chest count.
    MetaSlot<void(uint32_t chestCnt)> mUIPFinishMissionRefrashChestCnt{"UIPFinishMission::RefrashChestCnt"};
    /// The comeback reward page, shown with its texts and the action for when it closes.
    MetaSlot<void(UIPageCore* page, ReceptionMgr::AfterReward callback, const ItemInfoPtr& item,
                  const std::string& title, const std::string& desc)>
        mUIPReCheckInRewardShow{"UIPReCheckInReward::Show"};

    // The notice page.
    MetaSlot<void(UIPageCore* page, const std::string& text)> mUIPNetNoticeSetContent{"UIPNetNotice::pTxtContent"};
    MetaSlot<void(UIPageCore* page, bool showGiftPageOnHide)> mUIPNetNoticeSetShowGiftPageOnHide{
        "UIPNetNotice::pShowGiftPageOnHide"};
    /// Scrolls the notice text to the top.
    MetaSlot<void(UIPageCore* page)> mUIPNetNoticeBeforeShow{"UIPNetNotice::BeforeShow"};
};
