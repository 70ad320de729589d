// The notice, redeem-code and customer-service pages on their shipped templates: what each sends of the
// typed text and which lengths it takes, the refusal tip, the notice at its top and its gift offer once.
#include <gtest/gtest.h>

#include <string>

#include "game/meta/MetaTestEnv.h"
#include "meta/LogicCustomService.h"
#include "meta/LogicNetNotice.h"
#include "meta/LogicSwitch.h"
#include "meta/MetaPages.h"
#include "ui/EventClickListener.h"
#include "ui/UIPSysFloatTips.h"
#include "ui_shop/UIPTextPages.h"

namespace {

// These tests open the pages from their templates, set text straight into the input fields and
// click by calling each button's EventClickListener, then judge the outcome by the newest floating
// tip. For the notice, LogicNetNotice opens the page and the hooks set here lead it to the page's
// own static functions. Time moves on through Run and Frame, so a check that depends on an
// animation has to come after one of them.
class UIPTextPagesTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        MetaHooks& hooks = MetaHooks::Current();
        hooks.mUIPNetNoticeSetContent = &UIPNetNotice::SetContentOnPage;
        hooks.mUIPNetNoticeSetShowGiftPageOnHide = &UIPNetNotice::SetShowGiftPageOnHideOnPage;
        hooks.mUIPNetNoticeBeforeShow = &UIPNetNotice::BeforeShowOnPage;
    }
    template <typename Page>
    Page* Open() {
        auto* page = UISystem::instance().CreateAndGetUIPage<Page>(MetaPages::PAGE_FOLDER);
        EXPECT_NE(page, nullptr);
        if (page) page->AnimationShow();
        Run(0.3f);
        return page;
    }
    // The handler is called directly, with no hit test, so a pass says nothing about whether the
    // button is visible or covered.
    static void Tap(engine::GameObject* go) {
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    // With no tip on screen this gives an empty string, because back() on an empty list would be
    // undefined.
    static std::string LastTip() {
        const auto& tips = UISystem::pFloatTips().pFloatTipsList();
        return tips.empty() ? std::string() : tips.back()->pPage()->pTxtContent()->GetText();
    }
};

TEST_F(UIPTextPagesTest, TheRedeemCodeIsSentWithoutBlanksAndBreaksAndOnlyFromOneToThirtyUnits) {
    EXPECT_EQ(UIPCDKeyExchange::CleanCode("a b"), "ab");
    EXPECT_EQ(UIPCDKeyExchange::CleanCode(" AB12\r\nCD 34\n"), "AB12CD34");
    struct Case {
        std::string typed;
        bool sent;
    };
    const std::string thirty(30, 'K');
    // Length counts after cleaning: 15 + blank + 15 is 31 typed but 30 sent, so it passes, while
    // 31 letters do not. Blanks and breaks alone clean to nothing and are refused like an empty
    // field.
    for (const Case& c : {Case{thirty, true}, Case{thirty + "K", false}, Case{std::string(15, 'K') + " " + std::string(15, 'K'), true},
                          Case{" \n ", false}, Case{"", false}, Case{"兑换码", true}}) {
        // Without this, the refusal of one case would still be the last tip when the next case is
        // accepted.
        UISystem::pFloatTips().PopAllTips();
        auto* page = Open<UIPCDKeyExchange>();
        page->pInputField()->SetText(c.typed);
        Tap(page->pBtnSubmit());
        // Refused, the tip says so and nothing goes out.
        EXPECT_EQ(LastTip() == Text("CS.Suggest.Error"), !c.sent) << c.typed;
        EXPECT_TRUE(page->pVisible());
    }
}

