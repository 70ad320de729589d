// The recharge prompt on its shipped template: its texts and video button by target and pay type, how the
// caller learns it closed, the pack bought at once, and the video's 5 diamonds granted and saved when the
// video ends, with the time scale of a paused race given back after every answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptedVideo.h"
#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"
#include "game/meta/WalletFixture.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPGetReward.h"
#include "ui_shop/UIPReChargePrompt.h"

namespace {

// Each test opens the real prompt through Prompt(), taps its nodes and reads back the archive, the
// page and the recorded answers. The video is scripted: a test either ends it by hand with
// Finish() or has it answer within the tap. Every answer is stored together with the diamond
// balance at that moment, so the order of granting and telling can be checked. Opening or closing
// the page takes animation time, which Run() steps through between taps.
class UIPReChargePromptTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        // Ownership moves to SysMsgDlgServices on Install. mVideo is a plain observer, taken
        // before the move, and must not be used once TearDown has replaced the services.
        auto video = std::make_unique<ScriptedVideo>();
        mVideo = video.get();
        SysMsgDlgServices::Install(std::move(video));
        MetaHooks::Current().mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
        // Starting from zero lets the tests compare absolute balances, such as 5 after one video.
        SetDiamonds(0);
    }
    void TearDown() override {
        SysMsgDlgServices::Install(nullptr);
        WalletTest::TearDown();
    }

    /// The prompt as the currency logic opens it, its answers recorded.
    UIPReChargePrompt* Prompt(EBuyTargetType target, EPayType payType = EPayType::Diamond, uint32_t itemId = 0,
                              uint32_t price = 20, EFeePointID fee = EFeePointID::DiamondGoods_1) {
        UIPReChargePrompt* page = UIPReChargePrompt::Show_RC(
            target,
            [this](EFeeResultCode code, const std::any&) {
                answers.push_back(code);
                // Read inside the callback and not afterwards: a pack granted after the caller was
                // told would leave 0 here beside FeeSucc.
                diamondsWhenTold.push_back(Archive().GetDiamond());
                return true;
            },
            itemId, payType, price, fee, std::any());
        // An ASSERT cannot be used in a function that returns a value, so a missing page is
        // reported here and still handed back.
        EXPECT_TRUE(page && page->pVisible());
        Run(0.3f);
        return page;
    }
    // Gives null for an unknown path, which lets Tap() name the path in its failure.
    static engine::GameObject* Node(UIComponent* page, const std::string& path) {
        engine::RectTransform* node = page->GetChildCtrl(path);
        return node ? node->gameObject() : nullptr;
    }
    // Calls the click handler directly with empty event data. No hit test takes place, so a popup
    // lying over the button does not stop the tap.
    static void Tap(UIComponent* page, const std::string& path) {
        engine::GameObject* go = Node(page, path);
        ASSERT_TRUE(go) << path;
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    static std::string TextAt(UIComponent* page, const std::string& path) {
        return page->GetChildCtrl<engine::Text>(path)->GetText();
    }
    static std::string Name(uint32_t id) { return Item(id)->pRealName(); }

    ScriptedVideo* mVideo = nullptr;
    // Grows over all the prompts of one test. Comparing the whole vector proves how many answers
    // came, while back() looks at the latest alone.
    std::vector<EFeeResultCode> answers;
    // Runs parallel to answers: the entry at an index is the balance when the answer at that index
    // arrived.
    std::vector<uint32_t> diamondsWhenTold;
};

