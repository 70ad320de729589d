/*
 * Opens the system message dialog from the real page templates and checks which buttons it shows,
 * what it reports and when it goes away. Clicks go straight to a button's listener; the dialog
 * passes the button id to an Answerer, whose return value decides whether the dialog stays open or
 * starts its hide animation. Frames then advance the animation on unscaled time until the page is
 * deleted, and Handles tell whether the object still exists. The UI system, text system, time
 * scale and installed ad services are shared state, so tests reset what they change or leave it to
 * TearDown.
 */
#include <map>
#include <string>
#include <vector>

#include "UIServicesFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "ui/EventClickListener.h"
#include "ui/SysMsgDlgServices.h"
#include "ui/Tools.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

// Records what the dialog reports, in order of the presses. The returned answer controls the
// dialog: false leaves it open for more presses, true makes it hide and be deleted.
struct Answerer : ISysMsgDlg {
    bool answer = false;
    std::vector<int32_t> buttons;
    std::vector<int32_t> msgIDs;
    bool OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any&) override {
        buttons.push_back(btnID);
        msgIDs.push_back(msgID);
        return answer;
    }
};

class UIPSysMsgDlgTest : public UIServicesTest {
protected:
    // Drops the services a test installed, so a fake one doesn't reach the next test, and then
    // lets the base class close the pages and run a last frame.
    void TearDown() override {
        SysMsgDlgServices::Install(nullptr);
        UIServicesTest::TearDown();
    }
    // A click through the button's own listener, as the event system delivers it.
    static void Click(engine::RectTransform* button) {
        // A failed ASSERT here returns only from Click; the calling test goes on with its next
        // line.
        ASSERT_NE(button, nullptr);
        engine::PointerEventData data;
        // Calling the listener directly skips any hit test, so a hidden button would react too.
        // That is why visibility is checked separately through VisibleButtons.
        button->gameObject()->GetComponent<EventClickListener>()->OnPointerClick(data);
    }
    // The path is relative to the dialog and may descend through slashes, as in
    // "Button_Buy/Price/Text".
    static engine::RectTransform* Child(UIPSysMsgDlg* dlg, const std::string& path) { return dlg->GetChildCtrl(path); }
    // Names come back in the order of the list below, not in screen order, so expected vectors
    // must follow it. Each name has to exist in the template, because the lookup result is used
    // without a check.
    static std::vector<std::string> VisibleButtons(UIPSysMsgDlg* dlg) {
        std::vector<std::string> names;
        for (const char* name : {"Button_OK", "Button_Cancel", "Button_Yes", "Button_No", "Button_Buy", "Button_Close",
                                 "Button_Go", "Button_Upgrade", "Button_BtnLeft", "Button_BtnRight", "Button_Buy_1",
                                 "Button_Buy_2", "BtnAd"})
            if (Child(dlg, name)->gameObject()->ActiveSelf()) names.push_back(name);
        return names;
    }
    // Frames of 0.05 s adding up to seconds.
    void Frames(float seconds) {
        // The small slack absorbs rounding in the summed floats: Frames(0.3f) stops after six
        // steps even if their sum falls just short of 0.3, where a plain comparison could run a
        // seventh.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) Frame(0.05f);
    }
    static float Alpha(UIPSysMsgDlg* dlg) { return dlg->gameObject()->GetComponent<engine::CanvasGroup>()->Alpha(); }
    static float Scale(UIPSysMsgDlg* dlg) { return dlg->pRectTransform()->LocalScale().x; }
    // Show receives its address, so it is a fixture member: it lives until TearDown has closed the
    // dialogs that point to it.
    Answerer answerer;
};

