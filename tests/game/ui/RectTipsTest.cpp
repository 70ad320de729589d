/*
 * Tests tips that open beside a UI control: first the pure geometry that picks a side and a
 * position, then the full path from a pointer event to a visible page. In that path the control
 * passes its event to shared tips data, which gets a page from a factory, attaches it to the
 * control and places it, and frame ticks handle delay, fading, closing and following. Tips data
 * and the platform flag are shared between tests, so the fixture resets them.
 */
#include <algorithm>
#include <memory>

#include "UIServicesFixture.h"
#include "engine/ui/PointerEventData.h"
#include "ui/RectTips.h"
#include "ui/TipsData.h"
#include "ui/UITipsPageCore.h"

namespace {

using engine::Rect;
using Dir = RectTips::Dir;

// The geometry functions take the side as a plain integer, and a scoped enum does not convert by
// itself.
int32_t D(Dir d) { return static_cast<int32_t>(d); }

TEST(RectTipsGeometry, APreferredSideWithoutRoomFallsBackInOrder) {
    const Rect root(0, 0, 1000, 600);
    const Rect tip(0, 0, 200, 100);
    struct Case {
        Rect target;
        Dir preferred;
        Dir chosen;
    };
    // y grows upwards. A target over x 850 to 950 leaves 50 on its right, less than the tip's 200,
    // so the tip goes left. A side's opposite is tried first: the Top case goes to Bottom although
    // 400 units are free on the left.
    const Case cases[] = {
        {Rect(400, 250, 100, 50), Dir::Right, Dir::Right},
        {Rect(850, 250, 100, 50), Dir::Right, Dir::Left},       // no room on the right
        {Rect(850, 250, 150, 50), Dir::Right, Dir::Left},
        {Rect(0, 250, 1000, 50), Dir::Right, Dir::Top},         // neither left nor right
        {Rect(0, 500, 1000, 50), Dir::Right, Dir::Bottom},      // nor above
        {Rect(0, 50, 1000, 500), Dir::Right, Dir::Right},       // nowhere: the preferred side after all
        {Rect(400, 550, 100, 50), Dir::Top, Dir::Bottom},
        {Rect(0, 0, 1000, 600), Dir::Bottom, Dir::Bottom},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UITipsPageCore::TryGetTipsDir(D(c.preferred), c.target, tip, root), D(c.chosen))
            << c.target.x << "," << c.target.y;
}

TEST(RectTipsGeometry, TheTipIsCentredAlongTheSideAndKeptInsideTheRoot) {
    const Rect root(0, 0, 1000, 600);
    const Rect tip(0, 0, 200, 100);
    engine::Vector2 pos;
    // Above a target at the left edge: moved right onto the edge.
    UITipsPageCore::Atom_TryGetTipsPos_1st(D(Dir::Top), Rect(0, 200, 60, 40), tip, pos);
    UITipsPageCore::Atom_TryGetTipsPos_2nd(D(Dir::Top), Rect(0, 200, 60, 40), tip, root, pos);
    // `pos` is the tip's top left corner. Centring on x = 30 gives 30 - 100 = -70, which is moved
    // to 0; y is the target's top, 240, plus the tip's height of 100.
    EXPECT_FLOAT_EQ(pos.x, 0.0f);
    EXPECT_FLOAT_EQ(pos.y, 340.0f);
    // Centred above a target in the middle.
    UITipsPageCore::Atom_TryGetTipsPos_2nd(D(Dir::Bottom), Rect(400, 300, 100, 40), tip, root, pos);
    // The target's centre is 450, less half the tip's width.
    EXPECT_FLOAT_EQ(pos.x, 350.0f);
    // At the right edge: pulled back inside.
    UITipsPageCore::Atom_TryGetTipsPos_2nd(D(Dir::Top), Rect(950, 300, 50, 40), tip, root, pos);
    // Centring would give 975 - 100 = 875, but the tip's right edge may not pass 1000.
    EXPECT_FLOAT_EQ(pos.x, 800.0f);
    // Beside a target near the top: its top edge stays at the root's top; near the bottom likewise.
    UITipsPageCore::Atom_TryGetTipsPos_1st(D(Dir::Right), Rect(400, 560, 100, 40), tip, pos);
    UITipsPageCore::Atom_TryGetTipsPos_2nd(D(Dir::Right), Rect(400, 560, 100, 40), tip, root, pos);
    EXPECT_FLOAT_EQ(pos.x, 500.0f);
    // Centring gives 580 + 50 = 630, held at the root's top of 600. The x set by the first step is
    // left alone.
    EXPECT_FLOAT_EQ(pos.y, 600.0f);
    UITipsPageCore::Atom_TryGetTipsPos_2nd(D(Dir::Left), Rect(400, 0, 100, 20), tip, root, pos);
    // Centring gives 10 + 50 = 60, which would put the tip's lower edge at -40, so its top is
    // raised to 100.
    EXPECT_FLOAT_EQ(pos.y, 100.0f);
}

class TestTipsPage : public UITipsPageCore {
public:
    int attached = 0;

protected:
    void OnAttachTips(RectTips*) override { ++attached; }
};

struct TestFactory : IUITipsFactory {
    TestTipsPage* page = nullptr;
    // Hands out the one page made by the fixture, so the tests can look at the same page the tips
    // data opens.
    UITipsPageCore* CreateAndGetSysTipsPage() override { return page; }
};

class RectTipsTest : public UIServicesTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the next line already needs the UI system's root.
        UIServicesTest::SetUp();
        auto* root = UISystem::instance().pUIRootRectTransform();
        auto* holder = engine::RectTransform::Create("Holder", root->gameObject());
        // The settings sit on the control's parent, without a page component, so the tip has to
        // find its layer by going up from the control.
        holder->gameObject()->AddComponent<UIPageInterface>()->mPageLayer = EPageLayer::Popup;
        control = engine::RectTransform::Create("Control", holder->gameObject());
        control->SetSizeDelta({80, 40});
        tips = control->gameObject()->AddComponent<RectTips>();
        auto* pageRt = engine::RectTransform::Create("Tip", root->gameObject());
        pageRt->SetSizeDelta({200, 100});
        pageRt->gameObject()->AddComponent<UIPageInterface>();
        page = pageRt->gameObject()->AddComponent<TestTipsPage>();
        // The settings component has to be on the object before it is bound, and the binding comes
        // before Init.
        page->BindPageInterface();
        page->Init();
        pageRt->gameObject()->SetActive(false);
        // The page is entered in the controller's list by hand here, so TearDown has to take it
        // out by hand too.
        UISystem::pPageController().Atom_AddToPageList(page);
        factory = std::make_shared<TestFactory>();
        factory->page = page;
        Frame();  // the control's first frame takes its own rect as target
    }
    void TearDown() override {
        // The tips data lets go of its state first, while the page and the UI system are still
        // there; the base fixture is torn down last.
        UISystem::pTipsData().Destroy();
        RectTips::SetMobilePlatform(false);
        UISystem::pPageController().Atom_DelFromPageList(page);
        UIServicesTest::TearDown();
    }
    void ClickControl() {
        engine::PointerEventData data;
        tips->OnPointerClick(data);
    }
    TipsData& data() { return UISystem::pTipsData(); }

    engine::RectTransform* control = nullptr;
    RectTips* tips = nullptr;
    TestTipsPage* page = nullptr;
    std::shared_ptr<TestFactory> factory;
};

