/*
 * Runs the menu's shortcut panel: badges that light by count, a plus button that folds the panel
 * with a tween, and an ad gift with a limited number of plays and a wait between them. Each badge
 * refresh also stores whether it is lit, and RefreshUI_RedPoint joins those flags into one mark on
 * the plus button while the panel is folded. The ad wait lives in the archive info, so the tick,
 * the press, the ad result and the app pause all work on the same value. Callbacks that may come
 * late hold a handle to the page or look it up again.
 */
#include "ui_menu/UIPMainShortcut.h"

#include <cmath>
#include <functional>

#include "data/ItemSystem.h"
#include "data/archive/ArchiveHooks.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/ui/LayoutElement.h"
#include "foundation/TimeHelper.h"
#include "meta/LogicActivities.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicLuckyChest.h"
#include "meta/LogicNetNotice.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/Reward00.h"
#include "ui/EventClickListener.h"
#include "ui/PlaySound.h"
#include "ui/PlayTween.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/UITweenWidthHeight.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_menu/MenuPageServices.h"
#include "ui_shop/UIPAchievement.h"
#include "ui_shop/UIPDailyTask.h"

KIVO_REGISTER_PAGE(UIPMainShortcut);

namespace {

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

bool Shown(engine::GameObject* go) { return go && go->ActiveSelf(); }

PlayerArchiveInfo* Info() { return PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }

/// "1m 5s" from a minute on, else "4s".
std::string WaitText(int32_t seconds) {
    // 65 gives "1m 5s", 60 gives "1m 0s" and 59 gives "59s".
    if (seconds >= 60) return std::to_string(seconds / 60) + "m " + std::to_string(seconds % 60) + "s";
    return std::to_string(seconds) + "s";
}

/// The live page's refresh, for the meta-game's and the archive's calls; only a shown page when asked.
std::function<void()> OnPage(void (UIPMainShortcut::*refresh)(), bool shownOnly = false) {
    // Only the method pointer and the flag are captured; the page is looked up at each call, so a
    // stored hook may outlive it and then does nothing.
    return [refresh, shownOnly] {
        auto* page = UISystem::instance().GetUIPage<UIPMainShortcut>();
        if (page && (!shownOnly || page->pVisible())) (page->*refresh)();
    };
}

void ConnectCalls() {
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mUIPMainShortcutRefreshUI_GiftBtn = OnPage(&UIPMainShortcut::RefreshUI_GiftBtn);
    hooks.mUIPMainShortcutRefreshUI_RedPoint_Achievement = OnPage(&UIPMainShortcut::RefreshUI_RedPoint_Achievement);
    hooks.mUIPMainShortcutRefreshUI_RedPoint_DialyTask = OnPage(&UIPMainShortcut::RefreshUI_RedPoint_DialyTask);
    hooks.mUIPMainShortcutRefreshUI_RedPoint_Activity = OnPage(&UIPMainShortcut::RefreshUI_RedPoint_Activity);
    hooks.mUIPMainShortcutRefreshUI_RedPoint_SignIn = OnPage(&UIPMainShortcut::RefreshUI_RedPoint_SignIn);
    ArchiveHooks& archive = ArchiveHooks::Current();
    // Of these hooks only the chest's asks for a visible page; the others refresh a hidden page as
    // well. OnShow refreshes all the badges, so a skipped call is made up for there.
    archive.mRefreshChestRedPoint = OnPage(&UIPMainShortcut::RefreshUI_RedPoint_Chest, true);
    archive.mRefreshDailyTaskRedPoint = OnPage(&UIPMainShortcut::RefreshUI_RedPoint_DialyTask);
    archive.mRefreshActivityRedPoint = OnPage(&UIPMainShortcut::RefreshUI_RedPoint_Activity);
}

}  // namespace

