/*
 * Describes the starter pack's page and replaces the base's buy step with a direct fee response;
 * the request in the table still serves the dialog answer.
 */
#include "ui_shop/UIPGiftNewPlayer.h"

#include "meta/EFeePointID.h"
#include "meta/EFeeResultCode.h"
#include "meta/LogicFeeSystem.h"
#include "meta/LogicGiftSystem.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPGiftNewPlayer);
// The close reports the pack not bought once its hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftNewPlayer);

const UIPGiftPackPage::PackLayout& UIPGiftNewPlayer::pLayout() const {
    // The prefix makes the first line's path gifts/Gift_1/Img_Num/Txt_Num.
    static const PackLayout layout{EGiftID::NewPlayer, "Image_Bg/Image_Title/Text_Title", "gifts/", 4,
                                   {"Gift.NewPlayer.1.Desc", "Gift.NewPlayer.2.Desc", "Gift.NewPlayer.3.Desc", "Gift.NewPlayer.4.Desc"},
                                   {ELineArg::Coins, ELineArg::Diamonds, ELineArg::None, ELineArg::None},
                                   "Gift.NewPlayer.Title", &LogicGiftSystem::RequestBuyNewPlayer, true, "Btn_Buy/Text"};
    return layout;
}

void UIPGiftNewPlayer::OnBuy() {
    // Ownership is checked here because this path does not call the request, whose false result
    // tells the base that the pack is owned.
    if (LogicGiftSystem::instance().IsEverBuy(EGiftID::NewPlayer)) {
        ShowOwnedTip();
        return;
    }
    LogicFeeSystem::instance().ResponseFee(EFeePointID::GiftNewPlayer, EFeeResultCode::FeeSucc, "");
    AnimationHide();
}
