/*
 * Builds the monthly sign-in page from the player archive and the day table, and pays out a day
 * when its cell is tapped. Showing the page rebuilds the cells and marks at most one as claimable;
 * a tap is checked against the archive again before Claim changes the sign-in record, grants the
 * item and saves. The newbie guide finds today's cell and the back button through two callbacks
 * registered at start-up. Hiding deletes the page, so whatever follows works from copies or shared
 * services. The rules page only opens and hides.
 */
#include "ui_shop/UIPSignIn.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/GunCfg.h"
#include "engine/core/Log.h"
#include "foundation/DateTime.h"
#include "foundation/TextSystem.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicActivities.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicVIP.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/NewbieGuideMgr.h"
#include "meta/NewbieGuidePages.h"
#include "meta/Reward00.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/ShopPageServices.h"

#include <algorithm>
#include <utility>

KIVO_REGISTER_PAGE(UIPSignIn);
// The gift page follows the close once the hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPSignIn);
KIVO_REGISTER_PAGE(UIPSignInExplain);

namespace {

// The first time is used when the list is built and brings its chosen cell into view; the second
// follows a tap on a cell.
constexpr float SELECT_SCROLL_TIME = 0.1f;
constexpr float TAP_SCROLL_TIME = 0.3f;

// Can be null. Claim uses the result untested and relies on its caller having checked it.
PlayerArchiveInfo* Info() { return PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }

std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

engine::Handle<engine::GameObject> ObjectOf(engine::RectTransform* rt) {
    return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// The sign-in award guide points at today's award and the back button.
const bool kGuideConnected = [] {
    // Runs during static initialization, so no page has to register itself. The callbacks look the
    // page up on each call and hold no pointer to it, because the page is deleted whenever it
    // hides; with no page, cell or button they return null.
    NewbieGuidePages& pages = NewbieGuidePages::Current();
    pages.signInAward = []() -> engine::RectTransform* {
        UIPSignIn* page = UISystem::instance().GetUIPage<UIPSignIn>();
        UISignInButton* button = page ? page->pSignInBtn() : nullptr;
        return button ? button->pRectTransform() : nullptr;
    };
    pages.signInBack = []() -> engine::RectTransform* {
        UIPSignIn* page = UISystem::instance().GetUIPage<UIPSignIn>();
        engine::GameObject* back = page ? page->pBtn_back() : nullptr;
        return back ? back->GetComponent<engine::RectTransform>() : nullptr;
    };
    return true;
}();

}  // namespace

void UIPSignIn::OnCreateChild() {
    mSignScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("AwardScrollList"));
    mBtn_back = ObjectOf(GetChildCtrl("Btn_back"));
    mMonth = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Image_b1/MonthTitle"));
    mSignedDays = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Image_b1/HaveSignDays"));
    mBtn_lookrule = ObjectOf(GetChildCtrl("Image_b1/Btn_lookrule"));
    mFragmentSlider = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("Image_a2/Slider"));
    mTxtFragment = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Image_a2/Slider/Txt_Progress"));
    for (engine::GameObject* button : {mBtn_back.Get(), mBtn_lookrule.Get()})
        if (auto* listener = EventClickListener::Get(button))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

void UIPSignIn::OnShow() {
    UIPageCore::OnShow();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = Info();
    // The guided claim needs all of these together: an open claim, no signed day yet, the award
    // guide unfinished and a current gun id of 0.
    const bool firstGuidedClaim = info && info->pCanSignFlag() && info->pSignInDays() == 0 &&
                                  !NewbieGuideMgr::isSignAwardFinish() && info->pCurGunId() == 0;
    if (firstGuidedClaim) {
        // Keeps the player on the page until the award is taken; Claim shows the button again.
        SetShown(mBtn_back.Get(), false);
        mTodaySignInBtn = nullptr;
        // Must come before the guide begins, because this call finds the cell the guide points at.
        RefreshScrollList();
        if (engine::ScrollRect* list = mSignScrollList.Get()) {
            // Locks the list so that today's cell cannot be dragged away from under the guide.
            list->SetHorizontal(false);
            list->SetVertical(false);
        }
        NewbieGuideMgr::BeginGuide(EGuideStep::SIGN_AWARD);
    } else {
        // An award guide still open when its conditions no longer hold is saved as done.
        if (!NewbieGuideMgr::isSignAwardFinish()) archive.SaveIsGuideSignAward(true);
        SetShown(mBtn_back.Get(), true);
        mTodaySignInBtn = nullptr;
        RefreshScrollList();
    }
    RefreshFragment(FRAGMENT_GUN_ID);
}