void UIPMainShortcut::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [this](const char* path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    auto badge = [this](const char* path) { return engine::Handle<UIRedPointButton>(UIRedPointButton::Create(GetChildCtrl(path))); };
    mBtnAD = object("Gift/BtnAd");
    mTxtTimeToClickAd = text("Gift/BtnAd/TxtTime");
    mImgADBtnMask = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Gift/BtnAd/ImgMask"));
    mTxtADBtnMask = text("Gift/BtnAd/TxtMask");
    mBtnCS = object("Gift/BtnCS");
    mBtnGift = object("Gift/BtnGift");
    mGift_1_Name = text("Gift/BtnGift/Text");
    mBtnGift2 = object("Gift/BtnGift_2");
    mGift_2_Name = text("Gift/BtnGift_2/Text");
    mCtrShotcut = object("Shortcut");
    mBtnPlus = object("Shortcut/BtnPlus");
    mImgPlusRedPoint = object("Shortcut/BtnPlus_RedPoint");
    mCtrlVertical = object("Shortcut/Vertical");
    mCtrlHorizontal = object("Shortcut/Horizontal");
    mBtnSignIn = badge("Shortcut/Horizontal/BtnSignIn");
    mBtnTask = badge("Shortcut/Horizontal/BtnTask");
    mBtnExchange = object("Shortcut/Horizontal/BtnExchange");
    mBtnNotice = badge("Shortcut/Horizontal/BtnNotice");
    mBtnAchievement = badge("Shortcut/Horizontal/BtnAchievement");
    mBtnActivity = badge("Shortcut/Horizontal/BtnActivity");
    mBtnSetting = object("Shortcut/Vertical/BtnSetting");
    mBtnVIP = object("Shortcut/Vertical/BtnVIP");
    mBtnLuckyChest = badge("Shortcut/Vertical/BtnLuckyChest");
    mBtnShop = object("Shortcut/Vertical/BtnShop");
    // Bound before the routing below, which asks it for its button.
    mOnlineGift.Bind(this, "Gift/");

    auto route = [this](engine::GameObject* go) {
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    };
    // The ad mask is routed too, though no branch of UIPointerClick names it, so a press on the
    // mask does not count as a press on the ad button.
    for (engine::GameObject* go : {mBtnAD.Get(), mBtnCS.Get(), mBtnGift.Get(), mBtnGift2.Get(), mBtnPlus.Get(),
                                   mBtnExchange.Get(), mBtnSetting.Get(), mBtnVIP.Get(), mBtnShop.Get(),
                                   mOnlineGift.pBtnOnlineGift(), mImgADBtnMask.Get() ? mImgADBtnMask->gameObject() : nullptr})
        route(go);
    for (const auto* badgeButton : {&mBtnSignIn, &mBtnTask, &mBtnNotice, &mBtnAchievement, &mBtnActivity, &mBtnLuckyChest})
        if (UIRedPointButton* button = badgeButton->Get()) route(button->gameObject());

    if (engine::Text* name = mGift_1_Name.Get()) name->SetText(MetaTips::Text("Gift.NewPlayer.Title"));
    if (engine::Text* name = mGift_2_Name.Get()) name->SetText(MetaTips::Text("Gift.Invincible.Title"));
    SetAdText(MetaTips::Text("AD.Gift.Get.Text"));
    // Hidden before RefreshUI_GiftBtn, which moves the CS button only when neither gift button is
    // shown.
    SetShown(mBtnGift2.Get(), false);
    RefreshUI_GiftBtn();
    ConnectCalls();
}

// Once the new player pack has been bought its button goes, and the CS button takes over its
// height. Only y is copied: CS at (20, 10) and the pack at (35, 90) leave CS at (20, 90). Running
// it again changes nothing more, so the hook may call it at will.
void UIPMainShortcut::RefreshUI_GiftBtn() {
    if (Shown(mBtnGift.Get()) && LogicGiftSystem::instance().IsEverBuy(static_cast<EGiftID>(NEW_PLAYER_PACK)))
        SetShown(mBtnGift.Get(), false);
    if (Shown(mBtnGift.Get()) || Shown(mBtnGift2.Get()) || !mBtnCS.Get() || !mBtnGift.Get()) return;
    auto* cs = mBtnCS->GetComponent<engine::RectTransform>();
    auto* pack = mBtnGift->GetComponent<engine::RectTransform>();
    if (cs && pack) cs->SetAnchoredPosition({cs->AnchoredPosition().x, pack->AnchoredPosition().y});
}