TEST_F(RectTipsTest, WithoutAFactoryEventsChangeNothing) {
    EXPECT_EQ(tips->pTarget(), control);
    ClickControl();
    Frame();
    // Without a factory there is no page to open, so the click leaves no tip marked as showing.
    EXPECT_FALSE(data().pShowing());
    EXPECT_FALSE(page->pVisible());
}

TEST_F(RectTipsTest, AClickOpensTheTipWhichClosesThreeSecondsAfterItBecameVisible) {
    data().SetTipsFactory(factory);
    ClickControl();
    EXPECT_TRUE(page->pVisible());
    EXPECT_EQ(page->attached, 1);
    EXPECT_EQ(page->pDependInterface()->mPageLayer, EPageLayer::Popup);
    EXPECT_EQ(page->pInterface()->mPageLayer, EPageLayer::Popup);  // sorts with the control's page
    Frame(0.1f);
    EXPECT_NEAR(page->pAlpha(), 0.5f, 1e-4f);  // fading in over 0.2 s
    // Together with the first frame this makes 2.9 s, still under three; the 0.11 s below brings
    // it to 3.01 s.
    for (int i = 0; i < 28; ++i) Frame(0.1f);
    EXPECT_TRUE(page->pVisible());
    Frame(0.11f);
    EXPECT_FALSE(page->pVisible());
    EXPECT_FALSE(data().pShowing());
}