// Runs one table row per style: open the dialog, compare the visible buttons, press the listed
// ones in order, then compare the recorded ids with the same order.
TEST_F(UIPSysMsgDlgTest, EveryStyleShowsItsButtonsAtTheirMarkersAndReportsTheirIds) {
    struct Press {
        std::string button;
        int32_t id;
        std::string marker;  // empty: the button stays where the template has it
    };
    struct Case {
        ESysMsgDlg style;
        std::vector<std::string> visible;
        std::vector<Press> presses;
    };
    // Buttons may borrow another style's markers. In LEFTRIGHT_BTN, for example, Button_BtnLeft
    // sits at PosYESNO/Button_No and reports NO. BtnAd is visible in BUYCLOSE but is not among its
    // presses, because it starts an ad instead of reporting an id.
    const Case cases[] = {
        {ESysMsgDlg::OK, {"Button_OK"}, {{"Button_OK", ESysMsgDlgBtn::OK, "PosOK/Button_OK"}}},
        {ESysMsgDlg::OKCANCEL,
         {"Button_OK", "Button_Cancel"},
         {{"Button_OK", ESysMsgDlgBtn::OK, "PosOKCANCEL/Button_OK"},
          {"Button_Cancel", ESysMsgDlgBtn::CANCEL, "PosOKCANCEL/Button_Cancel"}}},
        {ESysMsgDlg::YESNO,
         {"Button_Yes", "Button_No"},
         {{"Button_Yes", ESysMsgDlgBtn::YES, "PosYESNO/Button_Yes"},
          {"Button_No", ESysMsgDlgBtn::NO, "PosYESNO/Button_No"}}},
        {ESysMsgDlg::BUYCLOSE,
         {"Button_Buy", "Button_Close", "BtnAd"},
         {{"Button_Close", ESysMsgDlgBtn::CLOSE, ""}, {"Button_Buy", ESysMsgDlgBtn::BUY, "PosBUYCLOSE/Button_Buy"}}},
        {ESysMsgDlg::GOUPGRADE,
         {"Button_Close", "Button_Go", "Button_Upgrade"},
         {{"Button_Close", ESysMsgDlgBtn::CLOSE, ""},
          {"Button_Go", ESysMsgDlgBtn::GO, "PosGOUPGRADE/Button_Go"},
          {"Button_Upgrade", ESysMsgDlgBtn::UPGRADE, "PosGOUPGRADE/Button_Upgrade"}}},
        {ESysMsgDlg::LEFTRIGHT_BTN,
         {"Button_BtnLeft", "Button_BtnRight"},
         {{"Button_BtnLeft", ESysMsgDlgBtn::NO, "PosYESNO/Button_No"},
          {"Button_BtnRight", ESysMsgDlgBtn::YES, "PosYESNO/Button_Yes"}}},
        {ESysMsgDlg::BUY1BUY2CLOSE,
         {"Button_Close", "Button_Buy_1", "Button_Buy_2"},
         {{"Button_Close", ESysMsgDlgBtn::CLOSE, "PosBUYCLOSE/Button_Close"},
          {"Button_Buy_1", ESysMsgDlgBtn::BUY_1, "PosYESNO/Button_No"},
          {"Button_Buy_2", ESysMsgDlgBtn::BUY_2, "PosYESNO/Button_Yes"}}},
        {ESysMsgDlg::BUYGIFT,
         {"Button_Close", "Button_Buy_2"},
         {{"Button_Close", ESysMsgDlgBtn::CLOSE, "PosBUYCLOSE/Button_Close"},
          {"Button_Buy_2", ESysMsgDlgBtn::BUY_2, "PosOK/Button_OK"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        // The one answerer serves all rows, so ids from the previous style must go before this one
        // is compared.
        answerer.buttons.clear();
        UIPSysMsgDlg* dlg = UIPSysMsgDlg::Show(&answerer, "标题", "内容", 7, c.style);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->pCreatedStyle(), c.style);
        EXPECT_EQ(VisibleButtons(dlg), c.visible);
        std::vector<int32_t> want;
        for (const Press& p : c.presses) {
            engine::RectTransform* button = Child(dlg, p.button);
            if (!p.marker.empty()) {
                // Button and marker have different parents, so only their world positions can be
                // compared.
                engine::Vector2 at = Tools::GetWorldPosition(button);
                engine::Vector2 marker = Tools::GetWorldPosition(Child(dlg, p.marker));
                EXPECT_NEAR(at.x, marker.x, 1e-3f) << p.button;
                EXPECT_NEAR(at.y, marker.y, 1e-3f) << p.button;
            }
            // ButtonOf must lead from the id back to the same button that reports it.
            EXPECT_EQ(dlg->ButtonOf(p.id), button) << p.button;
            Click(button);
            want.push_back(p.id);
        }
        EXPECT_EQ(answerer.buttons, want);  // a false answer keeps it open for every press
        EXPECT_TRUE(dlg->pVisible());
        // The answers were false, so the dialog is still open. Deleting it and running a frame
        // lets the next style start without a leftover dialog.
        UISystem::instance().DeleteUIPage(dlg);
        Frame();
    }
}

TEST_F(UIPSysMsgDlgTest, ATrueAnswerClosesAndDeletesTheDialogAndReportsToThePageHideAction) {
    UIPSysMsgDlg* dlg = UIPSysMsgDlg::Show(&answerer, "", "内容", 3, ESysMsgDlg::OKCANCEL);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->pTextTitle()->GetText(), "提示");  // the default title
    // The answer is still false here, so Cancel is recorded but the dialog stays; only the later
    // OK closes it.
    Click(Child(dlg, "Button_Cancel"));
    EXPECT_TRUE(dlg->pVisible());
    answerer.answer = true;
    Click(Child(dlg, "Button_OK"));
    EXPECT_EQ(answerer.buttons, (std::vector<int32_t>{ESysMsgDlgBtn::CANCEL, ESysMsgDlgBtn::OK}));
    EXPECT_EQ(answerer.msgIDs, (std::vector<int32_t>{3, 3}));
    // Taken while the hide animation still keeps the dialog alive. After the frames below dlg may
    // dangle, so only the handle is tested.
    engine::Handle<UIPSysMsgDlg> handle(dlg);
    Frames(0.5f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPSysMsgDlg>(), nullptr);

    bool reported = false;
    // The callback negates its argument, so reported turns true only if the hide action ran and
    // was told that no reward was earned.
    UIPSysMsgDlg* ad = UIPSysMsgDlg::ShowWithAdButton("t", "c", [&](bool got) { reported = !got; }, nullptr);
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(Child(ad, "BtnAd")->gameObject()->ActiveSelf());
    Click(Child(ad, "Button_OK"));  // no callback: OK closes
    // The click only starts the hiding; the hide action has not run yet and is expected by the end
    // of the frames below.
    EXPECT_FALSE(reported);
    engine::Handle<UIPSysMsgDlg> adHandle(ad);
    Frames(0.5f);
    EXPECT_FALSE(adHandle);
    EXPECT_TRUE(reported);
}

TEST_F(UIPSysMsgDlgTest, TheDialogPopsInAndIsDeletedOnlyWhenItsHideAnimationHasPlayed) {
    engine::Time::SetTimeScale(0.0f);  // the animations run on unscaled time
    UIPSysMsgDlg* dlg = UIPSysMsgDlg::Show(&answerer, "t", "c", 1, ESysMsgDlg::OKCANCEL);
    ASSERT_NE(dlg, nullptr);
    engine::Handle<UIPSysMsgDlg> handle(dlg);
    // At 0.05 s the dialog is partly faded in and still below full size; at 0.1 s its scale has
    // passed 1; by 0.4 s both values have settled at exactly 1.
    Frame(0.05f);
    EXPECT_GT(Alpha(dlg), 0.0f);
    EXPECT_LT(Alpha(dlg), 1.0f);
    EXPECT_GT(Scale(dlg), 0.85f);
    EXPECT_LT(Scale(dlg), 1.0f);
    Frame(0.05f);
    EXPECT_GT(Scale(dlg), 1.0f);  // the pop overshoots a little before it settles
    Frames(0.3f);
    EXPECT_FLOAT_EQ(Alpha(dlg), 1.0f);
    EXPECT_FLOAT_EQ(Scale(dlg), 1.0f);

    answerer.answer = true;
    Click(Child(dlg, "Button_OK"));
    EXPECT_TRUE(dlg->pIsAnimationHide());
    Click(Child(dlg, "Button_Cancel"));  // ignored while it hides
    EXPECT_EQ(answerer.buttons, std::vector<int32_t>{ESysMsgDlgBtn::OK});
    // Partway through the hide animation the page must still be registered and not marked as
    // destroyed, with its alpha between 0 and 1.
    Frame(0.1f);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(dlg->pIsDestroy());
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPSysMsgDlg>(), dlg);
    EXPECT_GT(Alpha(dlg), 0.0f);
    EXPECT_LT(Alpha(dlg), 1.0f);
    Frames(0.2f);
    // After 0.3 s of hiding the UI system no longer finds the page. One more frame passes before
    // the object itself is expected to be gone.
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPSysMsgDlg>(), nullptr);
    Frame();
    EXPECT_FALSE(handle);
}