void UIPMainShortcut::OnShow() {
    UIPageCore::OnShow();
    // The folded or open state is kept from one showing to the next. A folded panel is hidden here
    // without the tween, so both rows agree with the flag from the first frame.
    if (!mShowShortcut) HideShortcut();
    RefreshUI_AllButtonRedPoint();
    RefleshAdBtnStatus();
    MenuPageServices& services = MenuPageServices::Current();
    if (UIRedPointButton* chest = mBtnLuckyChest.Get()) chest->gameObject()->SetActive(services.ShowLuckyChest());
    if (UIRedPointButton* activity = mBtnActivity.Get()) activity->gameObject()->SetActive(services.ActivityBtnShow());
    SetShown(mBtnCS.Get(), services.CSBtnShow());
    SetShown(mBtnExchange.Get(), false);
    mOnlineGift.InitOnlineGift();
    // Until the first show this holds TickAdCountdown back, so the wait is not run down by ticks
    // that come before it.
    mBeginUpdateAdGift = true;
    PlayerArchiveInfo* info = Info();
    // With no plays left this text replaces whatever the label held.
    if (info && info->pAdGiftCnt() <= 0) SetAdText(MetaTips::Text("AD.Gift.Get.Text_3"));
}

void UIPMainShortcut::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    mOnlineGift.UpdateOnlineGift(deltaTime);
    TickMask(deltaTime);
    TickAdCountdown(deltaTime);
}

// Badges.

bool UIPMainShortcut::ShowCount(UIRedPointButton* badge, uint32_t count) {
    // The answer does not depend on the badge being there, so a missing badge can still light the
    // plus button.
    if (!badge) return count > 0;
    if (count > 0) {
        badge->SetRedPointCount(count);
        badge->ShowRedPoint();
    } else {
        badge->HideRedPoint();
    }
    return count > 0;
}

void UIPMainShortcut::RefreshUI_RedPoint_Activity() {
    // Stores the flag without redrawing the plus button's mark, which takes it up at the next
    // RefreshUI_RedPoint. The daily task and achievement refreshes work the same way; sign-in and
    // chest redraw it themselves.
    mRedPointShow_Activity = ShowCount(mBtnActivity.Get(), MenuPageServices::Current().FinishActivityCount());
}

void UIPMainShortcut::RefreshUI_RedPoint_DialyTask() {
    mRedPointShow_DailyTask = ShowCount(mBtnTask.Get(), MenuPageServices::Current().FinishDailyTaskCount());
}

void UIPMainShortcut::RefreshUI_RedPoint_Achievement() {
    mRedPointShow_Achievement = ShowCount(mBtnAchievement.Get(), MenuPageServices::Current().FinishAchievementCount());
}

void UIPMainShortcut::RefreshUI_RedPoint_SignIn() {
    PlayerArchiveInfo* info = Info();
    // Signing in is a yes or no, so the badge gets a plain mark and no count. Without an archive
    // it stays dark.
    mRedPointShow_SignIn = info && info->pCanSignFlag();
    if (UIRedPointButton* badge = mBtnSignIn.Get()) {
        if (mRedPointShow_SignIn) {
            badge->SetRedPointMark();
            badge->ShowRedPoint();
        } else {
            badge->HideRedPoint();
        }
    }
    RefreshUI_RedPoint();
}

void UIPMainShortcut::RefreshUI_RedPoint_Chest() {
    mRedPointShow_Chest = ShowCount(mBtnLuckyChest.Get(), PlayerArchiveMgr::instance().GetChestCnt());
    RefreshUI_RedPoint();
}

