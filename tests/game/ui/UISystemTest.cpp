/*
 * Tests page creation, stacking order, the modal backdrop and screen fades with pages made in code
 * instead of loaded templates. The fixture installs an asset source that builds a small object for
 * the requested name and copies the test's settings onto it, so a test has to fill in its settings
 * before it creates the page. Pages are then shown and hidden directly, and their order is read
 * back from the controller's list and the sibling indexes. Fades advance through UISystem::Update,
 * while a runtime step is used where destroyed objects have to be gone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "ui/UIFullScreenBlock.h"
#include "ui/UIGuideMask.h"
#include "ui/UISystem.h"

namespace {

// Points at the list of the running test and is null otherwise, which makes Note do nothing. The
// list is a local of that test, so the pointer has to be cleared before the test returns.
std::vector<std::string>* gEvents = nullptr;

void Note(const std::string& e) {
    if (gEvents) gEvents->push_back(e);
}

// Counts its hooks per object. A page that is deleted and built again starts from zero, so a count
// of 1 for created proves a new object and not a second call on the old one.
class UIPTestA : public UIPageCore {
public:
    int created = 0;
    int ticks = 0;
    int shows = 0;
    int hides = 0;
    void OnCreateChild() override { ++created; }
    void OnTick(float) override {
        ++ticks;
        Note("tick A");
    }
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
};
class UIPTestB : public UIPageCore {};
class UIPTestC : public UIPageCore {};
class UIPTestD : public UIPageCore {};
// Asks for its missing child while the page is being created, which makes the whole creation fail.
// The next class asks later and only gets null.
class UIPTestMissing : public UIPageCore {
public:
    void OnCreateChild() override { GetChildCtrl<UIComponent>("Body/Nothing"); }
};
// Asks for a child that is not there only once it runs: on show and every tick.
class UIPTestLateMissing : public UIPageCore {
public:
    engine::RectTransform* found = nullptr;
    void OnShow() override { found = GetChildCtrl<engine::RectTransform>("Body/Gone"); }
    void OnTick(float) override { GetChildCtrl<engine::Image>("Body/Gone/Icon"); }
};

// What the asset source writes into a page's UIPageInterface. The order of the fields matters:
// tests fill it as {stage, layer, modal}, and the members left out keep their defaults, so such a
// page is still brought to the top when shown.
struct Settings {
    EPageStage stage = EPageStage::Normal;
    EPageLayer layer = EPageLayer::Normal;
    bool modal = false;
    EShowBring bring = EShowBring::Top;
    bool withInterface = true;
};

class UISystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback uses the fixture's loads and settings through this, so TearDown has to
        // remove it before the fixture goes away.
        UISystem::SetAssetSource([this](const std::string& path) -> engine::GameObject* {
            // Counted before the path is looked at, so a request that ends in null counts as a
            // load too.
            ++loads;
            // Searching backwards from position 0 can match at the start only, which makes this a
            // prefix test.
            if (path.rfind("Absent/", 0) == 0) return nullptr;
            // Takes the part after the last slash: "QyxUI/Page/UIPTestA" gives "UIPTestA". Without
            // a slash, npos + 1 wraps to 0 and the whole path is the name.
            std::string name = path.substr(path.rfind('/') + 1);
            auto* rt = engine::RectTransform::Create(name);
            // The fade tests look this component up on the fade's object, so the stand-alone mask
            // asset has to carry it.
            if (name == "UIGuideMask") rt->gameObject()->AddComponent<UIGuideMask>();
            engine::RectTransform::Create("Body", rt);
            // A name without an entry gets a default one here: a normal, non-modal page that comes
            // to the top.
            Settings s = settings[name];
            if (s.withInterface) {
                auto* pi = rt->gameObject()->AddComponent<UIPageInterface>();
                pi->mPageStage = s.stage;
                pi->mPageLayer = s.layer;
                pi->mModal = s.modal;
                pi->mShowBring = s.bring;
            }
            return rt->gameObject();
        });
        UISystem::instance().DoInit();
    }
    // Pages are closed while the asset source is still installed. The service steps are installed
    // again because the tick order test puts its own functions in three of the slots, and the
    // system is shared by the tests.
    void TearDown() override {
        UISystem::instance().CloseAllPage();
        UISystem::SetAssetSource(nullptr);
        UISystem::SetOnModalPageHideCallback(nullptr);
        UISystem::InstallServiceTickSteps();
        runtime.Step(0.016f);
    }
    template <typename T>
    T* Page() {
        return UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
    }
    // Sibling index order equals order numbers for every listed page.
    void ExpectOrderMatchesSiblings() {
        for (UIPageCore* page : UISystem::pPageController().Pages())
            EXPECT_EQ(page->pSortingOrder(), page->pSiblingIndex()) << page->pName();
    }

    engine::Runtime runtime;
    std::map<std::string, Settings> settings;
    int loads = 0;
};

TEST_F(UISystemTest, CreatingTwiceGivesTheSamePageAndDeleteThenCreateBuildsAgain) {
    auto* a = Page<UIPTestA>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->pName(), "UIPTestA");
    EXPECT_FALSE(a->pVisible());
    EXPECT_EQ(a->created, 1);
    EXPECT_EQ(a->pRectTransform()->Parent(), UISystem::instance().pUIRootRectTransform());
    EXPECT_EQ(Page<UIPTestA>(), a);
    EXPECT_EQ(loads, 1);
    // Another path prefix still finds the page, so the lookup does not depend on the path it was
    // created with.
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPTestA>("UIPage/"), a);

    UISystem::instance().DeleteUIPage(a);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPTestA>(), nullptr);
    // Lets a frame pass between the deletion and the rebuild. The lookup above already gives null
    // before it, so the page leaves the system at once.
    runtime.Step(0.016f);
    auto* again = Page<UIPTestA>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->created, 1);
    EXPECT_EQ(loads, 2);
}

TEST_F(UISystemTest, MissingAssetGivesNoneAndMissingSettingsAreLogged) {
    // Set before the page is created, because the asset source reads the settings while it builds
    // the object.
    settings["UIPTestB"].withInterface = false;
    engine::LogCapture cap;
    auto* b = Page<UIPTestB>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(cap.Has("have not UIPageInterface"));
    b->Show();
    EXPECT_TRUE(b->pVisible());
    EXPECT_EQ(UISystem::instance().CreateAndGetUIPage<UIPTestA>("Absent/"), nullptr);
}

TEST_F(UISystemTest, MissingChildControlDestroysTheHalfBuiltPage) {
    engine::LogCapture cap;
    EXPECT_EQ(Page<UIPTestMissing>(), nullptr);
    EXPECT_TRUE(cap.Has("Create page UIPTestMissing failed, missing child: Body/Nothing"));
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPTestMissing>(), nullptr);
    // The failed page must not stay behind in the controller's list, where it would still be
    // sorted and ticked.
    EXPECT_TRUE(UISystem::pPageController().Pages().empty());
}

TEST_F(UISystemTest, AMissingChildAskedForAfterCreationIsLoggedWithThePageAndGivesNone) {
    auto* page = Page<UIPTestLateMissing>();
    ASSERT_NE(page, nullptr);
    engine::LogCapture cap;
    EXPECT_NO_THROW(page->Show());
    EXPECT_EQ(page->found, nullptr);
    EXPECT_TRUE(cap.Has("UIPTestLateMissing: no child at Body/Gone"));
    EXPECT_NO_THROW(UISystem::Update(0.016f));
    EXPECT_TRUE(cap.Has("UIPTestLateMissing: no child at Body/Gone/Icon"));
    // A child control asks from its own node; the log still names the page it is on.
    auto* body = page->GetChildCtrl<engine::RectTransform>("Body");
    ASSERT_NE(body, nullptr);
    // The path is now relative to Body, so the expected message adds "(under Body)" to tell where
    // the search began.
    auto* control = body->gameObject()->AddComponent<UIComponent>();
    EXPECT_EQ(control->GetChildCtrl<UIComponent>("Nothing"), nullptr);
    EXPECT_TRUE(cap.Has("UIPTestLateMissing: no child at Nothing (under Body)"));
}

TEST_F(UISystemTest, TickOrderRunsServicesThenEveryPageThenTheFade) {
    std::vector<std::string> events;
    gEvents = &events;
    UISystem::SetTickStep(UISystem::TickStep::BlockOP, [](float) { Note("block"); });
    UISystem::SetTickStep(UISystem::TickStep::FloatTips, [](float) { Note("float"); });
    UISystem::SetTickStep(UISystem::TickStep::RectTips, [](float) { Note("rect"); });
    auto* a = Page<UIPTestA>();
    // The page is created but not shown. One update must reach the three replaced steps in slot
    // order and the page's own tick after them.
    UISystem::Update(0.1f);
    // Cleared before events goes out of scope; an update after this point would otherwise write to
    // a dead list.
    gEvents = nullptr;
    EXPECT_EQ(events, (std::vector<std::string>{"block", "float", "rect", "tick A"}));
    EXPECT_EQ(a->ticks, 1);  // hidden pages tick too
}

TEST_F(UISystemTest, ShowAndHideRunTheirHooksOnce) {
    auto* a = Page<UIPTestA>();
    a->Show();
    a->Show();
    EXPECT_EQ(a->shows, 1);
    a->Hide();
    a->Hide();
    EXPECT_EQ(a->hides, 1);
}

TEST_F(UISystemTest, StagesOrderPagesAndOrderNumbersEqualSiblingIndexes) {
    // The pages are shown in the order A, D, C, B, yet the result from back to front is Normal,
    // Urgency, Block, Loading. The stage therefore outranks the order of showing.
    settings["UIPTestA"].stage = EPageStage::Loading;
    settings["UIPTestB"].stage = EPageStage::Normal;
    settings["UIPTestC"].stage = EPageStage::Urgency;
    settings["UIPTestD"].stage = EPageStage::Block;
    auto* a = Page<UIPTestA>();
    auto* b = Page<UIPTestB>();
    auto* c = Page<UIPTestC>();
    auto* d = Page<UIPTestD>();
    a->Show();
    d->Show();
    c->Show();
    b->Show();
    // Showing B again brings it to the top of its own stage only, so it stays at the back of the
    // four.
    b->Hide();
    b->Show();
    std::vector<UIPageCore*> expected{b, c, d, a};
    EXPECT_EQ(UISystem::pPageController().Pages(), expected);
    ExpectOrderMatchesSiblings();
}

TEST_F(UISystemTest, ShowBringBackAndNone) {
    settings["UIPTestB"].bring = EShowBring::Back;
    settings["UIPTestC"].bring = EShowBring::None;
    auto* a = Page<UIPTestA>();
    auto* b = Page<UIPTestB>();
    auto* c = Page<UIPTestC>();
    // A comes to the top, then B goes to the back because of its Back setting. C is sorted between
    // them although it has not been shown yet.
    a->Show();
    b->Show();
    // The never-shown c took its place by its keys at the first re-sort.
    std::vector<UIPageCore*> expected{b, c, a};
    EXPECT_EQ(UISystem::pPageController().Pages(), expected);
    int before = c->pSiblingIndex();
    // With None, showing the page leaves its place as it was; only its visibility changes.
    c->Show();
    EXPECT_EQ(c->pSiblingIndex(), before);
}

TEST_F(UISystemTest, BackdropSitsDirectlyUnderTheTopmostVisibleModalPage) {
    settings["UIPTestA"].modal = true;
    settings["UIPTestB"].modal = true;
    int modalHides = 0;
    UISystem::SetOnModalPageHideCallback([&](UIPageCore*) { ++modalHides; });
    auto* a = Page<UIPTestA>();
    auto* b = Page<UIPTestB>();
    auto* c = Page<UIPTestC>();
    auto& controller = UISystem::pPageController();
    a->Show();
    b->Show();
    c->Show();  // a non-modal page brought to the front stays behind the modal ones
    // From back to front the order is now C, A, backdrop, B.
    UIFullScreenBlock* block = controller.pFullScreenBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->pName(), "UIFullScreenBlock");
    EXPECT_EQ(block->pSiblingIndex(), b->pSiblingIndex() - 1);
    EXPECT_EQ(block->pAttachPage(), b);
    EXPECT_EQ(controller.GetModalPageCnt(), 2);
    EXPECT_LT(c->pSiblingIndex(), a->pSiblingIndex());

    // The same block object moves down to the next visible modal page instead of being destroyed
    // and built again, so the pointer taken above stays usable.
    b->Hide();
    EXPECT_EQ(controller.pFullScreenBlock(), block);
    EXPECT_EQ(block->pSiblingIndex(), a->pSiblingIndex() - 1);
    EXPECT_EQ(block->pAttachPage(), a);

    // Bring the lower modal page back above the backdrop's page from the other side.
    b->Show();
    EXPECT_EQ(block->pSiblingIndex(), b->pSiblingIndex() - 1);

    // B is deleted while visible. The backdrop has to move to A during this call, since the page
    // it is attached to is going away.
    UISystem::instance().DeleteUIPage(b);
    EXPECT_EQ(block->pAttachPage(), a);
    a->Hide();
    EXPECT_EQ(controller.pFullScreenBlock(), nullptr);
    EXPECT_EQ(controller.GetModalPageCnt(), 0);
    // The three are the hiding of B, the deletion of B while it was visible, and the hiding of A.
    EXPECT_EQ(modalHides, 3);
    // The controller has dropped the block already, but the object can be relied on to be gone
    // only after a frame.
    runtime.Step(0.016f);
    EXPECT_EQ(engine::GameObject::Find("UIFullScreenBlock"), nullptr);
}

TEST_F(UISystemTest, AModalPopupOpenedOverAMessageDialogStandsInFrontOfItUntilItHides) {
    settings["UIPTestA"] = {EPageStage::Normal, EPageLayer::MsgDlg, true};   // the dialog
    settings["UIPTestB"] = {EPageStage::Normal, EPageLayer::Popup, true};    // the reward popup
    settings["UIPTestC"] = {EPageStage::Normal, EPageLayer::Popup, true};    // a popup under the dialog
    settings["UIPTestD"] = {EPageStage::Normal, EPageLayer::Guide, false};   // a guide page
    auto* dialog = Page<UIPTestA>();
    auto* reward = Page<UIPTestB>();
    auto* under = Page<UIPTestC>();
    auto* guide = Page<UIPTestD>();
    auto& controller = UISystem::pPageController();
    under->Show();
    dialog->Show();
    guide->Show();
    EXPECT_GT(dialog->pSiblingIndex(), under->pSiblingIndex()) << "a dialog over a popup, by layer";

    // The popup's layer alone would put it under the dialog. Opened while the dialog is up, it is
    // raised instead, and the order from back to front becomes under, guide, dialog, reward.
    reward->Show();
    EXPECT_GT(reward->pSiblingIndex(), dialog->pSiblingIndex()) << "the newest modal page on top";
    EXPECT_EQ(controller.pFullScreenBlock()->pAttachPage(), reward);
    EXPECT_LT(under->pSiblingIndex(), guide->pSiblingIndex()) << "the other pages keep their layers";
    EXPECT_LT(guide->pSiblingIndex(), dialog->pSiblingIndex());

    // The raise must end with the hide. If it were kept, the popup would stand over dialogs that
    // are opened later.
    reward->Hide();
    EXPECT_EQ(reward->Settings().pPageLayer(), EPageLayer::Popup) << "its own layer again";
    EXPECT_EQ(controller.pFullScreenBlock()->pAttachPage(), dialog);
    // Shown again with no dialog up, it stays in its layer.
    dialog->Hide();
    reward->Show();
    EXPECT_EQ(reward->Settings().pPageLayer(), EPageLayer::Popup);
    dialog->Show();
    EXPECT_GT(dialog->pSiblingIndex(), reward->pSiblingIndex()) << "a dialog opened over the popup covers it";
}

TEST_F(UISystemTest, FadeKeepsItsStartAlphaThroughTheDelayAndEnds) {
    // The arguments are start alpha 0.2, end alpha 1, a time of 0 and a delay of 0.5 s. The
    // updates below reach 0.25 s, inside the delay, and then 0.55 s, just past it.
    UISystem::CreateFadeEffect(0.2f, 1.0f, 0.0f, 0.5f);
    ASSERT_TRUE(UISystem::pFadeEffect());
    auto* go = engine::GameObject::Find("UIGuideMaskFade");
    ASSERT_NE(go, nullptr);
    // The handle turns false when the object is destroyed, which a raw pointer could not show. The
    // mask pointer itself is read only before the runtime step that removes the object.
    engine::Handle<engine::GameObject> maskObject(go);
    auto* mask = go->GetComponent<UIGuideMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.2f);
    UISystem::CreateFadeEffect(0.0f, 0.0f, 1.0f, 0.0f);  // ignored while one runs
    UISystem::Update(0.25f);
    EXPECT_TRUE(UISystem::pFadeEffect());
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.2f);  // still in the delay
    UISystem::Update(0.3f);
    EXPECT_FALSE(UISystem::pFadeEffect());  // a time of 0: at its end alpha in the first frame after the delay
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 1.0f);
    runtime.Step(0.016f);
    EXPECT_FALSE(maskObject);
}

TEST_F(UISystemTest, BlinkHoldsDarkThenClears) {
    // Closes over 0.2 s, holds for 0.1 s and opens over 0.3 s. The hold therefore ends at 0.3 s
    // after the start.
    UISystem::CreateBlinkEffectEx(0.2f, 0.3f, 0.1f);
    ASSERT_TRUE(UISystem::pFadeEffect());
    auto* go = engine::GameObject::Find("UIGuideMaskFade");
    ASSERT_NE(go, nullptr);
    engine::Handle<engine::GameObject> maskObject(go);
    auto* mask = go->GetComponent<UIGuideMask>();
    ASSERT_NE(mask, nullptr);
    UISystem::Update(0.1f);
    EXPECT_NEAR(mask->GetAlpha(), 0.5f, 1e-5f);  // half closed
    for (int i = 0; i < 3; ++i) UISystem::Update(0.05f);  // 0.25 s: closed
    EXPECT_TRUE(UISystem::pFadeEffect());
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 1.0f);
    UISystem::Update(0.04f);  // 0.29 s: still closed
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 1.0f);
    UISystem::Update(0.02f);  // 0.31 s: the hold is over; the opening leg starts from here
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 1.0f);
    UISystem::Update(0.15f);
    // The opening counts from the update at 0.31 s that noticed the end of the hold. 0.15 s later
    // it is exactly half done; counted from 0.3 s the alpha would be about 0.47 and miss the
    // tolerance.
    EXPECT_NEAR(mask->GetAlpha(), 0.5f, 1e-5f);  // half open
    UISystem::Update(0.15f);  // 0.6 s: clear and gone
    EXPECT_FALSE(UISystem::pFadeEffect());
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.0f);
    runtime.Step(0.016f);
    EXPECT_FALSE(maskObject);
}

}  // namespace
