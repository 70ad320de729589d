/*
 * Checks the floating tips: how they stack, expire, fade out and leave the list of UIFloatTips.
 * Showing a tip creates a page at once, while moving older tips up and dropping those beyond three
 * happen over the following frames, so the tests count frames between a call and its result. Tests
 * that need another template replace the asset source of UISystem with a function that loads the
 * usual one and changes it. Handles show when a page is really deleted, as opposed to just taken
 * off the list.
 */
#include <string>
#include <vector>

#include "UIServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PlayTween.h"
#include "ui/RectContentSizeFitter.h"
#include "ui/UITweenPosition.h"

namespace {

class UIFloatTipsTest : public UIServicesTest {
protected:
    UIFloatTips& tips() { return UISystem::pFloatTips(); }
    // The list runs from the oldest tip to the newest, so index 0 is the next one to be popped.
    std::vector<UIPSysFloatTips*> Pages() {
        std::vector<UIPSysFloatTips*> pages;
        for (auto& info : tips().pFloatTipsList()) pages.push_back(info->pPage());
        return pages;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (UIPSysFloatTips* page : Pages()) texts.push_back(page->pTxtContent()->GetText());
        return texts;
    }
    static float Alpha(UIPSysFloatTips* page) { return page->gameObject()->GetComponent<engine::CanvasGroup>()->Alpha(); }
    static float Y(UIPSysFloatTips* page) { return page->pRectTransform()->AnchoredPosition().y; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The tip template with a root that fits its content and a text of 300 x 90 at its top-left corner.
    static engine::GameObject* FittedTip(const std::string& path) {
        // A failed load is passed on as null, before anything is added to the object.
        engine::GameObject* go = engine::Instantiate(path);
        if (!go) return nullptr;
        auto* fitter = go->AddComponent<RectContentSizeFitter>();
        fitter->horizontalFit(RectContentSizeFitter::FitMode::PreferredSize);
        fitter->verticalFit(RectContentSizeFitter::FitMode::PreferredSize);
        auto* text = dynamic_cast<engine::RectTransform*>(go->transform()->Find("Text"));
        text->SetAnchors({0, 1}, {0, 1});
        text->SetPivot({0, 1});
        text->SetSizeDelta({300, 90});
        text->SetAnchoredPosition({0, 0});
        return go;
    }
};

TEST_F(UIFloatTipsTest, AFourthTipPopsTheOldestAndOlderTipsStackAboveTheNewest) {
    tips().Show("one");
    Frames(4);
    UIPSysFloatTips* one = Pages()[0];
    // The resting place is read after the first frames, when the layout has placed the tip; the
    // later heights are measured from it.
    const float home = Y(one);
    EXPECT_FLOAT_EQ(Y(one), home);  // shown alone: never moves
    const float h = one->pPixelHeight();
    ASSERT_GT(h, 0.0f);

    tips().Show("two");
    tips().Show("three");
    Frames(4 + 20);  // the move waits three frames, then slides
    auto pages = Pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_FLOAT_EQ(Y(pages[2]), home);  // the newest stays where the layout put it
    // Each step back in the list adds one tip height: the newest stays at home, the one before it
    // is at home + h and the oldest at home + 2 * h.
    EXPECT_FLOAT_EQ(Y(pages[1]), home + h);
    EXPECT_FLOAT_EQ(Y(pages[0]), home + 2 * h);

    // The handle turns empty when the page is deleted, so the test can ask about the page later
    // without touching a dangling pointer.
    engine::Handle<UIPSysFloatTips> oldest(one);
    tips().Show("four");
    Frames(2);
    EXPECT_EQ(Pages().size(), 4u);  // the move waits for three ends of frames
    Frames(2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"two", "three", "four"}));
    ASSERT_TRUE(oldest);
    EXPECT_TRUE(one->pIsAnimationHide());  // fades out, then goes
    Frames(20);
    EXPECT_FALSE(oldest);
    EXPECT_FLOAT_EQ(Y(Pages()[2]), home);
    EXPECT_FLOAT_EQ(Y(Pages()[0]), home + 2 * h);
}

