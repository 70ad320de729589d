#pragma once

#include <any>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "meta/EGiftID.h"
#include "ui/ISysMsgDlg.h"
#include "ui/UIPageCore.h"

class LogicGiftSystem;

/// The shape every one-pack offer of the menus shares: a close, a buy and a customer-service button, the
/// pack's name as its title, up to four lines of what it holds and a fee-tips line. A page class only says
/// where its texts are and which request buys its pack.
class UIPGiftPackPage : public UIPageCore, public ISysMsgDlg {
public:
    /// What fills one description line.
    enum class ELineArg { None, Coins, Diamonds, GunName };

    /// Where a page's texts are and how its pack is bought.
    struct PackLayout {
        EGiftID pack = EGiftID::None;
        /// The title's path; none when the page has no title.
        const char* titlePath = nullptr;
        /// What comes before "Gift_n/Img_Num/Txt_Num".
        const char* linesPath = "";
        int32_t lineCount = 4;
        /// The text keys of lines 1 to lineCount, and what fills each.
        const char* lineKeys[4] = {nullptr, nullptr, nullptr, nullptr};
        ELineArg lineArgs[4] = {ELineArg::None, ELineArg::None, ELineArg::None, ELineArg::None};
        /// The pack's title in the float tip of an owned pack.
        const char* titleKey = "";
        /// The purchase request; false when the one-time pack is already owned.
        bool (LogicGiftSystem::*request)() = nullptr;
        /// Whether the dialog answer writes its debug line.
        bool logsDialogYes = true;
        /// The buy label's own path; none for the first label on the buy button or below it.
        const char* buyLabelPath = nullptr;
    };

    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    /// The one click handler of every button of the page.
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// The close's finish action: the pack was not bought.
    void Callback_HidePage(UIComponent* page);

    /// The page's layout.
    virtual const PackLayout& pLayout() const = 0;
    /// The gun whose name a line shows (GunName lines).
    virtual uint32_t pGiftGunId() const { return 0; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnCreateChild() override;
    /// The buy button: the page's request, hidden when it went through, else the owned-pack tip.
    virtual void OnBuy();
    /// The float tip of a pack already owned, with the pack's title text.
    void ShowOwnedTip();

    engine::Handle<engine::GameObject> mBtnClose, mBtnBuy, mBtnCS;
    engine::Handle<engine::Text> mGiftTitle, mGift_1_Desc, mGift_2_Desc, mGift_3_Desc, mGift_4_Desc, mTxt_FeeTips;
};