TEST_F(UIPReChargePromptTest, TheTextsAndTheVideoButtonFollowTheTarget) {
    const std::string diamonds = Name(PlayerArchiveMgr::DIAMOND_ITEM_ID);
    struct Case {
        EBuyTargetType target;
        EPayType payType;
        std::string main;
        bool video;
    };
    // The video is offered for diamonds when the target is Common or BuyItem; Upgrade, OpenChest
    // and a coin shortage go without. The 20 in the texts is the default price of Prompt(), and
    // BuyItem alone also names the item.
    const std::vector<Case> cases{
        {EBuyTargetType::Common, EPayType::Diamond, MetaTips::Text("Recharge.Common.Prompt.MainContent", {diamonds}), true},
        {EBuyTargetType::BuyItem, EPayType::Diamond,
         MetaTips::Text("Recharge.BuyItem.Prompt.MainContent", {diamonds, 20u, Name(50005)}), true},
        {EBuyTargetType::Upgrade, EPayType::Diamond, MetaTips::Text("Recharge.Upgrade.Prompt.MainContent", {diamonds, 20u}), false},
        {EBuyTargetType::OpenChest, EPayType::Diamond,
         MetaTips::Text("Recharge.OpenChest.Prompt.MainContent", {diamonds, 20u}), false},
        {EBuyTargetType::Common, EPayType::Coin,
         MetaTips::Text("Recharge.Common.Prompt.MainContent", {Name(PlayerArchiveMgr::COIN_ITEM_ID)}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KivoUtility::ConvertHelper::EnumToString(c.target));
        // A fresh capture per case, started before the page opens, so the target logged by an
        // earlier case cannot satisfy the check.
        engine::LogCapture log;
        UIPReChargePrompt* page = Prompt(c.target, c.payType, 50005);
        EXPECT_TRUE(log.Has(KivoUtility::ConvertHelper::EnumToString(c.target))) << "the target goes to the log";
        EXPECT_EQ(TextAt(page, "ScrollView_Contain/Layout/Text_Desc"), c.main);
        // The same in every case, because the fee is left at DiamondGoods_1 whatever the target or
        // pay type.
        EXPECT_EQ(TextAt(page, "Text_Fee"), MetaTips::Text("Recharge.Prompt.FeeContent", {Text("Price.Fee.60"), Name(10006)}));
        EXPECT_EQ(TextAt(page, "Button_OK/Text"), Text("Common.Buy"));
        EXPECT_EQ(Node(page, "BtnAd")->ActiveSelf(), c.video);
        page->Hide();
    }
}

TEST_F(UIPReChargePromptTest, AnUnknownPayTypeIsLoggedAndTheFormerContentsStay) {
    UIPReChargePrompt* page = Prompt(EBuyTargetType::Common);
    const std::string before = TextAt(page, "ScrollView_Contain/Layout/Text_Desc");
    page->Hide();
    engine::LogCapture log;
    // Target, pay type, price, fee and callback all differ from the first prompt, so a value taken
    // over from this call would show in the checks below.
    UIPReChargePrompt::Show_RC(EBuyTargetType::Upgrade, nullptr, 0, EPayType::Crystal, 99, EFeePointID::DiamondGoods_3, {});
    EXPECT_TRUE(log.Has("Can not PayType:Crystal"));
    EXPECT_TRUE(page->pVisible()) << "shown all the same";
    EXPECT_EQ(TextAt(page, "ScrollView_Contain/Layout/Text_Desc"), before);
    EXPECT_EQ(page->pFeeID(), EFeePointID::DiamondGoods_1);
    EXPECT_TRUE(Node(page, "BtnAd")->ActiveSelf());
    // This opening bypassed Prompt(), so it needs its own wait before the tap.
    Run(0.3f);
    Tap(page, "Button_Close");
    EXPECT_EQ(answers, std::vector<EFeeResultCode>{EFeeResultCode::FeeCancel}) << "the former callback is kept";
}

TEST_F(UIPReChargePromptTest, TheCallerLearnsHowThePromptClosedOnce) {
    UIPReChargePrompt* page = Prompt(EBuyTargetType::Common);
    // The three taps follow each other without a frame between them, so the last two land while
    // the page is hiding. The balance of 0 below shows that the buy button did nothing.
    Tap(page, "Button_Close");
    Tap(page, "Button_Close");
    Tap(page, "Button_OK");
    Run(0.5f);
    EXPECT_FALSE(page->pVisible());
    EXPECT_EQ(answers, std::vector<EFeeResultCode>{EFeeResultCode::FeeCancel}) << "taps while it hides are ignored";
    EXPECT_EQ(Archive().GetDiamond(), 0u);

    page = Prompt(EBuyTargetType::Common);
    Tap(page, "Button_OK");
    Run(0.5f);
    EXPECT_EQ(answers.back(), EFeeResultCode::FeeSucc);
    EXPECT_GT(diamondsWhenTold.back(), 0u) << "told after the pack was granted, so the caller can retry at once";
    // Equality with the balance half a second later shows that nothing more was added after the
    // callback.
    EXPECT_EQ(diamondsWhenTold.back(), Archive().GetDiamond());

    // The purchase above left diamonds behind, so the failed one is measured against the balance
    // read before its tap.
    page = Prompt(EBuyTargetType::Common, EPayType::Diamond, 0, 20, EFeePointID::UnKnow);
    const uint32_t diamonds = Archive().GetDiamond();
    Tap(page, "Button_OK");
    // Checked before any frame runs: the failure is answered within the tap, and the page then
    // hides as it does after a success.
    EXPECT_EQ(answers.back(), EFeeResultCode::FeeFail) << "no such pack";
    EXPECT_EQ(Archive().GetDiamond(), diamonds);
    Run(0.5f);
    EXPECT_FALSE(page->pVisible());
}

TEST_F(UIPReChargePromptTest, TheVideoPaysFiveDiamondsOnceAndSavedEvenWithThePopupLeftOpen) {
    engine::Time::SetTimeScale(0.0f);  // a race paused behind it
    UIPReChargePrompt* page = Prompt(EBuyTargetType::Common);
    Tap(page, "BtnAd");
    // The page must have taken the scale of 0 before this line. Had it read the scale when the
    // video ended, it would put back 1 and the paused race would run on.
    engine::Time::SetTimeScale(1.0f);  // the video player ran the clock
    mVideo->Finish(EAdRes::Success);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(Archive().GetDiamond(), 5u) << "granted when the video ends";
    // With the button gone the same prompt cannot pay a second time.
    EXPECT_FALSE(Node(page, "BtnAd")->ActiveSelf());
    auto* popup = UISystem::instance().GetUIPage<UIPGetReward>();
    ASSERT_TRUE(popup && popup->pVisible()) << "the popup shows what was given";
    EXPECT_TRUE(page->pVisible()) << "the prompt stays open";
    // Drops what was not flushed and reads the archive again, so the 5 below comes from the disk.
    Crash();
    EXPECT_EQ(Archive().GetDiamond(), 5u) << "saved at once: quitting now keeps it";
    // Were the reward granted on closing, the balance would rise from 5 to 10 here.
    popup->Hide();
    Run(0.5f);
    EXPECT_EQ(Archive().GetDiamond(), 5u) << "closing the popup adds nothing";
    EXPECT_TRUE(answers.empty()) << "the video does not close the prompt";
    Tap(page, "Button_OK");
    EXPECT_EQ(answers, std::vector<EFeeResultCode>{EFeeResultCode::FeeSucc}) << "its buy button still works";
}

TEST_F(UIPReChargePromptTest, NoVideoGivesTheTipKeepsTheButtonAndTheTimeScale) {
    for (EAdRes result : {EAdRes::NoAd, EAdRes::Skip, EAdRes::Failed}) {
        SCOPED_TRACE(static_cast<int>(result));
        // The tips are compared as a whole list, so those of the previous result have to go first.
        ClearTips();
        // The answer arrives before the tap returns, so the time scale has to be given back on
        // this path too, without a later Finish().
        mVideo->mAnswerAtOnce = result;  // no network could play: answered at once
        engine::Time::SetTimeScale(0.0f);
        UIPReChargePrompt* page = Prompt(EBuyTargetType::BuyItem, EPayType::Diamond, 50005);
        Tap(page, "BtnAd");
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        EXPECT_EQ(Tips(), std::vector<std::string>{Text("AD.Tips.NoAd")});
        // Unlike after a success, the button stays, so the player can try again.
        EXPECT_TRUE(Node(page, "BtnAd")->ActiveSelf());
        EXPECT_EQ(Archive().GetDiamond(), 0u);
        page->Hide();
    }
}

}  // namespace