TEST_F(RectTipsTest, ADelayedTipOpensAfterItsDelayUnlessItsHideEventComesFirst) {
    data().SetTipsFactory(factory);
    // Turns on the control's own trigger settings, which the next lines fill in.
    tips->pOverrideTrigger(true);
    tips->pShowTrigger(RectTips::Trigger::OnPointerDown);
    tips->pHideTrigger(RectTips::Trigger::OnPointerUp);
    tips->pShowTrigger_Delay(0.5f);
    engine::PointerEventData ev;
    tips->OnPointerDown(ev);
    Frame(0.3f);
    EXPECT_FALSE(page->pVisible());
    // 0.3 + 0.25 = 0.55 s, past the delay of half a second.
    Frame(0.25f);
    EXPECT_TRUE(page->pVisible());
    tips->OnPointerUp(ev);
    EXPECT_FALSE(page->pVisible());

    tips->OnPointerDown(ev);
    Frame(0.3f);
    // The release comes 0.3 s into the delay and cancels the opening. The next frame takes the
    // time to 0.6 s, when the tip would otherwise have opened.
    tips->OnPointerUp(ev);
    Frame(0.3f);
    EXPECT_FALSE(page->pVisible());
    EXPECT_EQ(page->attached, 1);
}

TEST_F(RectTipsTest, ADesktopOnlyTipDoesNothingOnAPhoneAndAnInactiveControlClosesTheTip) {
    data().SetTipsFactory(factory);
    tips->pDesktopOnly(true);
    RectTips::SetMobilePlatform(true);
    ClickControl();
    // The desktop-only setting stops the click before anything is marked as showing.
    EXPECT_FALSE(data().pShowing());
    RectTips::SetMobilePlatform(false);
    ClickControl();
    EXPECT_TRUE(page->pVisible());
    control->gameObject()->SetActive(false);
    // The tip does not close with the deactivation itself; the next tick sees that the control is
    // inactive.
    Frame();
    EXPECT_FALSE(data().pShowing());
    EXPECT_FALSE(page->pVisible());
}

TEST_F(RectTipsTest, TheOpenTipClimbsAboveThePagesOfItsControlsStageAndLayer) {
    data().SetTipsFactory(factory);
    auto* root = UISystem::instance().pUIRootRectTransform();
    auto* otherRt = engine::RectTransform::Create("Other", root->gameObject());
    otherRt->gameObject()->AddComponent<UIPageInterface>()->mPageLayer = EPageLayer::Popup;
    auto* other = otherRt->gameObject()->AddComponent<UIPageCore>();
    other->BindPageInterface();
    other->Init();
    otherRt->gameObject()->SetActive(false);
    UISystem::pPageController().Atom_AddToPageList(other);
    ClickControl();
    other->Show();  // brought to the front of the stage and layer the tip shares
    auto pages = UISystem::pPageController().Pages();
    // Position in the controller's list: a higher one is sorted further to the front.
    auto at = [&](UIPageCore* p) { return std::find(pages.begin(), pages.end(), p) - pages.begin(); };
    // The control's settings sit on a plain holder, not on a page: the tip still sorts by them.
    EXPECT_GT(at(page), at(other));
    // The order has to reach the scene objects too, not just the controller's list.
    EXPECT_GT(page->pSiblingIndex(), other->pSiblingIndex());
    UISystem::pPageController().Atom_DelFromPageList(other);
}

TEST_F(RectTipsTest, TheTipFollowsItsControlEveryTickAlsoWhileItsPageIsHidden) {
    data().SetTipsFactory(factory);
    ClickControl();
    engine::Vector2 placed = page->pWorldPosition_LT();
    page->pSceneObject()->SetActive(false);  // hidden without its hide step: the tip stays attached
    control->SetAnchoredPosition(control->AnchoredPosition() + engine::Vector2{0, -120});
    Frame();
    engine::Vector2 beside;
    ASSERT_TRUE(page->TryGetTipsPos(tips, beside));
    // Makes sure the move really changed the wanted position; otherwise the checks below would
    // pass for a tip that stood still.
    EXPECT_NE(beside, placed);
    EXPECT_NEAR(page->pWorldPosition_LT().x, beside.x, 1e-3f);
    EXPECT_NEAR(page->pWorldPosition_LT().y, beside.y, 1e-3f);
}

}  // namespace