TEST_F(UIPTextPagesTest, TheServiceMessageKeepsItsInnerBlanksAndCountsTheTextAsSent) {
    struct Clean {
        const char* typed;
        const char* sent;
    };
    // Unlike the redeem code, a line break inside the text becomes one space, and \r\n counts as a
    // single break. Blanks and breaks at either end are dropped.
    for (const Clean& c : {Clean{"a b", "a b"}, Clean{"  can not buy \n", "can not buy"}, Clean{"line one\nline two", "line one line two"},
                           Clean{"one\r\ntwo", "one two"}, Clean{" \n\r\n ", ""}})
        EXPECT_EQ(UIPCustomService::CleanSuggestion(c.typed), c.sent) << c.typed;

    auto* page = Open<UIPCustomService>();
    EXPECT_EQ(page->GetChildCtrl<engine::Text>("Text_Desc_1")->GetText(), Text("CS.Content.1"));
    struct Case {
        std::string typed;
        bool sent;
    };
    // 49 + 1 + 50 makes exactly 100, so the inner blank counts towards the limit. The third case
    // types 104 characters, and trimming two at each end brings it back to 100.
    const std::string hundred = std::string(49, 'w') + " " + std::string(50, 'w');
    for (const Case& c : {Case{hundred, true}, Case{hundred + "w", false}, Case{"  " + hundred + "\n\n", true},
                          Case{" \n \n", false}, Case{"", false}}) {
        UISystem::pFloatTips().PopAllTips();
        page->pInputSuggest()->SetText(c.typed);
        Tap(page->pBtnSubmit());
        EXPECT_EQ(LastTip() == Text("CS.Suggest.Error"), !c.sent) << c.typed;
    }
    // Closing keeps the page and its text.
    page->pInputSuggest()->SetText("kept");
    Tap(page->pBtnClose());
    Run(0.5f);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPCustomService>(), page);
    EXPECT_EQ(page->pInputSuggest()->GetText(), "kept");
}

TEST_F(UIPTextPagesTest, TheNoticeOpensAtItsTopAndOffersTheGiftPageOnceWhenAskedToThenGoes) {
    // The switch stays on for both passes, so the argument alone decides between one offer and
    // none.
    LogicSwitch::instance().mPopGiftPage = 1;
    int offers = 0;
    // The offer is seen indirectly: each request for the current state's name counts as one.
    MetaHooks::Current().mCurrentStateName = [&] {
        ++offers;
        return std::string();
    };
    for (bool gift : {true, false}) {
        offers = 0;
        LogicNetNotice::instance().ShowNoticePage(gift);
        // Looked up again in each pass, since closing removes this page, unlike the
        // customer-service page.
        auto* page = UISystem::instance().GetUIPage<UIPNetNotice>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->pTxtContent()->GetText(), Text("notice_msg"));
        Run(0.3f);
        Tap(page->pBtnClose());
        Run(0.5f);
        EXPECT_EQ(UISystem::instance().GetUIPage<UIPNetNotice>(), nullptr);
        EXPECT_EQ(offers, gift ? 1 : 0) << gift;
    }
    // A notice longer than its view, scrolled down and closed, opens again at its top.
    MetaHooks::Current().mUIPNetNoticeSetContent = [](UIPageCore* page, const std::string&) {
        // The passed text is ignored for forty lines, but the page's real function still receives
        // them.
        std::string text;
        for (int line = 1; line <= 40; ++line) text += "Line " + std::to_string(line) + "\n";
        UIPNetNotice::SetContentOnPage(page, text);
    };
    for (int opening = 0; opening < 2; ++opening) {
        LogicNetNotice::instance().ShowNoticePage(false);
        Run(0.3f);
        auto* page = UISystem::instance().GetUIPage<UIPNetNotice>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->pScrollRect()->VerticalNormalizedPosition(), 1.0f) << opening;
        page->pScrollRect()->SetVerticalNormalizedPosition(0.0f);
        Frame();
        // Proves the text really scrolled; otherwise finding 1.0, the top, at the second opening
        // would mean nothing.
        EXPECT_LT(page->pScrollRect()->VerticalNormalizedPosition(), 0.5f);
        Tap(page->pBtnClose());
        Run(0.5f);
    }
}

}  // namespace