// Shows the fragments owned against those the gun needs. With 12 owned and 30 needed the text gets
// 12 and 30, and the slider runs to 30 and stands at 12. A gun without an item or configuration
// counts as needing 0.
void UIPSignIn::RefreshFragment(uint32_t gunId) {
    const ItemInfoPtr gun = ItemSystem::instance().GetItemInfo(gunId);
    const uint32_t needed = gun && gun->pGunCfg() ? gun->pGunCfg()->pNeedFragment() : 0;
    const uint32_t count = PlayerArchiveMgr::instance().GetGunFragmentCnt();
    if (engine::Text* text = mTxtFragment.Get())
        text->SetText(TextSystem::instance().pGameText().GetData("Common.Progress", count, needed));
    if (engine::Slider* slider = mFragmentSlider.Get()) {
        // The maximum goes first, so that the value is set against the new range and not the
        // previous one.
        slider->SetMaxValue(static_cast<float>(needed));
        slider->SetValue(static_cast<float>(count));
    }
}

void UIPSignIn::RefreshSignedDays() {
    const PlayerArchiveInfo* info = Info();
    if (engine::Text* text = mSignedDays.Get())
        text->SetText(TextSystem::instance().pGameText().GetData("SignIn.SignedDays", info ? info->pSignInDays() : 0u));
}

void UIPSignIn::RefreshScrollList() {
    PlayerArchiveInfo* info = Info();
    engine::ScrollRect* list = mSignScrollList.Get();
    // Leaves before anything is destroyed, so the existing cells stay when the archive or the list
    // is missing.
    if (!info || !list) return;
    // The calendar follows the date held in the archive and not the clock; Claim stamps its record
    // from the same date.
    const KivoUtility::DateTime snap = info->pTiDateSnap();
    const int32_t month = snap.Month();
    if (engine::Text* title = mMonth.Get())
        title->SetText(TextSystem::instance().pGameText().GetData("SignIn.Title", Text("Month." + std::to_string(month))));
    RefreshSignedDays();

    // The list holds plain pointers to the cells. Once these are destroyed, both the list and
    // mTodaySignInBtn must be emptied, or a tap or the guide would reach a dead cell.
    for (UISignInButton* cell : mSignInBtnList)
        if (cell) engine::GameObject::DestroyImmediate(cell->gameObject());
    mSignInBtnList.clear();
    mTodaySignInBtn = nullptr;

    const auto rows = ItemSystem::instance().pSignInCfgMgr().GetAllList();
    // A table of 31 rows in a February of 28 days gives 28 cells. A table of 20 rows in a month of
    // 30 days gives 20 cells and a warning.
    const auto days = static_cast<size_t>(KivoUtility::DateTime::DaysInMonth(snap.Year(), month));
    // A short table gives cells only for its rows.
    const size_t cells = std::min(days, rows.size());
    if (cells < days)
        engine::Log::Warning("SignIn: the day table has " + std::to_string(rows.size()) + " rows for a month of " +
                             std::to_string(days) + " days");
    const uint32_t signedDays = info->pSignInDays();
    for (size_t i = 0; i < cells; ++i) {
        UISignInButton* cell = UISignInButton::Create(list->Content());
        // A cell that cannot be created is skipped, so a position in mSignInBtnList need not equal
        // the day index i.
        if (!cell) continue;
        mSignInBtnList.push_back(cell);
        const auto& row = rows[i];
        const ItemInfoPtr item = row ? ItemSystem::instance().GetItemInfo(row->mRewardItemID) : nullptr;
        // A row whose reward is not configured stays an empty cell that cannot be claimed.
        if (item) cell->pData(row);
        // The index counts from 0. With 4 days signed, indexes 0 to 3 are drawn as signed and
        // index 4, the fifth day, can be claimed if the flag is set. Later days are neither.
        const bool canSign = item && i == signedDays && info->pCanSignFlag();
        if (canSign) mTodaySignInBtn = cell;
        if (item)
            cell->SetData(row->mRewardItemID, row->mRewardCount, item->pIconPath(), i < signedDays, canSign);
        else
            cell->SetData(0, 0, "", i < signedDays, false);
        if (auto* listener = EventClickListener::Get(cell->gameObject()))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                DoAwardBtnAction(data, clicked);
            };
    }
    list->StopMovement();
    // With nothing to claim the list goes to its first cell, and with no cells at all it is not
    // scrolled.
    UISignInButton* target = mTodaySignInBtn ? mTodaySignInBtn : (mSignInBtnList.empty() ? nullptr : mSignInBtnList.front());
    if (target) ShopPageServices::Current().ScrollRectSelectObject(list, target->pRectTransform(), SELECT_SCROLL_TIME);
}