// Covers re-entry: deleting the hiding dialog runs its hide action, which opens a dialog of the
// same type in the middle of the deletion.
TEST_F(UIPSysMsgDlgTest, DeletedDuringItsHideWhileItsHideActionReopensTheDialogLeavesOneLiveDialog) {
    UIPSysMsgDlg* next = nullptr;
    UIPSysMsgDlg* dlg =
        UIPSysMsgDlg::ShowWithAdButton("t", "c", [&](bool) { next = UIPSysMsgDlg::Show("t2", "c2"); }, nullptr);
    ASSERT_NE(dlg, nullptr);
    Frames(0.5f);
    Click(Child(dlg, "Button_OK"));
    ASSERT_TRUE(dlg->pIsAnimationHide());
    UISystem::instance().DeleteUIPage(dlg);
    // No frame has run since DeleteUIPage, so the hide action must have run inside that call. Show
    // must also have made a new dialog instead of handing back the dying one.
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, dlg);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPSysMsgDlg>(), next);
    Frame();
    int live = 0;
    // Pages marked as destroyed may still be in the list, so they are left out of the count.
    for (const auto& page : UISystem::pPageController().Pages())
        if (auto* d = dynamic_cast<UIPSysMsgDlg*>(page); d && !d->pIsDestroy()) ++live;
    EXPECT_EQ(live, 1);
    EXPECT_EQ(UIPSysMsgDlg::Show("t3", "c3"), next);  // the next opening finds it
}