void UIPMainShortcut::RefreshUI_AllButtonRedPoint() {
    // The notice badge stands apart from the five flags and never lights the plus button. It shows
    // only when notices have arrived and the player has not yet pressed the button on this page.
    if (UIRedPointButton* notice = mBtnNotice.Get()) {
        if (MenuPageServices::Current().NoticeDataArrived() && !mIsAleadyShow_Notice) {
            notice->SetRedPointMark();
            notice->ShowRedPoint();
        } else {
            notice->HideRedPoint();
        }
    }
    RefreshUI_RedPoint_Activity();
    RefreshUI_RedPoint_DialyTask();
    RefreshUI_RedPoint_Achievement();
    RefreshUI_RedPoint_SignIn();
    RefreshUI_RedPoint_Chest();
    RefreshUI_RedPoint();
}

void UIPMainShortcut::RefreshUI_RedPoint() {
    const bool lit = mRedPointShow_DailyTask || mRedPointShow_SignIn || mRedPointShow_Achievement ||
                     mRedPointShow_Chest || mRedPointShow_Activity;
    // The mark stands in for badges that cannot be seen, so it shows only while the panel is
    // folded.
    SetShown(mImgPlusRedPoint.Get(), !mShowShortcut && lit);
}

// The panel.

void UIPMainShortcut::ShowShortcut() {
    // The sound named is that of the next press, not of the present state: an open panel gets
    // "Close" and a folded one "Open".
    PlaySound::SwitchPlaySound(mBtnPlus.Get(), "Close");
    SetShown(mCtrlVertical.Get(), true);
    SetShown(mCtrlHorizontal.Get(), true);
    // Set before the refresh, which reads it to put the plus button's mark out.
    mShowShortcut = true;
    RefreshUI_RedPoint();
}

void UIPMainShortcut::HideShortcut() {
    PlaySound::SwitchPlaySound(mBtnPlus.Get(), "Open");
    SetShown(mCtrlVertical.Get(), false);
    SetShown(mCtrlHorizontal.Get(), false);
    mShowShortcut = false;
    RefreshUI_RedPoint();
}

PlayTween* UIPMainShortcut::GetOpenShortcutPlayTween() const {
    return PlayTween::GetPlayTween(mCtrShotcut.Get(), std::string(OPEN_TWEEN));
}

void UIPMainShortcut::ShowShortcutWithAnimation() {
    // The rows must be active before the tween plays, or there would be nothing to see opening.
    ShowShortcut();
    if (PlayTween* tween = GetOpenShortcutPlayTween()) {
        // Drops the finish listener of a fold still under way, which this opening has overtaken.
        tween->RemoveRuntimeFinishListeners();
        tween->Play(true);
    }
}

void UIPMainShortcut::HideShortcutWithAnimation() {
    // The flag falls at once while the rows stay up until the tween ends. A second press during
    // the fold therefore reads as folded and opens the panel again.
    mShowShortcut = false;
    PlayTween* tween = GetOpenShortcutPlayTween();
    // Without a tween no finish call would come, so the panel is hidden straight away.
    if (!tween) {
        HideShortcut();
        return;
    }
    engine::Handle<UIPMainShortcut> self(this);
    // Earlier listeners go first, so folding several times leaves one finish call and not a pile
    // of them.
    tween->RemoveRuntimeFinishListeners();
    tween->AddRuntimeFinishListener([self] {
        if (UIPMainShortcut* page = self.Get()) page->FinishAnimation(nullptr);
    });
    tween->Play(false);
}

void UIPMainShortcut::FinishAnimation(UITweenerBase*) {
    // If the panel was opened again before the fold finished, hiding it now would leave an open
    // state with no rows.
    if (mShowShortcut) return;
    if (PlayTween* tween = GetOpenShortcutPlayTween()) tween->RemoveRuntimeFinishListeners();
    HideShortcut();
}

void UIPMainShortcut::ResetAnimation() {
    if (PlayTween* tween = GetOpenShortcutPlayTween()) tween->ResetToBeginning(true);
}

// Clicks.

