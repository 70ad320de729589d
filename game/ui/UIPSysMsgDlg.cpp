/*
 * Builds a message dialog in one of several button layouts and reports the pressed button to a
 * callback. The static entry points go through CreateSysMsgDlg, which leaves the style in a static
 * for OnCreateChild to build from and then has InitBeforeShow fill in texts and callback; only
 * after that is the page animated in. A click travels from the listener set by FindButton to
 * UIPointerClick, which turns the object into a button id, asks the callback and hides the page if
 * allowed. OnHide then has the page deleted. The ad button stays outside this path and leaves the
 * dialog open.
 */
#include "ui/UIPSysMsgDlg.h"

#include "engine/core/Time.h"
#include "foundation/TextSystem.h"
#include "ui/EventClickListener.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/Tools.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPSysMsgDlg);

namespace {
std::string TextOf(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

void SetNodeVisible(engine::RectTransform* node, bool visible) {
    if (node) node->gameObject()->SetActive(visible);
}

bool HasChild(engine::RectTransform* node, std::string_view path) { return node && node->Find(path); }
}  // namespace

// Opening.

UIPSysMsgDlg* UIPSysMsgDlg::Show(ISysMsgDlg* callback, const std::string& title, const std::string& contain,
                                 int32_t msgID, ESysMsgDlg style, std::any userData,
                                 std::optional<std::string> btnStrLeft, std::optional<std::string> btnStrRight) {
    UIPSysMsgDlg* dlg =
        CreateSysMsgDlg(callback, title, contain, msgID, style, std::move(userData), btnStrLeft, btnStrRight);
    // Started only once texts, callback and captions are in place; null is returned when no page
    // could be created.
    if (dlg) dlg->AnimationShow();
    return dlg;
}

UIPSysMsgDlg* UIPSysMsgDlg::Show(const std::string& title, const std::string& contain) {
    // Without a callback UIPointerClick simply hides the dialog on OK, so the message id of 0 is
    // reported to nobody.
    return Show(nullptr, title, contain, 0, ESysMsgDlg::OK);
}

UIPSysMsgDlg* UIPSysMsgDlg::Show_GT(const std::string& containKey) {
    // The empty title makes InitBeforeShow use the text of "Common.SysMsgTitle".
    return Show(nullptr, "", TextOf(containKey), 0, ESysMsgDlg::OK);
}

UIPSysMsgDlg* UIPSysMsgDlg::ShowBuy(ISysMsgDlg* callback, const std::string& title, const std::string& contain,
                                    EPayType payType, uint32_t payCount, const std::string& payText, int32_t msgID,
                                    std::any userData) {
    return ShowBuy(callback, title, contain, payType, payCount, payText, EBuyTargetType::other, msgID,
                   std::move(userData));
}

UIPSysMsgDlg* UIPSysMsgDlg::ShowBuy(ISysMsgDlg* callback, const std::string& title, const std::string& contain,
                                    EPayType payType, uint32_t payCount, const std::string& payText,
                                    EBuyTargetType buyType, int32_t msgID, std::any userData) {
    UIPSysMsgDlg* dlg = CreateSysMsgDlg(callback, title, contain, msgID, ESysMsgDlg::BUYCLOSE, std::move(userData));
    if (!dlg) return nullptr;
    // Building the page has already filled the button from the mBuy_ members as they stood, so the
    // real price and target type are written over it before the dialog appears.
    dlg->SetBuyButton(payType, payCount, payText, buyType);
    dlg->AnimationShow();
    return dlg;
}

UIPSysMsgDlg* UIPSysMsgDlg::ShowWithAdButton(const std::string& title, const std::string& contain,
                                             std::function<void(bool)> onPageHide,
                                             std::function<void()> onFinishGetAdRewards) {
    UIPSysMsgDlg* dlg = Show(nullptr, title, contain, 0, ESysMsgDlg::OK);
    if (!dlg) return nullptr;
    // OnCreateChild hides the ad button in the OK layout, so it has to be shown again here.
    SetNodeVisible(dlg->mBtnAd.Get(), true);
    // OnShow clears both hooks, which is why they are handed over after Show and not before it.
    dlg->m_OnPageHide = std::move(onPageHide);
    dlg->m_OnFinishGetAdRewards = std::move(onFinishGetAdRewards);
    return dlg;
}

UIPSysMsgDlg* UIPSysMsgDlg::CreateSysMsgDlg(ISysMsgDlg* callback, const std::string& title,
                                            const std::string& contain, int32_t msgID, ESysMsgDlg style,
                                            std::any userData, std::optional<std::string> btnStrLeft,
                                            std::optional<std::string> btnStrRight) {
    UISystem& system = UISystem::instance();
    // The buttons are laid out once per page: a live dialog of another style makes way, unanswered.
    if (auto* live = system.GetUIPage<UIPSysMsgDlg>(); live && live->mCreatedStyle != style) {
        // Emptied before the deletion, so a hide that it brings about reports nothing to the old
        // caller.
        live->mCallback = nullptr;
        live->mCallbackIsComponent = false;
        live->m_OnPageHide = nullptr;
        live->m_OnFinishGetAdRewards = nullptr;
        system.DeleteUIPage(live);
    }
    // Must be set before the page is created: OnCreateChild takes no arguments and reads the style
    // from this static.
    mStyle = style;
    auto* dlg = system.CreateAndGetUIPage<UIPSysMsgDlg>(PAGE_ROOT_PATH);
    if (!dlg) return nullptr;
    // Runs for whichever page the system returns, so every text and callback is overwritten and
    // nothing of an earlier message stays in them.
    dlg->InitBeforeShow(callback, title, contain, msgID, std::move(userData), btnStrLeft, btnStrRight);
    return dlg;
}

// Building.

engine::RectTransform* UIPSysMsgDlg::FindButton(const std::string& path, bool withHandler) {
    engine::RectTransform* button = GetChildCtrl(path);
    if (button && withHandler) {
        // All buttons share one handler, which tells them apart by the clicked object.
        EventClickListener::Get(button->gameObject())->onPointerClick =
            [this](engine::PointerEventData& data, engine::GameObject* go) { UIPointerClick(data, go); };
    }
    return button;
}

void UIPSysMsgDlg::PlaceAt(engine::RectTransform* node, const std::string& markerPath) {
    engine::RectTransform* marker = GetChildCtrl(markerPath);
    // Markers sit under their own "Pos..." parents, so local coordinates would not compare; world
    // positions do. If the button or its marker is missing, the button keeps its place.
    if (node && marker) Tools::SetWorldPosition(node, Tools::GetWorldPosition(marker));
}

void UIPSysMsgDlg::ApplyBuyButton(engine::RectTransform* button) {
    // Covers a missing button as well as one without a "Text" child, since HasChild is false for
    // null.
    if (!HasChild(button, "Text")) return;
    auto& services = SysMsgDlgServices::Current();
    services.SetBuyText(button, mBuy_Text);
    // The target type is fixed to other at build time; SetBuyButton passes the caller's type
    // later.
    services.SetBuyPrices(button, mBuy_PayType, mBuy_Cost, EBuyTargetType::other);
}

void UIPSysMsgDlg::OnCreateChild() {
    UIPageCore::OnCreateChild();
    // The page keeps its own copy because mStyle changes with the next request, while the buttons
    // built here do not. CreateSysMsgDlg compares this copy to see whether a live page still fits.
    mCreatedStyle = mStyle;
    mImageIcon = Button(GetChildCtrl("Image_Icon"));
    mTextTitle = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Image_Title/Text_Title"));
    mTextContain = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ScrollView_Contain/Rich_Contain"));
    mBtnAd = Button(FindButton("BtnAd", true));
    // Hidden for every layout first; BUYCLOSE shows it again below, and ShowWithAdButton does so
    // for OK.
    SetNodeVisible(mBtnAd.Get(), false);

    auto& services = SysMsgDlgServices::Current();
    auto show = [](const Button& button) { SetNodeVisible(button.Get(), true); };
    switch (mCreatedStyle) {
        case ESysMsgDlg::OK:
            mBtnOK = Button(FindButton("Button_OK", true));
            PlaceAt(mBtnOK.Get(), "PosOK/Button_OK");
            show(mBtnOK);
            // Looked up without a handler, only to be hidden: this layout has no Close answer.
            mBtnClose = Button(FindButton("Button_Close", false));
            SetNodeVisible(mBtnClose.Get(), false);
            break;
        case ESysMsgDlg::OKCANCEL:
            mBtnOK = Button(FindButton("Button_OK", true));
            mBtnCancel = Button(FindButton("Button_Cancel", true));
            PlaceAt(mBtnOK.Get(), "PosOKCANCEL/Button_OK");
            PlaceAt(mBtnCancel.Get(), "PosOKCANCEL/Button_Cancel");
            show(mBtnOK);
            show(mBtnCancel);
            break;
        case ESysMsgDlg::YESNO:
            mBtnYes = Button(FindButton("Button_Yes", true));
            mBtnNo = Button(FindButton("Button_No", true));
            PlaceAt(mBtnYes.Get(), "PosYESNO/Button_Yes");
            PlaceAt(mBtnNo.Get(), "PosYESNO/Button_No");
            show(mBtnYes);
            show(mBtnNo);
            break;
        case ESysMsgDlg::BUYCLOSE:
            mBtnBuy = Button(FindButton("Button_Buy", true));
            services.InitBuyButton(mBtnBuy.Get());
            mBtnClose = Button(FindButton("Button_Close", true));
            PlaceAt(mBtnBuy.Get(), "PosBUYCLOSE/Button_Buy");
            show(mBtnBuy);
            show(mBtnClose);
            show(mBtnAd);
            ApplyBuyButton(mBtnBuy.Get());
            // The text area moves as well in this layout, to its own marker.
            PlaceAt(GetChildCtrl("ScrollView_Contain"), "PosBUYCLOSE/ScrollView_Contain");
            break;
        case ESysMsgDlg::GOUPGRADE:
            mBtnGo = Button(FindButton("Button_Go", true));
            mBtnUpgrade = Button(FindButton("Button_Upgrade", true));
            mBtnClose = Button(FindButton("Button_Close", true));
            PlaceAt(mBtnGo.Get(), "PosGOUPGRADE/Button_Go");
            PlaceAt(mBtnUpgrade.Get(), "PosGOUPGRADE/Button_Upgrade");
            show(mBtnClose);
            show(mBtnGo);
            show(mBtnUpgrade);
            break;
        case ESysMsgDlg::LEFTRIGHT_BTN:
            mBtnLeft = Button(FindButton("Button_BtnLeft", true));
            mBtnRight = Button(FindButton("Button_BtnRight", true));
            // Right takes the Yes marker and Left the No marker, in step with UIPointerClick,
            // which reports them under the YES and NO ids.
            PlaceAt(mBtnRight.Get(), "PosYESNO/Button_Yes");
            PlaceAt(mBtnLeft.Get(), "PosYESNO/Button_No");
            show(mBtnRight);
            show(mBtnLeft);
            break;
        case ESysMsgDlg::BUY1BUY2CLOSE:
            mBtnBuy_1 = Button(FindButton("Button_Buy_1", true));
            mBtnBuy_2 = Button(FindButton("Button_Buy_2", true));
            mBtnBuy_2_Text = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Button_Buy_2/Price/Text"));
            mBtnClose = Button(FindButton("Button_Close", true));
            services.InitBuyButton(mBtnBuy_1.Get());
            services.InitBuyButton(mBtnBuy_2.Get());
            // The second button stands where Yes would and the first where No would, so the
            // numbering does not follow the markers' order.
            PlaceAt(mBtnBuy_2.Get(), "PosYESNO/Button_Yes");
            PlaceAt(mBtnBuy_1.Get(), "PosYESNO/Button_No");
            PlaceAt(mBtnClose.Get(), "PosBUYCLOSE/Button_Close");
            show(mBtnBuy_1);
            show(mBtnBuy_2);
            show(mBtnClose);
            // Only the first button carries the stored price; the second gets a fixed caption from
            // the text table.
            ApplyBuyButton(mBtnBuy_1.Get());
            if (HasChild(mBtnBuy_2.Get(), "Text"))
                if (auto* price = mBtnBuy_2_Text.Get()) price->SetText(TextOf("AD.GetEnergy.Free.Button"));
            break;
        case ESysMsgDlg::BUYGIFT:
            mBtnBuy_2 = Button(FindButton("Button_Buy_2", true));
            mBtnBuy_2_Text = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Button_Buy_2/Price/Text"));
            mBtnClose = Button(FindButton("Button_Close", true));
            services.InitBuyButton(mBtnBuy_2.Get());
            // The single buy button reuses the OK marker. It is still Button_Buy_2, so a click on
            // it is reported as BUY_2 and not as BUY.
            PlaceAt(mBtnBuy_2.Get(), "PosOK/Button_OK");
            PlaceAt(mBtnClose.Get(), "PosBUYCLOSE/Button_Close");
            show(mBtnBuy_2);
            show(mBtnClose);
            if (HasChild(mBtnBuy_2.Get(), "Text")) {
                services.SetBuyPrices(mBtnBuy_2.Get(), EPayType::Gift, 0, EBuyTargetType::other);
                // Written after SetBuyPrices, so this caption has the last word on the label.
                if (auto* price = mBtnBuy_2_Text.Get()) price->SetText(TextOf("Gift.Revive.Button"));
            }
            break;
    }
}

void UIPSysMsgDlg::InitBeforeShow(ISysMsgDlg* callback, const std::string& title, const std::string& contain,
                                  int32_t msgID, std::any userData, const std::optional<std::string>& btnStrLeft,
                                  const std::optional<std::string>& btnStrRight) {
    if (auto* text = mTextTitle.Get()) text->SetText(title.empty() ? TextOf("Common.SysMsgTitle") : title);
    if (auto* text = mTextContain.Get()) text->SetText(contain);
    mCallback = callback;
    // A callback that is also a component is tracked through a handle, so its destruction can be
    // noticed. Any other callback is kept as a bare pointer and has to stay alive as long as the
    // dialog can be answered.
    auto* owner = dynamic_cast<engine::Component*>(callback);
    mCallbackOwner = engine::Handle<engine::Component>(owner);
    // Kept apart from the handle because an empty handle alone could mean either that the owner
    // was destroyed or that there was never a component.
    mCallbackIsComponent = owner != nullptr;
    mMsgID = msgID;
    pData = std::move(userData);
    // Captions go to the buttons this layout has; the others are skipped.
    auto caption = [](engine::RectTransform* button, const std::optional<std::string>& text) {
        // No value leaves the caption as it is, whereas an empty string blanks it.
        if (!button || !text) return;
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(*text);
    };
    caption(mBtnLeft.Get(), btnStrLeft);
    caption(mBtnRight.Get(), btnStrRight);
    SetNodeVisible(mImageIcon.Get(), false);
}

void UIPSysMsgDlg::SetBuyButton(EPayType payType, uint32_t cost, const std::string& buttonText) {
    SetBuyButton(payType, cost, buttonText, EBuyTargetType::other);
}

void UIPSysMsgDlg::SetBuyButton(EPayType payType, uint32_t cost, const std::string& buttonText,
                                EBuyTargetType type) {
    mBuy_PayType = payType;
    mBuy_Cost = cost;
    mBuy_Text = buttonText.empty() ? TextOf("Common.Buy") : buttonText;
    auto& services = SysMsgDlgServices::Current();
    // Buttons that the current layout did not build are null here and are skipped by HasChild. The
    // second buy button is left out, since its caption is fixed when the page is built.
    for (engine::RectTransform* button : {mBtnBuy.Get(), mBtnBuy_1.Get()}) {
        if (!HasChild(button, "Text")) continue;
        services.SetBuyText(button, mBuy_Text);
        services.SetBuyPrices(button, mBuy_PayType, mBuy_Cost, type);
    }
}

// Answers.

engine::RectTransform* UIPSysMsgDlg::ButtonOf(int32_t btnID) const {
    switch (btnID) {
        case ESysMsgDlgBtn::OK: return mBtnOK.Get();
        case ESysMsgDlgBtn::CANCEL: return mBtnCancel.Get();
        // LEFTRIGHT_BTN answers with the YES and NO ids, so the lookup falls back to its buttons
        // when the layout has no Yes or No. An id whose button was not built gives null.
        case ESysMsgDlgBtn::YES: return mBtnYes.Get() ? mBtnYes.Get() : mBtnRight.Get();
        case ESysMsgDlgBtn::NO: return mBtnNo.Get() ? mBtnNo.Get() : mBtnLeft.Get();
        case ESysMsgDlgBtn::BUY: return mBtnBuy.Get();
        case ESysMsgDlgBtn::CLOSE: return mBtnClose.Get();
        case ESysMsgDlgBtn::GO: return mBtnGo.Get();
        case ESysMsgDlgBtn::UPGRADE: return mBtnUpgrade.Get();
        case ESysMsgDlgBtn::BUY_1: return mBtnBuy_1.Get();
        case ESysMsgDlgBtn::BUY_2: return mBtnBuy_2.Get();
        default: return nullptr;
    }
}

ISysMsgDlg* UIPSysMsgDlg::LiveCallback() const {
    // A destroyed component counts as no callback, so the click still closes the dialog instead of
    // calling into a dead object.
    if (mCallbackIsComponent && !mCallbackOwner.Get()) return nullptr;
    return mCallback;
}

void UIPSysMsgDlg::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // Clicks during the hide animation are dropped, so a quick second tap cannot answer the same
    // dialog twice.
    if (pIsAnimationHide() || !clicked) return;
    // The order matters where one object serves two ids: Close is asked before Buy.
    const std::pair<const Button*, int32_t> order[] = {
        {&mBtnOK, ESysMsgDlgBtn::OK},       {&mBtnCancel, ESysMsgDlgBtn::CANCEL},
        {&mBtnYes, ESysMsgDlgBtn::YES},     {&mBtnNo, ESysMsgDlgBtn::NO},
        {&mBtnClose, ESysMsgDlgBtn::CLOSE}, {&mBtnBuy, ESysMsgDlgBtn::BUY},
        {&mBtnBuy_1, ESysMsgDlgBtn::BUY_1}, {&mBtnBuy_2, ESysMsgDlgBtn::BUY_2},
        {&mBtnGo, ESysMsgDlgBtn::GO},       {&mBtnUpgrade, ESysMsgDlgBtn::UPGRADE},
        {&mBtnLeft, ESysMsgDlgBtn::NO},     {&mBtnRight, ESysMsgDlgBtn::YES},
    };
    std::optional<int32_t> btnID;
    for (const auto& [button, id] : order) {
        engine::RectTransform* node = button->Get();
        // Buttons absent from this layout have empty handles and are passed over.
        if (node && node->gameObject() == clicked) {
            btnID = id;
            break;
        }
    }
    if (!btnID) {
        // The ad button has no id: it never reaches the callback and does not close the dialog.
        if (mBtnAd.Get() && mBtnAd.Get()->gameObject() == clicked) OnClickAd();
        return;
    }
    ISysMsgDlg* callback = LiveCallback();
    // The callback can return false to keep the dialog open, for instance to let the user choose
    // again. With no callback the test stops at its first half and the dialog hides.
    if (!callback || callback->OnSysMsgDlg(this, mMsgID, *btnID, pData)) AnimationHide();
}

