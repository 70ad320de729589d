#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EPayType.h"
#include "ui/EBuyTargetType.h"
#include "ui/ESysMsgDlg.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/ISysMsgDlg.h"
#include "ui/UIPageCore.h"

/// The game's one general message box: a title, a scrollable text and one of eight button layouts.
/// The pressed button goes to the caller's OnSysMsgDlg, whose answer decides whether it closes; it
/// deletes itself when hidden, so every opening builds it with the layout of that opening.
class UIPSysMsgDlg : public UIPageCore {
public:
    static constexpr const char* PAGE_ROOT_PATH = "QyxUI/Page/";

    /// The general opening, with its show animation; none when the dialog cannot be created.
    static UIPSysMsgDlg* Show(ISysMsgDlg* callback, const std::string& title, const std::string& contain,
                              int32_t msgID, ESysMsgDlg style, std::any userData = {},
                              std::optional<std::string> btnStrLeft = std::nullopt,
                              std::optional<std::string> btnStrRight = std::nullopt);
    /// An OK dialog without callback.
    static UIPSysMsgDlg* Show(const std::string& title, const std::string& contain);
    /// An OK dialog with the default title and the text of the key.
    static UIPSysMsgDlg* Show_GT(const std::string& containKey);
    /// A Buy-and-Close dialog with the buy button's price.
    static UIPSysMsgDlg* ShowBuy(ISysMsgDlg* callback, const std::string& title, const std::string& contain,
                                 EPayType payType, uint32_t payCount, const std::string& payText, int32_t msgID,
                                 std::any userData = {});
    static UIPSysMsgDlg* ShowBuy(ISysMsgDlg* callback, const std::string& title, const std::string& contain,
                                 EPayType payType, uint32_t payCount, const std::string& payText,
                                 EBuyTargetType buyType, int32_t msgID, std::any userData = {});
    /// An OK dialog with the rewarded-video button; onPageHide learns whether the reward was earned.
    static UIPSysMsgDlg* ShowWithAdButton(const std::string& title, const std::string& contain,
                                          std::function<void(bool)> onPageHide,
                                          std::function<void()> onFinishGetAdRewards);
    /// Get the dialog (a live one of another style is replaced) and fill it; not shown yet.
    static UIPSysMsgDlg* CreateSysMsgDlg(ISysMsgDlg* callback, const std::string& title, const std::string& contain,
                                         int32_t msgID, ESysMsgDlg style, std::any userData = {},
                                         std::optional<std::string> btnStrLeft = std::nullopt,
                                         std::optional<std::string> btnStrRight = std::nullopt);
    /// The style for the next creation.
    static void SetStyleBeforeInit(ESysMsgDlg style) { mStyle = style; }

    void InitBeforeShow(ISysMsgDlg* callback, const std::string& title, const std::string& contain, int32_t msgID,
                        std::any userData, const std::optional<std::string>& btnStrLeft,
                        const std::optional<std::string>& btnStrRight);
    /// Price and caption of the buy buttons; an empty caption is the text of "Common.Buy".
    void SetBuyButton(EPayType payType, uint32_t cost, const std::string& buttonText);
    void SetBuyButton(EPayType payType, uint32_t cost, const std::string& buttonText, EBuyTargetType type);
    /// The one click handler of every button of the dialog.
    void UIPointerClick(engine::PointerEventData& data, engine::GameObject* clicked);

    /// The style this dialog was built with.
    ESysMsgDlg pCreatedStyle() const { return mCreatedStyle; }
    engine::Text* pTextTitle() const { return mTextTitle.Get(); }
    void pTextTitle(engine::Text* text) { mTextTitle = engine::Handle<engine::Text>(text); }
    engine::Text* pTextContain() const { return mTextContain.Get(); }
    /// The button of an id as this style lays it out, or none.
    engine::RectTransform* ButtonOf(int32_t btnID) const;
    engine::RectTransform* pBtnAd() const { return mBtnAd.Get(); }
    engine::RectTransform* pBtnLeft() const { return mBtnLeft.Get(); }
    engine::RectTransform* pBtnRight() const { return mBtnRight.Get(); }
    int32_t pMsgID() const { return mMsgID; }
    bool pIsGetAdRewards() const { return m_IsGetAdRewards; }

    /// The caller's data, returned with every answer.
    std::any pData;

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnHide() override;

private:
    using Button = engine::Handle<engine::RectTransform>;
    engine::RectTransform* FindButton(const std::string& path, bool withHandler);
    void PlaceAt(engine::RectTransform* node, const std::string& markerPath);
    void ApplyBuyButton(engine::RectTransform* button);
    void OnClickAd();
    ISysMsgDlg* LiveCallback() const;

    engine::Handle<engine::Text> mTextTitle;
    engine::Handle<engine::Text> mTextContain;
    Button mBtnOK, mBtnCancel, mBtnYes, mBtnNo;
    Button mBtnBuy;
    Button mBtnClose, mBtnGo, mBtnUpgrade, mBtnLeft, mBtnRight;
    Button mBtnBuy_1, mBtnBuy_2;
    engine::Handle<engine::Text> mBtnBuy_2_Text;
    Button mImageIcon;
    static inline ESysMsgDlg mStyle = ESysMsgDlg::OK;
    ESysMsgDlg mCreatedStyle = ESysMsgDlg::OK;
    ISysMsgDlg* mCallback = nullptr;
    // A caller that is a component may be destroyed while the dialog is open.
    engine::Handle<engine::Component> mCallbackOwner;
    bool mCallbackIsComponent = false;
    std::function<void(bool)> m_OnPageHide;
    std::function<void()> m_OnFinishGetAdRewards;
    int32_t mMsgID = 0;
    EPayType mBuy_PayType = EPayType::Coin;
    uint32_t mBuy_Cost = 0;
    std::string mBuy_Text;
    Button mBtnAd;
    bool m_IsGetAdRewards = false;
};