void UIPMainShortcut::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    // The online gift is asked first and a press it takes goes no further.
    if (mOnlineGift.HandleClick(clicked)) return;
    MenuPageServices& services = MenuPageServices::Current();
    // Badge buttons are kept as components, so the pressed object is compared with the one each
    // sits on; an empty handle matches nothing.
    auto is = [clicked](const engine::Handle<UIRedPointButton>& badge) {
        return badge.Get() && badge->gameObject() == clicked;
    };
    if (clicked == mBtnGift.Get()) {
        LogicGiftSystem::instance().ShowGiftPage(static_cast<EGiftID>(NEW_PLAYER_PACK), EGiftID::None);
    } else if (clicked == mBtnPlus.Get()) {
        if (mShowShortcut) HideShortcutWithAnimation();
        else ShowShortcutWithAnimation();
    } else if (is(mBtnSignIn)) {
        services.Open("UIPSignIn");
    } else if (is(mBtnTask)) {
        // The date snapshot and the task records are brought up to date before the page is
        // created, so ShowWithData already finds them.
        if (PlayerArchiveInfo* info = Info()) info->pTiDateSnap(KivoUtility::TimeHelper::LocalNow());
        PlayerArchiveMgr::instance().InitTaskArchiveDict();
        if (auto* tasks = UISystem::instance().CreateAndGetUIPage<UIPDailyTask>(MetaPages::PAGE_FOLDER))
            tasks->ShowWithData();
    } else if (is(mBtnAchievement)) {
        if (auto* achievement = UISystem::instance().CreateAndGetUIPage<UIPAchievement>(MetaPages::PAGE_FOLDER))
            achievement->AnimationShow();
    } else if (clicked == mBtnSetting.Get()) {
        services.Open("UIPSetSystem");
    } else if (clicked == mBtnCS.Get()) {
        services.Open("UIPCustomService");
    } else if (clicked == mBtnAD.Get()) {
        PressAd();
    } else if (clicked == mBtnVIP.Get()) {
        services.Open("UIPVipIntroduction");
    } else if (is(mBtnLuckyChest)) {
        LogicLuckyChest::instance().ShowLuckyChestPage();
    } else if (is(mBtnActivity)) {
        LogicActivities::instance().ShowActivitiesPage(false);
    } else if (is(mBtnNotice)) {
        LogicNetNotice::instance().ShowNoticePage(false);
        // Remembered so that later refreshes keep the badge dark, although the notices are still
        // there.
        mIsAleadyShow_Notice = true;
        if (UIRedPointButton* notice = mBtnNotice.Get()) notice->HideRedPoint();
    } else if (clicked == mBtnShop.Get()) {
        services.Open("UIPMoneyShopping 2");
    }
}

// The ad gift.

std::string UIPMainShortcut::pAdText() const { return mTxtTimeToClickAd.Get() ? mTxtTimeToClickAd->GetText() : ""; }

void UIPMainShortcut::SetAdText(const std::string& text) {
    if (engine::Text* label = mTxtTimeToClickAd.Get()) label->SetText(text);
}

void UIPMainShortcut::PressAd() {
    PlayerArchiveInfo* info = Info();
    if (!info) return;
    // The plays are tested before the wait, so a player with none left hears about the limit and
    // not about a countdown. Only with a play left and no wait running is the video asked for.
    if (info->pAdGiftCnt() < 1) {
        UISystem::pFloatTips().Show(MetaTips::Text("AD.Gift.Get.Text_1") + std::to_string(AD_GIFT_PLAYS) +
                                    MetaTips::Text("AD.Gift.Get.Text_2"));
    } else if (info->pAdGiftCDSeconds() > 0.0f) {
        // The label holds the remaining wait as TickAdCountdown last wrote it, so the tip quotes
        // the same time the button shows.
        MetaTips::Show("AD.Gift.Get.Text_4", {pAdText()});
    } else {
        // The video may end after the page is gone; the handle is then empty and the result is
        // dropped.
        engine::Handle<UIPMainShortcut> self(this);
        SysMsgDlgServices::Current().ShowRewardedVideo([self](EAdRes result) {
            if (UIPMainShortcut* page = self.Get()) page->OnAdResult(result);
        });
    }
}