TEST_F(UIFloatTipsTest, AnOlderTipSlidesToItsNewHeightOverTheMoveTimeAlsoAtTimeScaleZero) {
    engine::Time::SetTimeScale(0.0f);
    tips().Show("one");
    Frames(4);
    UIPSysFloatTips* one = Pages()[0];
    const float home = Y(one);
    const float h = one->pPixelHeight();
    tips().Show("two");
    Frames(3);
    EXPECT_FLOAT_EQ(Y(one), home);  // the slide starts at the end of the third frame
    // Three frames of 0.1 carry the slide: it is still on its way after 0.2 and has arrived after
    // 0.3.
    Frame(0.1f);
    const float first = Y(one);
    EXPECT_GT(first, home);
    EXPECT_LT(first, home + h);
    Frame(0.1f);
    EXPECT_GT(Y(one), first);
    EXPECT_LT(Y(one), home + h);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(Y(one), home + h);
    EXPECT_FLOAT_EQ(Y(Pages()[1]), home);
}

TEST_F(UIFloatTipsTest, ATemplateWithoutAHideAnimationDeletesTheTipAtOnce) {
    // Loads the usual template and removes the PlayTween components from its root, so the tip has
    // no hide animation to wait for.
    UISystem::SetAssetSource([](const std::string& path) -> engine::GameObject* {
        engine::GameObject* go = engine::Instantiate(path);
        if (go)
            for (PlayTween* play : go->GetComponents<PlayTween>()) engine::GameObject::Destroy(play);
        return go;
    });
    tips().Show("plain");
    engine::Handle<UIPSysFloatTips> page(Pages()[0]);
    // 41 frames of 0.1 make 4.1 seconds, just past the four seconds a plain tip lives.
    for (int i = 0; i < 41; ++i) Frame(0.1f);
    EXPECT_TRUE(Pages().empty());
    // At this point the page may be gone or only marked for destruction; after one more frame it
    // has to be gone.
    EXPECT_TRUE(!page || page->pIsDestroy());
    Frame();
    EXPECT_FALSE(page);
}

TEST_F(UIFloatTipsTest, ATipWhoseRootFitsItsContentHasItsSizeAsSoonAsItIsShown) {
    UISystem::SetAssetSource(FittedTip);
    // No frame runs between showing the tip and reading its size, so the fit has to happen within
    // Show itself. The root takes the 300 x 90 of its text.
    tips().Show("two\nlines");
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(Pages()[0]->pPixelSize(), (engine::Vector2{300, 90}));
}

TEST_F(UIFloatTipsTest, ShowFitsTheRootAfterThePageBaseHasShownItAlsoWhenItIsUpAlready) {
    UISystem::SetAssetSource(FittedTip);
    tips().Show("one");
    UIPSysFloatTips* page = Pages()[0];
    // The text changes its size while the page is up. The second Show must fit the root again,
    // although the page is visible already.
    dynamic_cast<engine::RectTransform*>(page->transform()->Find("Text"))->SetSizeDelta({200, 150});
    page->Show();
    EXPECT_EQ(page->pPixelSize(), (engine::Vector2{200, 150}));
}

TEST_F(UIFloatTipsTest, AnOlderTipPlaysItsMoveGroupAlsoWithoutAMoveTween) {
    UISystem::SetAssetSource([](const std::string& path) -> engine::GameObject* {
        engine::GameObject* go = engine::Instantiate(path);
        // Renaming the tween makes a lookup of TweenMove fail, while the play group called Move
        // stays on the page. A failed load gives a null tween and is returned unchanged.
        if (auto* tween = go ? UITweenerBase::GetTween<UITweenPosition>(go, std::string("TweenMove")) : nullptr)
            tween->tweenName = "Slide";
        return go;
    });
    tips().Show("one");
    UIPSysFloatTips* page = Pages()[0];
    PlayTween* move = PlayTween::GetPlayTween(page->gameObject(), std::string("Move"));
    ASSERT_NE(move, nullptr);
    page->AnimMove(2, 100.0f, nullptr);
    EXPECT_TRUE(move->IsPlaying());
}

TEST_F(UIFloatTipsTest, FiveTipsInOneFrameShrinkToThreeOnePerStep) {
    // The limit does not act inside Show, so all five tips are listed at first. Two have to go
    // within the next four frames, and the oldest two, a and b, are the ones that do.
    for (const char* t : {"a", "b", "c", "d", "e"}) tips().Show(t);
    Frames(4);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"c", "d", "e"}));
}