TEST_F(UIPSysMsgDlgTest, BuyCaptionDefaultsAndPricesReachTheBuyButton) {
    UIPSysMsgDlg* dlg = UIPSysMsgDlg::ShowBuy(&answerer, "买", "要买吗", EPayType::Diamond, 10, "", 1);
    ASSERT_NE(dlg, nullptr);
    auto text = [&](const std::string& path) { return Child(dlg, path)->gameObject()->GetComponent<engine::Text>()->GetText(); };
    EXPECT_EQ(text("Button_Buy/Text"), "购买");
    EXPECT_EQ(text("Button_Buy/Price/Text"), "10");
    // Only the height is compared: the text area has to move to the place the buy layout marks for
    // it.
    engine::Vector2 content = Tools::GetWorldPosition(Child(dlg, "ScrollView_Contain"));
    engine::Vector2 marker = Tools::GetWorldPosition(Child(dlg, "PosBUYCLOSE/ScrollView_Contain"));
    EXPECT_NEAR(content.y, marker.y, 1e-3f);
}

TEST_F(UIPSysMsgDlgTest, ReopeningWithAnotherStyleRebuildsTheButtonsWithoutAnsweringTheOldCaller) {
    UIPSysMsgDlg* first = UIPSysMsgDlg::Show(&answerer, "t", "c", 1, ESysMsgDlg::OKCANCEL);
    // A separate recorder shows which caller would have been answered: neither may receive a
    // button id when a dialog is reused or replaced.
    Answerer second;
    UIPSysMsgDlg* again = UIPSysMsgDlg::Show(&second, "t2", "c2", 2, ESysMsgDlg::OKCANCEL);
    EXPECT_EQ(again, first);  // same style: the live dialog with new texts
    EXPECT_EQ(again->pTextContain()->GetText(), "c2");

    UIPSysMsgDlg* other = UIPSysMsgDlg::Show(&second, "t3", "c3", 3, ESysMsgDlg::LEFTRIGHT_BTN, {},
                                             std::string("不要"), std::string("好的"));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    // Reading first is still possible because no frame has run since it was replaced. Keep this
    // check ahead of any Frame call.
    EXPECT_TRUE(first->pIsDestroy());
    EXPECT_TRUE(answerer.buttons.empty());
    EXPECT_TRUE(second.buttons.empty());
    EXPECT_EQ(VisibleButtons(other), (std::vector<std::string>{"Button_BtnLeft", "Button_BtnRight"}));
    EXPECT_EQ(Child(other, "Button_BtnLeft/Text")->gameObject()->GetComponent<engine::Text>()->GetText(), "不要");
    EXPECT_EQ(Child(other, "Button_BtnRight/Text")->gameObject()->GetComponent<engine::Text>()->GetText(), "好的");

    // Captions for buttons an OK dialog lacks are skipped.
    UIPSysMsgDlg* ok = UIPSysMsgDlg::Show(nullptr, "t", "c", 0, ESysMsgDlg::OK, {}, std::string("L"), std::string("R"));
    ASSERT_NE(ok, nullptr);
    // "R" was passed for this button, yet the hidden button keeps its own caption.
    EXPECT_EQ(Child(ok, "Button_BtnRight/Text")->gameObject()->GetComponent<engine::Text>()->GetText(), "确定");
}