void UIPMainShortcut::OnAdResult(EAdRes result) {
    mIsGetAdReward = false;
    PlayerArchiveInfo* info = Info();
    // A failed video, or a missing archive, costs no play and starts no wait.
    if (result != EAdRes::Success || !info) {
        MetaTips::Show("AD.Tips.NoAd");
        return;
    }
    // With 3 plays left this makes 2 and starts the wait. With 1 left it makes 0, and the label
    // says so with no wait, since there is nothing more to wait for.
    info->pAdGiftCnt(info->pAdGiftCnt() - 1);
    if (info->pAdGiftCnt() <= 0) SetAdText(MetaTips::Text("AD.Gift.Get.Text_3"));
    else info->pAdGiftCDSeconds(AD_GIFT_WAIT_SECONDS);
    // The diamonds come with the play they were paid for, in one save, so leaving the game with the
    // popup open loses neither; the popup only shows them.
    mIsGetAdReward = LogicCurrencySystem::instance().InnerGrant(EUpdateSource::WatchAdReward, EItemType::Diamond,
                                                                static_cast<int32_t>(AD_GIFT_DIAMONDS), false);
    // Follows the grant, so the spent play, the wait and the diamonds are all in place when the
    // save is made.
    PlayerArchiveMgr::instance().SaveAdGiftData(true);
    engine::Handle<UIPMainShortcut> self(this);
    Reward00::instance().Show(
        MetaTips::Text("AD.Reward.Title"), MetaTips::Text("AD.Reward.Content"),
        {Reward00::Item(ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::DIAMOND_ITEM_ID), AD_GIFT_DIAMONDS)},
        [self](UIPageCore* page) {
            if (UIPMainShortcut* shortcut = self.Get()) shortcut->Callback_AdReward(page);
        },
        false, Reward00::EShowTime::None);
}

void UIPMainShortcut::Callback_AdReward(UIPageCore*) {
    // The flag holds the result of the grant made in OnAdResult. If that succeeded nothing is
    // added here; if it failed, closing the popup tries once more, so the player is not paid
    // twice.
    if (mIsGetAdReward) return;
    mIsGetAdReward = LogicCurrencySystem::instance().InnerGrant(EUpdateSource::WatchAdReward, EItemType::Diamond,
                                                                static_cast<int32_t>(AD_GIFT_DIAMONDS), true);
}

void UIPMainShortcut::TickAdCountdown(float deltaTime) {
    PlayerArchiveInfo* info = Info();
    if (!mBeginUpdateAdGift || !info || info->pAdGiftCDSeconds() <= 0.0f) return;
    float wait = info->pAdGiftCDSeconds() - deltaTime;
    info->pAdGiftCDSeconds(wait);
    if (wait <= 0.0f) {
        // The last step usually overshoots below zero, so the wait is set to exactly 0. Clearing
        // the shown second as well makes the next countdown write its first text, because a
        // running wait never shows 0.
        info->pAdGiftCDSeconds(0.0f);
        mShowTimeClickAd = 0;
        SetAdText(MetaTips::Text("AD.Gift.Get.Text"));
        PlayerArchiveMgr::instance().SaveAdGiftData(false);
        return;
    }
    // Rounded up, so the last second reads 1 and not 0. A wait of 64.3 shows 65, "1m 5s"; the
    // following frames give 65 again and return, until the wait reaches 64. Text and save thus
    // happen once for each second shown and not on every frame.
    const auto shown = static_cast<int32_t>(std::ceil(wait));
    if (shown == mShowTimeClickAd) return;
    mShowTimeClickAd = shown;
    SetAdText(WaitText(shown));
    PlayerArchiveMgr::instance().SaveAdGiftData(false);
}

void UIPMainShortcut::RefleshAdBtnStatus() {
    // The remaining time alone decides, so OnShow can call this to bring the mask and its text
    // back in line.
    const bool shown = mADBtnMaskTime > 0.0f;
    if (engine::Image* mask = mImgADBtnMask.Get()) mask->gameObject()->SetActive(shown);
    if (engine::Text* text = mTxtADBtnMask.Get()) text->gameObject()->SetActive(shown);
}