TEST_F(UIFloatTipsTest, PlainTipsExpireAfterFourUnscaledSecondsAndStickyOnesStay) {
    engine::Time::SetTimeScale(0.0f);
    tips().Show("plain");
    tips().ShowDoNotHide("sticky");
    UIPSysFloatTips* plain = Pages()[0];
    engine::Handle<UIPSysFloatTips> handle(plain);
    // 39 frames of 0.1 are 3.9 seconds, still under the limit of four. The extra frame of 0.11
    // brings 4.01, which leaves room for rounding in the sum.
    for (int i = 0; i < 39; ++i) Frame(0.1f);
    EXPECT_EQ(Pages().size(), 2u);
    EXPECT_FLOAT_EQ(Alpha(plain), 1.0f);  // faded in
    Frame(0.11f);
    // The expired tip leaves the list as soon as its hide animation starts, although its page
    // still exists and is fading.
    EXPECT_EQ(Texts(), std::vector<std::string>{"sticky"});
    ASSERT_TRUE(handle);
    EXPECT_TRUE(plain->pIsAnimationHide());
    Frame(0.1f);
    EXPECT_GT(Alpha(plain), 0.0f);
    EXPECT_LT(Alpha(plain), 1.0f);
    // The fade has now had 0.1 + 0.15 = 0.25 seconds and is finished; the extra frame lets the
    // deletion take place.
    Frame(0.15f);
    Frame();
    EXPECT_FALSE(handle);  // deleted once faded out
    for (int i = 0; i < 100; ++i) Frame(0.1f);
    EXPECT_EQ(Texts(), std::vector<std::string>{"sticky"});
    tips().PopAllTips();
    EXPECT_TRUE(Pages().empty());
}

TEST_F(UIFloatTipsTest, FirstGameSuppressesPlainTipsOnly) {
    // While the hook returns true, Show and Show_GT add nothing, but the tips that do not hide
    // still come up.
    UIFloatTips::SetFirstInGameHook([] { return true; });
    tips().Show("plain");
    tips().Show_GT("Common.Buy");
    EXPECT_TRUE(Pages().empty());
    tips().ShowDoNotHide_GT("Common.Buy");
    EXPECT_EQ(Texts(), std::vector<std::string>{"购买"});
    tips().ShowFixedLine_GT("Common.Buy");  // still removes all, then shows nothing
    EXPECT_TRUE(Pages().empty());
}

TEST_F(UIFloatTipsTest, EmptyTextsShowNothingAndAMissingTemplateIsLogged) {
    tips().Show("");
    // A key without a text is treated like an empty string and shows no tip.
    tips().Show_GT("No.Such.Key");
    EXPECT_TRUE(Pages().empty());
    absent.insert("SystemPage/UIPSysFloatTips");
    engine::LogCapture cap;
    tips().Show("text");
    EXPECT_TRUE(cap.Has("UIFloatTips: Can not create page:UIPSysFloatTips"));
    EXPECT_TRUE(Pages().empty());
}

TEST_F(UIFloatTipsTest, PopAllRightAfterAShowCancelsThePendingMoveAndDroppedPagesLeaveTheList) {
    tips().Show("a");
    // The second tip starts a move of the first one, which waits some frames. Removing both pages
    // in the same frame must leave nothing for the waiting steps to act on.
    tips().Show("b");
    tips().PopAllTips();
    Frames(5);  // the move steps belonged to the deleted pages
    EXPECT_TRUE(Pages().empty());

    tips().Show("c");
    // The page is deleted behind the back of UIFloatTips, which has to drop its entry by the next
    // frame.
    UISystem::instance().DeleteUIPage(Pages()[0]);
    Frame();
    EXPECT_TRUE(Pages().empty());
}

TEST_F(UIFloatTipsTest, PopTipsClosesTheOldest) {
    tips().ShowDoNotHide("a");
    tips().Show("b");
    // The oldest tip is a sticky one: not hiding by itself does not protect it from being popped.
    tips().PopTips();
    EXPECT_EQ(Texts(), std::vector<std::string>{"b"});
}

}  // namespace
