/*
 * Runs the online gift's cycle of waiting, claiming and moving to the next step. Bind must come
 * first, then InitOnlineGift on each show and UpdateOnlineGift on each tick. The archive holds the
 * step and the clock time at which it falls due, while LogicMainMenu holds the running countdown
 * and the takeable flag. The countdown drives the display, but a gift whose countdown runs out is
 * released only once the clock has reached the stored time.
 */
#include "ui_menu/UIOnlineGift.h"

#include "app/MainObj.h"
#include "app/menu/LogicMainMenu.h"
#include "data/ItemSystem.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/TimeHelper.h"
#include "meta/MetaTips.h"
#include "meta/Reward00.h"
#include "ui/UIComponent.h"
#include "ui_menu/MenuPageServices.h"

namespace {

// Whole seconds, on the same scale as the stored next time, so the two can be compared and
// subtracted directly.
uint32_t Now() { return KivoUtility::TimeHelper::GetTotalSecondsFromOrg(); }

PlayerArchiveInfo* Info() { return PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }

// Sets the two values without flushing; the caller has to see that a save follows.
void StoreStep(const PlayerArchiveInfo& info) {
    ArchiveStore::Current().SetInt(LocalStorgeConst::ONLINE_GIFT_STEP, info.pOnlineGiftStep());
    ArchiveStore::Current().SetUInt(LocalStorgeConst::ONLINE_GIFT_NEXT_TIME, info.pOnlineGiftNextTime());
}

}  // namespace