void UIPMainShortcut::SetADBtnCDTime(float seconds) {
    if (seconds <= 0.0f) return;
    if (engine::Image* mask = mImgADBtnMask.Get()) mask->SetFillAmount(1.0f);
    // Must be set before RefleshAdBtnStatus, which reads it to show the mask.
    mADBtnMaskTime = seconds;
    if (engine::Text* text = mTxtADBtnMask.Get()) text->SetText(std::to_string(static_cast<int32_t>(seconds)));
    RefleshAdBtnStatus();
}

void UIPMainShortcut::TickMask(float deltaTime) {
    if (mADBtnMaskTime <= 0.0f) return;
    // Taking off the fill's share of the remaining time gives an even fall to zero. From a fill of
    // 1 with 10 seconds left, a step of 1 second gives 0.9; with 9 left the next gives 0.8. The
    // division needs the time before this step, so the subtraction comes after it.
    if (engine::Image* mask = mImgADBtnMask.Get())
        mask->SetFillAmount(mask->FillAmount() - mask->FillAmount() * deltaTime / mADBtnMaskTime);
    mADBtnMaskTime -= deltaTime;
    // Cut down to whole seconds, so 9.9 reads 9, unlike the ad wait, which rounds up. The lower
    // bound keeps the final step from showing a negative number.
    if (engine::Text* text = mTxtADBtnMask.Get()) text->SetText(std::to_string(static_cast<int32_t>(std::max(mADBtnMaskTime, 0.0f))));
    if (mADBtnMaskTime <= 0.0f) RefleshAdBtnStatus();
}

void UIPMainShortcut::RefreshHorizontalSize() {
    engine::GameObject* row = mCtrlHorizontal.Get();
    if (!row) return;
    float width = 0.0f;
    engine::Transform* t = row->transform();
    // Only active children with a layout element count. Two active buttons of 100 and a hidden one
    // give 200.
    for (size_t i = 0; i < t->ChildCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (!child->ActiveSelf()) continue;
        if (auto* element = child->GetComponent<engine::LayoutElement>()) width += element->PreferredWidth();
    }
    if (auto* rect = row->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({width, rect->SizeDelta().y});
    // The tween's end width follows, or playing it would bring the row back to the old size.
    if (auto* tween = row->GetComponent<UITweenWidthHeight>()) tween->to.x = width;
}

void UIPMainShortcut::CallBackAd(const std::string& message) {
    if (message == "AdClosed") PlayerArchiveMgr::instance().LiftSoundBlockAfterAd();
}

void UIPMainShortcut::OnAppPause(bool paused) {
    // Passed on before the archive test, so the online gift hears of the pause even without an
    // archive.
    mOnlineGift.OnAppPause(paused);
    PlayerArchiveInfo* info = Info();
    if (!info) return;
    const uint32_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
    if (paused) {
        mPaused = true;
        mPauseClock = now;
        // The wait is kept as it stood at the pause, and the resume counts from that value. Ticks
        // that still run in between are overwritten and not subtracted a second time.
        mPauseAdWait = info->pAdGiftCDSeconds();
        return;
    }
    // A resume with no pause before it has no clock to count from and is ignored.
    if (!mPaused) return;
    mPaused = false;
    // A wait of 120 paused at clock 1000 and resumed at 1045 becomes 75; resumed at 1200 it would
    // be -80, so the wait is over.
    float wait = mPauseAdWait - static_cast<float>(now - mPauseClock);
    if (wait >= 0.0f) {
        info->pAdGiftCDSeconds(wait);
        return;
    }
    // Ends the wait the way TickAdCountdown does. It has to happen here because that method
    // returns at a wait of 0 and would leave the old time on the label.
    info->pAdGiftCDSeconds(0.0f);
    mShowTimeClickAd = 0;
    SetAdText(MetaTips::Text("AD.Gift.Get.Text"));
    PlayerArchiveMgr::instance().SaveAdGiftData(false);
}