void UIPSignIn::DoAwardBtnAction(engine::PointerEventData&, engine::GameObject* clicked) {
    // Taps during the hide animation are dropped, so a closing page cannot start a claim.
    if (mSignInBtnList.empty() || pIsAnimationHide() || !clicked || !clicked->ActiveInHierarchy()) return;
    UISignInButton* cell = nullptr;
    for (UISignInButton* candidate : mSignInBtnList)
        if (candidate && candidate->gameObject() == clicked && candidate->pEnable()) cell = candidate;
    if (!cell) return;
    ShopPageServices::Current().ScrollRectSelectObject(mSignScrollList.Get(), cell->pRectTransform(), TAP_SCROLL_TIME);
    const auto& row = cell->pData();
    if (!row) return;
    const PlayerArchiveInfo* info = Info();
    // The day in the row counts from 1, so with 4 days signed only day 5 passes, and a day of 0
    // never does. The archive is asked again because the cells may be older than its state: after
    // a claim the flag is off, and another tap on the same cell shows the item information instead
    // of paying twice.
    if (info && info->pCanSignFlag() && row->mDay != 0 && row->mDay == info->pSignInDays() + 1) {
        Claim(cell);
        return;
    }
    ItemSystem::instance().ShowItemInfoUI(row->mRewardItemID, "");
}