// The fixed captions come from the text table, so an English player never meets Chinese buttons.
TEST_F(UIPSysMsgDlgTest, FixedCaptionsFollowTheLanguage) {
    // Captions are indexed below in the order OK, Cancel, Yes, No.
    const std::pair<ELangType, std::vector<std::string>> rows[] = {
        {ELangType::CHS, {"确定", "取消", "是", "否"}}, {ELangType::ENG, {"OK", "Cancel", "Yes", "No"}}};
    for (const auto& [lang, captions] : rows) {
        // The language has to change before Show, so that the new dialog takes its captions from
        // the reloaded table.
        TextSystem::instance().DoReload(lang);
        UIPSysMsgDlg* okCancel = UIPSysMsgDlg::Show(nullptr, "t", "c", 0, ESysMsgDlg::OKCANCEL);
        ASSERT_NE(okCancel, nullptr);
        Frame();
        auto label = [](UIPSysMsgDlg* dlg, const char* path) {
            return Child(dlg, path)->gameObject()->GetComponent<engine::Text>()->GetText();
        };
        EXPECT_EQ(label(okCancel, "Button_OK/Text"), captions[0]);
        EXPECT_EQ(label(okCancel, "Button_Cancel/Text"), captions[1]);
        // The different style replaces the first dialog, so okCancel must not be used from here
        // on.
        UIPSysMsgDlg* yesNo = UIPSysMsgDlg::Show(nullptr, "t", "c", 0, ESysMsgDlg::YESNO);
        ASSERT_NE(yesNo, nullptr);
        Frame();
        EXPECT_EQ(label(yesNo, "Button_Yes/Text"), captions[2]);
        EXPECT_EQ(label(yesNo, "Button_No/Text"), captions[3]);
        // Without this the next language would meet a dialog still open from this one.
        UISystem::instance().CloseAllPage();
        Frame();
    }
    TextSystem::instance().DoReload(ELangType::CHS);
}

// Stands in for the ad platform. The video finishes inside the call with the preset result, so a
// test can check the outcome right after the click, without running frames.
struct FakeServices : SysMsgDlgServices {
    EAdRes result = EAdRes::Success;
    std::function<void()> rewardHide;
    std::vector<uint32_t> granted;
    void ShowRewardedVideo(std::function<void(EAdRes)> onFinish) override {
        engine::Time::SetTimeScale(1.0f);  // the ad pauses nothing of ours; the dialog restores its own
        onFinish(result);
    }
    void ShowAdReward(const std::string&, const std::string&, std::function<void()> onHide) override {
        // Stored rather than called, so the test decides when the reward page closes.
        rewardHide = std::move(onHide);
    }
    // Keeps each grant as its own entry, so a double payment would show up as a second element.
    void GrantAdReward(uint32_t diamonds) override { granted.push_back(diamonds); }
};

TEST_F(UIPSysMsgDlgTest, TheAdButtonTipsNoAdOrGrantsFiveDiamondsWithTheWatchedVideo) {
    UIPSysMsgDlg* dlg = UIPSysMsgDlg::ShowBuy(&answerer, "t", "c", EPayType::Coin, 5, "买", 1);
    ASSERT_NE(dlg, nullptr);
    // Zero differs from the 1 that the fake video sets, so finding 0 again after the click proves
    // that the dialog restored the earlier scale.
    engine::Time::SetTimeScale(0.0f);
    Click(Child(dlg, "BtnAd"));  // the built-in services have no ad
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_EQ(UISystem::pFloatTips().pFloatTipsList().size(), 1u);
    EXPECT_EQ(UISystem::pFloatTips().pFloatTipsList()[0]->pPage()->pTxtContent()->GetText(), "暂时没有可看的广告");
    // The ad button does not go through OnSysMsgDlg, so the caller sees no button id.
    EXPECT_TRUE(answerer.buttons.empty());

    auto services = std::make_unique<FakeServices>();
    // Ownership moves to Install on the next line; this raw pointer stays usable until TearDown
    // installs nullptr.
    FakeServices* fake = services.get();
    SysMsgDlgServices::Install(std::move(services));
    Click(Child(dlg, "BtnAd"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(dlg->pIsGetAdRewards());
    // Once the reward is earned the button disappears, so the same dialog doesn't offer a second
    // ad.
    EXPECT_FALSE(Child(dlg, "BtnAd")->gameObject()->ActiveSelf());
    // Granted before the reward page closes, and its closing grants nothing more.
    EXPECT_EQ(fake->granted, std::vector<uint32_t>{5});
    ASSERT_TRUE(fake->rewardHide);
    fake->rewardHide();
    EXPECT_EQ(fake->granted, std::vector<uint32_t>{5});
}

}  // namespace