void UIPSysMsgDlg::OnClickAd() {
    // Remembered before the video and put back in the result handler whatever the outcome, so a
    // game paused at 0 is still paused afterwards.
    float timeScale = engine::Time::TimeScale();
    // The result may arrive after the dialog has gone, so the handler holds a handle rather than
    // this.
    engine::Handle<engine::Component> self(this);
    SysMsgDlgServices::Current().ShowRewardedVideo([self, timeScale](EAdRes result) {
        auto* dlg = dynamic_cast<UIPSysMsgDlg*>(self.Get());
        if (result != EAdRes::Success) {
            UISystem::pFloatTips().Show_GT("AD.Tips.NoAd");
        } else {
            // Taken now: the dialog may be closed and deleted before the reward page is.
            std::function<void()> onFinish;
            // Only the flag, the button and the finish hook need the dialog; the reward below is
            // granted even when it no longer exists.
            if (dlg) {
                dlg->m_IsGetAdRewards = true;
                // Taken away after a success, so the same dialog does not offer a second video; a
                // failed one leaves the button for another try.
                SetNodeVisible(dlg->mBtnAd.Get(), false);
                onFinish = dlg->m_OnFinishGetAdRewards;
            }
            // Granted with the video, not when the reward page closes: quitting with it open keeps them.
            SysMsgDlgServices::Current().GrantAdReward(SysMsgDlgServices::AD_REWARD_DIAMONDS);
            SysMsgDlgServices::Current().ShowAdReward(TextOf("AD.Reward.Title"), TextOf("AD.Reward.Content"),
                                                      [onFinish] {
                                                          if (onFinish) onFinish();
                                                      });
        }
        // Runs as soon as the reward page has been requested, without waiting for it to close.
        engine::Time::SetTimeScale(timeScale);
    });
}

// Show and hide.

void UIPSysMsgDlg::OnShow() {
    UIPageCore::OnShow();
    // Reward flag and hooks belong to a single showing, so each one starts without them.
    m_IsGetAdRewards = false;
    m_OnPageHide = nullptr;
    m_OnFinishGetAdRewards = nullptr;
}

void UIPSysMsgDlg::OnHide() {
    UIPageCore::OnHide();
    // A hidden dialog is not kept for reuse.
    UISystem::instance().DeleteUIPage(this);
    // The hook is told whether a video was rewarded during this showing; an unset one is skipped.
    if (auto onPageHide = std::move(m_OnPageHide)) onPageHide(m_IsGetAdRewards);
}