// Expects a cell with a row and a loaded archive, both checked in DoAwardBtnAction. The sign-in
// record is changed first, then the item is granted and the other pages are told, and the save
// that flushes comes last.
void UIPSignIn::Claim(UISignInButton* cell) {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = Info();
    // Taken as a copy and not a reference, so it stays valid whatever the redraw of the cell does
    // to its data.
    const auto row = cell->pData();
    NewbieGuideMgr::NewbieGuideClickConfirm = true;
    info->pDaySignAccCnt(info->pDaySignAccCnt() + 1);
    // A full month is refused (and logged) by the table; the reward is still granted.
    ItemSystem::instance().pSignInCfgMgr().IncSignInDays();
    info->pCanSignFlag(false);
    const KivoUtility::DateTime snap = info->pTiDateSnap();
    info->pLastSignInDay(static_cast<uint32_t>(snap.Day()));
    info->pLastSignInMonth(static_cast<uint32_t>(snap.Month()));
    const ItemInfoPtr item = ItemSystem::instance().GetItemInfo(row->mRewardItemID);
    // Draws the cell as signed and no longer claimable. It keeps the count of the table, so a VIP
    // sees the doubled amount only in the reward window.
    cell->SetData(row->mRewardItemID, row->mRewardCount, item ? item->pIconPath() : "", true, false);
    RefreshSignedDays();
    archive.SaveSignInData(false);

    uint32_t count = row->mRewardCount;
    // A table count of 50 becomes 100 for a VIP, while a gun keeps its count.
    if (LogicVIP::instance().isVIP() && ItemSystem::instance().GetItemType(row->mRewardItemID) != EItemType::Gun) count *= 2;
    archive.UpdateItem(row->mRewardItemID, static_cast<int32_t>(count), false);
    MetaHooks::Current().mLogicMainMenuRefreshCoinDiamond_Num();
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::SignInCnt, 1, false);
    LogicActivities::instance().CheckAndFinishActivity(EActivityType::CheckIn, 1, false);
    if (row->mRewardItemID == PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID) RefreshFragment(FRAGMENT_GUN_ID_AFTER_CLAIM);
    // Undoes the hiding done for the guided first claim; on other openings the button is already
    // shown.
    SetShown(mBtn_back.Get(), true);
    // The day count was raised above, so the text includes the day just claimed, and the item
    // carries the count actually granted.
    Reward00::instance().Show(Text("SignIn.Reward.Title"),
                              TextSystem::instance().pGameText().GetData("SignIn.Reward.Contain", info->pSignInDays()),
                              {Reward00::Item(item, count)}, [](UIPageCore*) {}, false, Reward00::EShowTime::None);
    MetaHooks::Current().mUIPMainShortcutRefreshUI_RedPoint_SignIn();
    cell->DestroyTiShiEffect();
    // The grant and the claim reach the disk together, in this one flush.
    archive.SaveItemData(true);
}

void UIPSignIn::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // A second tap on back while the page is already hiding must not start another hide.
    if (!clicked || !pVisible() || pIsAnimationHide()) return;
    if (clicked == mBtn_back.Get()) {
        NewbieGuideMgr::NewbieGuideClickConfirm = true;
        // The flag is cleared and its value copied into the action. The action holds no pointer to
        // the page, which OnHide deletes, so it can run whether or not the page still exists.
        const bool offerGift = std::exchange(mShowNoticePageOnHide, false);
        AnimationHide([offerGift](UIComponent*) {
            if (offerGift) LogicGiftSystem::instance().ShowGiftPageOnMainMenu(EGiftID::None);
        });
    } else if (clicked == mBtn_lookrule.Get()) {
        if (auto* rules = UISystem::instance().CreateAndGetUIPage<UIPSignInExplain>(MetaPages::PAGE_FOLDER))
            rules->AnimationShow();
    }
}

void UIPSignIn::OnHide() {
    UIPageCore::OnHide();
    // Treat the page as gone from here on: the rest uses only the archive and shared services, no
    // members.
    UISystem::instance().DeleteUIPage(this);
    const PlayerArchiveInfo* info = Info();
    // The weapon guide follows only if the player has gun id 0, no other guide is running, no
    // modal page is open and that guide is not finished.
    if (info && info->pCurGunId() == 0 && !NewbieGuideMgr::IsNewbieGuiding() &&
        UISystem::pPageController().GetModalPageCnt() <= 0 && !NewbieGuideMgr::isWeaponFinish())
        NewbieGuideMgr::BeginGuide(EGuideStep::WEAPON);
}

void UIPSignIn::Callback_OnUIPSignInExplainHandle(bool succeed, const std::string& pageName, UIPageCore* page) {
    if (!succeed) {
        engine::Log::Info("Load fail:" + pageName);
        return;
    }
    if (auto* rules = dynamic_cast<UIPSignInExplain*>(page)) rules->AnimationShow();
}

void UIPSignInExplain::OnCreateChild() {
    mBtn_back = ObjectOf(GetChildCtrl("Btn_back"));
    if (auto* listener = EventClickListener::Get(mBtn_back.Get()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIbackBtnClick(data, clicked);
        };
}

void UIPSignInExplain::UIbackBtnClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // The null test comes first because a missing back button has a null handle, which a null
    // click would equal.
    if (clicked && clicked == mBtn_back.Get()) AnimationHide();
}