void UIOnlineGift::Bind(UIComponent* page, const std::string& prefix) {
    mPage = engine::Handle<engine::GameObject>(page->gameObject());
    // A missing child gives an empty handle instead of a failure, and the later calls test for
    // that.
    auto object = [&](const std::string& path) {
        engine::RectTransform* rt = page->GetChildCtrl(prefix + path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [&](const std::string& path) { return engine::Handle<engine::Text>(page->GetChildCtrl<engine::Text>(prefix + path)); };
    mBtnOnlineGift = object("BtnGift_Online");
    mOnlineGift_Text = text("BtnGift_Online/Text");
    mImgTxt = object("BtnGift_Online/ImgTxt");
    mImgNGet = object("BtnGift_Online/ImgNGet");
    mNextRewardTip = object("NextRewardTip");
    mOnlineGiftRewardText = text("NextRewardTip/Reward");
    mOnlineGiftRewardIcon = engine::Handle<engine::Image>(page->GetChildCtrl<engine::Image>(prefix + "NextRewardTip/Image/RewardIcon"));
    mOnlineGiftTips1 = text("NextRewardTip/Image2/Text_NextInc");
    mOnlineGiftTips2 = text("NextRewardTip/Image2/Text_Nomal");
    for (engine::GameObject* go : {mBtnOnlineGift.Get(), mImgTxt.Get(), mImgNGet.Get(), mNextRewardTip.Get()}) SetShown(go, false);
}

// An item id of 0 marks the end of the chain. The outputs may already be overwritten when the
// result is false, so callers use them only after true.
bool UIOnlineGift::StepOf(int32_t step, uint32_t& itemId, int32_t& count, int32_t& wait) {
    const G2C_GetOnlineAwardList* list = MenuPageServices::Current().OnlineAwardList();
    if (!list || step < 0 || static_cast<size_t>(step) >= G2C_GetOnlineAwardList::mList_SIZE) return false;
    itemId = list->mItemIdList[static_cast<size_t>(step)];
    count = list->mItemCntList[static_cast<size_t>(step)];
    wait = list->mTimeList[static_cast<size_t>(step)];
    return itemId != 0;
}

void UIOnlineGift::InitOnlineGift() {
    // Must run before the step and next time are read below, since it may set them up.
    PlayerArchiveMgr::instance().InitOnlineGiftNextTime();
    PlayerArchiveInfo* info = Info();
    uint32_t itemId = 0;
    int32_t count = 0, wait = 0;
    const bool on = MenuPageServices::Current().GetSwitchBool(SHOW_ONLINE_REDBAG);
    if (!info || !on || info->pOnlineGiftStep() == -1 || !StepOf(info->pOnlineGiftStep(), itemId, count, wait)) {
        SetShown(mBtnOnlineGift.Get(), false);
        return;
    }
    SetShown(mBtnOnlineGift.Get(), true);
    const uint32_t now = Now();
    // Corrects the stored time before the countdown is derived from it; in the other order the
    // button would show the overlong wait.
    BringNextTimeNear(now);
    LogicMainMenu& menu = LogicMainMenu::instance();
    if (now < info->pOnlineGiftNextTime()) {
        menu.mRemainTime(static_cast<float>(info->pOnlineGiftNextTime() - now));
    } else {
        menu.mRemainTime(0.0f);
        menu.ifCanGetOnlineGift(true);
    }
    if (engine::Text* normal = mOnlineGiftTips2.Get()) normal->gameObject()->SetActive(true);
    if (engine::Text* next = mOnlineGiftTips1.Get()) next->gameObject()->SetActive(false);
    SetShown(mNextRewardTip.Get(), false);
    mOnlineGiftTipShowTime = 0.0f;
}

void UIOnlineGift::BringNextTimeNear(uint32_t now) {
    PlayerArchiveInfo* info = Info();
    uint32_t itemId = 0;
    int32_t count = 0, wait = 0;
    if (!info || info->pOnlineGiftNextTime() == 0 || !StepOf(info->pOnlineGiftStep(), itemId, count, wait)) return;
    // Summed in 64 bits so that a large wait cannot wrap around. With now 1000 and a wait of 300
    // the latest allowed time is 1300: a stored 1200 is left alone, a stored 5000 becomes 1300.
    const uint64_t latest = static_cast<uint64_t>(now) + static_cast<uint64_t>(std::max(wait, 0));
    if (info->pOnlineGiftNextTime() <= latest) return;
    info->pOnlineGiftNextTime(static_cast<uint32_t>(latest));
    StoreStep(*info);
    ArchiveStore::Current().Save();
    // The shared countdown follows the corrected time, here 300 seconds, unless the gift is
    // already takeable and no countdown is running.
    if (!LogicMainMenu::instance().ifCanGetOnlineGift())
        LogicMainMenu::instance().mRemainTime(static_cast<float>(latest - now));
}

void UIOnlineGift::UpdateOnlineGift(float deltaTime) {
    engine::GameObject* page = mPage.Get();
    PlayerArchiveInfo* info = Info();
    if (page && page->ActiveInHierarchy() && info && mBtnOnlineGift.Get()) {
        LogicMainMenu& menu = LogicMainMenu::instance();
        // Counts down only while a wait is running; otherwise the button is given its takeable
        // look again on each tick.
        if (!menu.ifCanGetOnlineGift() && info->pOnlineGiftNextTime() != 0 && menu.mRemainTime() >= 0.0f) {
            menu.mRemainTime(menu.mRemainTime() - deltaTime);
            if (menu.mRemainTime() < 0.0f) {
                // Held at zero rather than left negative, so if the clock is not there yet the
                // next tick comes back into this branch and asks it again.
                menu.mRemainTime(0.0f);
                if (Now() >= info->pOnlineGiftNextTime()) MarkTakeable();
            } else {
                MainObj* main = MainObj::instance();
                ELangType lang = main ? main->GetCurrentLang() : menu.pLanguageType();
                if (engine::Text* text = mOnlineGift_Text.Get())
                    text->SetText(KivoUtility::TimeHelper::GetMatchTimeStringEx(menu.mRemainTime(), static_cast<int32_t>(lang)));
                SetShown(mImgTxt.Get(), false);
            }
        } else {
            MarkTakeable();
        }
    }
    // Outside the page test above, so the tip's time also runs out while the page is hidden.
    if (mOnlineGiftTipShowTime > 0.0f) {
        mOnlineGiftTipShowTime -= deltaTime;
        if (mOnlineGiftTipShowTime <= 0.0f) SetShown(mNextRewardTip.Get(), false);
    }
}

// Changes the look and the shared flag together; the flag is what stops the countdown and makes a
// tap claim instead of showing the tip.
void UIOnlineGift::MarkTakeable() {
    if (engine::Text* text = mOnlineGift_Text.Get()) text->SetText("");
    SetShown(mImgTxt.Get(), true);
    SetShown(mImgNGet.Get(), false);
    LogicMainMenu::instance().ifCanGetOnlineGift(true);
}

// A tap shows the tip while waiting and claims when the gift is takeable and due. True means the
// click belonged to the button, even if no archive was there to act on.
bool UIOnlineGift::HandleClick(engine::GameObject* clicked) {
    if (!clicked || clicked != mBtnOnlineGift.Get()) return false;
    PlayerArchiveInfo* info = Info();
    if (!info) return true;
    const uint32_t now = Now();
    if (!LogicMainMenu::instance().ifCanGetOnlineGift()) {
        ShowTip();
    } else if (now >= info->pOnlineGiftNextTime()) {
        Claim(now);
    } else {
        // Takeable by the look, but the clock went back: the gift comes again within its wait.
        BringNextTimeNear(now);
    }
    return true;
}

// Needs a live archive, which HandleClick has checked. An invalid step returns before anything is
// changed.
void UIOnlineGift::Claim(uint32_t now) {
    PlayerArchiveInfo& info = *Info();
    uint32_t itemId = 0;
    int32_t count = 0, wait = 0;
    if (!StepOf(info.pOnlineGiftStep(), itemId, count, wait)) return;
    // The step moves on before the grant and both reach the disk in one flush, so a crash in between never
    // grants the step twice; a refused grant still moves on.
    const int32_t step = info.pOnlineGiftStep();
    if (step + 1 <= MAX_STEP) {
        uint32_t nextItem = 0;
        int32_t nextCount = 0, nextWait = 0;
        if (StepOf(step + 1, nextItem, nextCount, nextWait)) {
            // The next wait counts from the moment of claiming, not from when this gift fell due:
            // claimed at 2000 with a next wait of 600, the next is due at 2600.
            info.pOnlineGiftNextTime(now + static_cast<uint32_t>(std::max(nextWait, 0)));
        } else {
            SetShown(mBtnOnlineGift.Get(), false);
            info.pOnlineGiftNextTime(0);
        }
        info.pOnlineGiftStep(step + 1);
        StoreStep(info);
    }
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    if (archive.UpdateItem(itemId, count, false)) {
        LogicMainMenu::instance().RefreshCoinDiamond_Num();
        archive.SaveItemData(true);
        Reward00::instance().Show(MetaTips::Text("Online.Reward.Title"), MetaTips::Text("Online.Reward.Contain"),
                                  {Reward00::Item(ItemSystem::instance().GetItemInfo(itemId), static_cast<uint32_t>(count))},
                                  nullptr, false, Reward00::EShowTime::None);
    } else {
        // With the grant refused no item save follows, so the advanced step needs its own flush.
        ArchiveStore::Current().Save();
    }
    LogicMainMenu& menu = LogicMainMenu::instance();
    menu.ifCanGetOnlineGift(false);
    // Subtracted as signed 64-bit values, because a next time of 0 lies before now and an unsigned
    // difference would wrap to a huge countdown.
    menu.mRemainTime(static_cast<float>(static_cast<int64_t>(info.pOnlineGiftNextTime()) - static_cast<int64_t>(now)));
}

// Describes the step being waited for and changes no progress. Each tap sets the full showing time
// again, so a tip with two seconds left goes back to five.
void UIOnlineGift::ShowTip() {
    PlayerArchiveInfo* info = Info();
    uint32_t itemId = 0;
    int32_t count = 0, wait = 0;
    if (!info || !StepOf(info->pOnlineGiftStep(), itemId, count, wait)) return;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(itemId);
    if (engine::Text* text = mOnlineGiftRewardText.Get())
        text->SetText((item ? item->pRealName() : std::string()) + " ×" + std::to_string(count));
    if (engine::Image* icon = mOnlineGiftRewardIcon.Get()) icon->SetSprite(item ? item->pIconPath() : std::string());
    SetShown(mNextRewardTip.Get(), true);
    mOnlineGiftTipShowTime = TIP_SECONDS;
}

void UIOnlineGift::OnAppPause(bool paused) {
    LogicMainMenu& menu = LogicMainMenu::instance();
    if (paused) {
        mPaused = true;
        mPauseClock = Now();
        mPauseRemain = menu.mRemainTime();
        return;
    }
    PlayerArchiveInfo* info = Info();
    if (!mPaused || !info) return;
    mPaused = false;
    // Nothing to correct when the gift is takeable or no countdown was running.
    if (menu.ifCanGetOnlineGift() || info->pOnlineGiftNextTime() == 0 || menu.mRemainTime() < 0.0f) return;
    // Uses the countdown saved at the pause, so ticks in between are not taken off twice: 120
    // seconds left and 50 seconds away give 70.
    float remain = mPauseRemain - static_cast<float>(Now() - mPauseClock);
    if (remain < 0.0f) {
        remain = 0.0f;
        if (Now() >= info->pOnlineGiftNextTime()) MarkTakeable();
    }
    menu.mRemainTime(remain);
}

void UIOnlineGift::SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
