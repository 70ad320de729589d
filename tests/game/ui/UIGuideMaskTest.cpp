/*
 * Checks the guide mask that dims the screen and leaves a hole over a target: its mesh, which hits
 * it takes, its tap callbacks and its place among the pages. The fixture sets up the real UI root
 * with one button that counts its clicks, so a tap that gets through the hole shows up in the
 * count. Masks are created through the UISystem singleton, which holds one at a time and outlives
 * each test, so it is cleared in TearDown. Delays are tested by stepping the runtime, since hooks
 * for taps are armed on a later frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/PointerTaps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "ui/EventClickListener.h"
#include "TestPages.h"
#include "ui/UIClickMaskTarget.h"
#include "ui/UIFullScreenBlock.h"
#include "ui/UIGuideMask.h"
#include "ui/UISystem.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The real UI root (1600 x 740 at scale 1, so canvas units are screen pixels), a button and the
// guide mask from its template.
// Points through the canvas matrices carry float noise (the UI root sits 10000 units up, scaled down).
::testing::AssertionResult NearAll(const std::vector<Vector3>& got, const std::vector<Vector3>& want) {
    // The sizes are compared first, so the loop can index both lists safely. A point may be up to
    // 0.05 away from the wanted one.
    if (got.size() != want.size()) return ::testing::AssertionFailure() << got.size() << " points, want " << want.size();
    for (size_t i = 0; i < got.size(); ++i)
        if ((got[i] - want[i]).Magnitude() > 0.05f)
            return ::testing::AssertionFailure() << "point " << i << " is (" << got[i].x << ", " << got[i].y << ", " << got[i].z << ")";
    return ::testing::AssertionSuccess();
}

class UIGuideMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        // The screen size is set before DoInit, so the UI root is built for 1600 x 740 and the
        // pixel values in the tests hold.
        engine::Canvas::SetScreenSize({1600, 740});
        engine::Input::Reset();
        engine::Input::Attach(runtime);
        UISystem::instance().DoInit();
        button = Box("Button", 100, 200, 50, 40);
        button->gameObject()->AddComponent<engine::Image>();
        // The count is the evidence that a tap reached the button and was not taken by the mask
        // above it.
        EventClickListener::Get(button->gameObject())->onPointerClick = [this](engine::PointerEventData&, engine::GameObject*) {
            ++buttonClicks;
        };
        runtime.Step(0.016f);
    }
    void TearDown() override {
        // This runs while the fixture's runtime still exists, as members are destroyed only after
        // TearDown.
        UISystem::instance().ClearUIGuideMask();
        engine::Input::Reset();
    }
    // Anchors and pivot sit in the lower-left corner, so the arguments are plain canvas
    // coordinates: the button at 100, 200 with size 50 x 40 covers 100..150 x 200..240.
    engine::RectTransform* Box(const char* name, float x, float y, float w, float h) {
        auto* rt = engine::RectTransform::Create(name, UISystem::instance().pUIRootRectTransform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return rt;
    }
    void Tap(Vector2 p) { engine::testing::Tap(runtime, p); }
    engine::GameObject* Top(Vector2 p) { return engine::testing::TopHit(p); }
    std::vector<Vector3> Positions(UIGuideMask* mask) {
        std::vector<Vector3> out;
        for (const auto& v : mask->Mesh().Vertices()) out.push_back(v.position);
        return out;
    }

    engine::Runtime runtime;
    engine::RectTransform* button = nullptr;
    int buttonClicks = 0;
};

TEST_F(UIGuideMaskTest, FullMaskCoversItsRectAndTakesEveryHit) {
    UIGuideMask* mask = UISystem::instance().CreateUIGuideFullMask(0.5f);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->gameObject()->Name(), "UIGuideMask");
    EXPECT_EQ(UISystem::instance().pUIMask(), mask);
    // Being the last sibling puts the mask above the others under its parent, so it is hit before
    // them.
    EXPECT_EQ(mask->transform()->GetSiblingIndex(), static_cast<int>(mask->transform()->Parent()->ChildCount()) - 1);
    EXPECT_TRUE(NearAll(Positions(mask), {{0, 0, 0}, {1600, 0, 0}, {1600, 740, 0}, {0, 740, 0}}));
    // Two triangles share the diagonal from vertex 0 to vertex 2 and cover the whole rectangle.
    EXPECT_EQ(mask->Mesh().Indices(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // The template's black at alpha 0.5, stored as 8-bit channels (127.5 goes to the even 128).
    EXPECT_FLOAT_EQ(mask->Mesh().Vertices()[0].color.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(mask->GetAlpha(), 0.5f);
    // This point is the middle of the button, which lies under the mask and must not be reached.
    EXPECT_EQ(Top({125, 220}), mask->gameObject());
    EXPECT_EQ(Top({5, 5}), mask->gameObject());
    Tap({125, 220});
    EXPECT_EQ(buttonClicks, 0);
}

TEST_F(UIGuideMaskTest, RectHoleMeshAndWhichHitsPassThrough) {
    UIGuideMask* mask = UISystem::instance().CreateUIGuideRectMask(button, 0.5f);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->GetTarget(), button);
    EXPECT_TRUE(NearAll(Positions(mask), {{0, 0, 0},
                                           {1600, 0, 0},
                                           {1600, 740, 0},
                                           {0, 740, 0},
                                           {100, 200, 0},
                                           {150, 200, 0},
                                           {150, 240, 0},
                                           {100, 240, 0}}));
    // Vertices 0 to 3 are the outer corners and 4 to 7 the corners of the hole. The 24 indices
    // make eight triangles, two for each side; 0, 4, 1 and 4, 5, 1 fill the strip below the hole.
    EXPECT_EQ(mask->Mesh().Indices(),
              (std::vector<int>{0, 4, 1, 4, 5, 1, 5, 2, 1, 5, 6, 2, 3, 2, 6, 3, 6, 7, 3, 7, 0, 0, 4, 7}));

    struct Case {
        Vector2 point;
        bool maskTakes;
    };
    // The first three points lie inside the hole, two of them one unit from its corners. The next
    // two lie one unit outside its left and upper edges, and the last is far away.
    for (const Case& c : {Case{{125, 220}, false}, Case{{101, 201}, false}, Case{{149, 239}, false},
                          Case{{99, 220}, true}, Case{{125, 241}, true}, Case{{800, 400}, true}}) {
        // A valid location means that the mask takes the hit. Inside the hole it answers false,
        // and the hit goes on to the button below.
        EXPECT_EQ(mask->IsRaycastLocationValid(c.point), c.maskTakes) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(Top(c.point), c.maskTakes ? mask->gameObject() : button->gameObject()) << c.point.x << ", " << c.point.y;
    }
    Tap({125, 220});
    EXPECT_EQ(buttonClicks, 1);
    Tap({99, 220});
    EXPECT_EQ(buttonClicks, 1);
}

// The hole round a kit button or close disc takes the button's shape: the mask's edge picture lies over the hole
// at the button's own size, and shows for nothing else.
TEST_F(UIGuideMaskTest, TheHolesEdgeFitsRoundAKitButtonOrCloseDiscOnly) {
    auto* face = button->gameObject()->GetComponent<engine::Image>();
    struct Case {
        const char* sprite;
        bool circle;
        const char* edge;  // "" when hidden
        engine::Image::Type type;
    } cases[] = {{"Kit/Button", false, "Kit/ButtonHole", engine::Image::Type::Sliced},
                 {"Kit/ButtonPressed", false, "Kit/ButtonHole", engine::Image::Type::Sliced},
                 {"Kit/Close", false, "Kit/CloseHole", engine::Image::Type::Simple},
                 {"Kit/Button", true, "", engine::Image::Type::Sliced},
                 {"Builtin/White", false, "", engine::Image::Type::Sliced}};
    // The same button gets a new sprite in each round and a new mask is built for it, so the edge
    // has to follow the sprite the target shows at that time.
    for (const Case& c : cases) {
        face->SetSprite(c.sprite);
        UIGuideMask* mask = c.circle ? UISystem::instance().CreateUIGuideCircleMask(button, 0.5f)
                                     : UISystem::instance().CreateUIGuideRectMask(button, 0.5f);
        ASSERT_NE(mask, nullptr);
        // The returned mesh is not used: the call is there so that the mask is built before its
        // edge picture is read.
        mask->Mesh();
        auto* edge = dynamic_cast<engine::RectTransform*>(mask->transform()->Find("Edge"));
        ASSERT_NE(edge, nullptr);
        SCOPED_TRACE(std::string(c.sprite) + (c.circle ? " circle" : ""));
        auto* picture = edge->gameObject()->GetComponent<engine::Image>();
        // The edge object is there in every case; when it should not show, its colour has an alpha
        // of zero.
        EXPECT_FLOAT_EQ(picture->GetColor().a, *c.edge ? 128.0f / 255.0f : 0.0f);
        if (!*c.edge) continue;
        EXPECT_EQ(picture->Sprite(), c.edge);
        EXPECT_EQ(picture->GetType(), c.type);
        // Its lower-left and upper-right corners, in the mask's own space, are the button's (within the float noise
        // of a round trip through the world, a little more than NearAll's).
        const auto corners = edge->GetWorldCorners();
        const Vector3 low = mask->transform()->InverseTransformPoint(corners[0]);
        const Vector3 high = mask->transform()->InverseTransformPoint(corners[2]);
        EXPECT_LT((low - Vector3{100, 200, 0}).Magnitude() + (high - Vector3{150, 240, 0}).Magnitude(), 0.3f);
    }
}

TEST_F(UIGuideMaskTest, HoleStaysWhereItWasBuiltUntilTheNextBuild) {
    UIGuideMask* mask = UISystem::instance().CreateUIGuideRectMask(button, 0.5f);
    // Vertex 4 is the lower-left corner of the hole, which tells where the hole was built.
    ASSERT_TRUE(NearAll({mask->Mesh().Vertices()[4].position}, {{100, 200, 0}}));
    button->SetAnchoredPosition({300, 300});
    EXPECT_TRUE(NearAll({mask->Mesh().Vertices()[4].position}, {{100, 200, 0}}));
    // Moving the button leaves the mesh alone. A new alpha makes the mask build again, and that
    // build reads the target's rectangle afresh, so the hole jumps to 300, 300.
    mask->SetAlpha(0.6f);
    EXPECT_TRUE(NearAll({mask->Mesh().Vertices()[4].position}, {{300, 300, 0}}));

    // A target of zero size: a degenerate hole, the mesh still covers everything.
    button->SetSizeDelta({0, 0});
    mask->SetAlpha(0.7f);
    auto v = Positions(mask);
    // Vertices 4 and 6 are opposite corners of the hole; with a target of no size they fall on the
    // same point.
    EXPECT_TRUE(NearAll({v[4]}, {v[6]}));
}

// Only the drawn hole is round. The point 101, 201 is about 31 units from the centre, outside the
// radius of 20, and still passes through the mask.
TEST_F(UIGuideMaskTest, CircleHoleRing) {
    UIGuideMask* mask = UISystem::instance().CreateUIGuideCircleMask(button, 0.5f);
    ASSERT_NE(mask, nullptr);
    const auto& mesh = mask->Mesh();
    // The ring has 25 pairs of vertices, an inner and an outer one each. Every pair is joined to
    // the next by two triangles, which gives 25 * 6 = 150 indices.
    ASSERT_EQ(mesh.CurrentVertCount(), 50);
    ASSERT_EQ(mesh.CurrentIndexCount(), 150);
    // The radius is half the button's height of 40, so the circle does not reach the left and
    // right ends of the 50 wide button.
    EXPECT_NEAR(mask->pCircleRadius(), 20.0f, 0.05f);
    EXPECT_TRUE(NearAll({mask->pCircleCenter()}, {{125, 220, 0}}));
    EXPECT_NEAR(mesh.Vertices()[0].position.x, 145.0f, 0.05f);
    // The outer radius is the screen's diagonal, about 1763, so the ring reaches past every corner
    // wherever on the screen its centre lies.
    EXPECT_NEAR(mesh.Vertices()[1].position.x, 125.0f + std::sqrt(1600.0f * 1600.0f + 740.0f * 740.0f), 1e-2f);
    std::vector<int> first(mesh.Indices().begin(), mesh.Indices().begin() + 6);
    std::vector<int> last(mesh.Indices().end() - 6, mesh.Indices().end());
    EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 1, 2, 3}));
    // The last segment closes the ring: it joins the pair 48, 49 back to the first pair 0, 1.
    EXPECT_EQ(last, (std::vector<int>{48, 49, 0, 49, 0, 1}));
    // Hits use the target's rectangle, corners included.
    EXPECT_FALSE(mask->IsRaycastLocationValid({101, 201}));

    // A target without size gives a radius of about zero, and the build must cope with it.
    button->SetSizeDelta({0, 0});
    mask->SetAlpha(0.4f);
    mask->Mesh();
    EXPECT_NEAR(mask->pCircleRadius(), 0.0f, 0.05f);
}

TEST_F(UIGuideMaskTest, ConfirmArmsOnTheNextFrameAndAnswersOneTap) {
    UIGuideMask* mask = UISystem::instance().CreateUIGuideRectMask(button, 0.5f);
    // The flag is static and set to true beforehand, so that the next line can be seen to clear
    // it.
    UIGuideMask::m_ClickMaskConfirm = true;
    mask->SetClickMaskConfirm(0.0f, true);
    EXPECT_FALSE(UIGuideMask::m_ClickMaskConfirm);
    EXPECT_TRUE(mask->pDontClickTarget());
    // Even with a delay of zero the listener is not added within the call itself, but on a later
    // frame.
    EXPECT_EQ(mask->gameObject()->GetComponent<EventClickListener>(), nullptr);
    // A press made before the hook is armed does not count, even when released after.
    Tap({800, 400});
    // The tap ran frames of its own, during which the listener was added, but its press came too
    // early to be answered.
    EXPECT_FALSE(UIGuideMask::m_ClickMaskConfirm);
    EXPECT_NE(mask->gameObject()->GetComponent<EventClickListener>(), nullptr);
    // With dontClickTarget the hole takes the tap too, as a dark-area tap.
    Tap({125, 220});
    EXPECT_TRUE(UIGuideMask::m_ClickMaskConfirm);
    EXPECT_EQ(buttonClicks, 0);
    // Cleared by hand, so that a second answer would be visible. The tap that follows must leave
    // it false, as the hook is used up.
    UIGuideMask::m_ClickMaskConfirm = false;
    Tap({800, 400});
    EXPECT_FALSE(UIGuideMask::m_ClickMaskConfirm);
}

TEST_F(UIGuideMaskTest, CallbackWaitsItsDelayInScaledTime) {
    UIGuideMask* mask = UISystem::instance().CreateUIGuideFullMask(0.5f);
    int taps = 0;
    mask->SetClickMaskCallback([&] { ++taps; }, 0.5f, false);
    // 40 steps of 0.016 are 0.64 seconds, more than the delay of 0.5, but at time scale zero none
    // of it counts and the tap goes unanswered. The same steps at normal scale arm the callback.
    runtime.SetTimeScale(0.0f);
    for (int i = 0; i < 40; ++i) runtime.Step(0.016f);
    Tap({800, 400});
    EXPECT_EQ(taps, 0);
    runtime.SetTimeScale(1.0f);
    for (int i = 0; i < 40; ++i) runtime.Step(0.016f);
    Tap({800, 400});
    Tap({800, 400});
    // Two taps were made after arming, but only the first is answered.
    EXPECT_EQ(taps, 1);
}

TEST_F(UIGuideMaskTest, TargetCallbackClosesTheHoleUntilArmed) {
    UIGuideMask* full = UISystem::instance().CreateUIGuideFullMask(0.5f);
    // A full mask has no target, so there is no hole to close and the flag stays false.
    full->SetClickTargetCallback([] {}, 0.0f);
    EXPECT_FALSE(full->pDontClickTarget());

    UIGuideMask* mask = UISystem::instance().CreateUIGuideRectMask(button, 0.5f);
    int targetTaps = 0;
    mask->SetClickTargetCallback([&] { ++targetTaps; }, 0.1f);
    // Until the delay has passed the hole takes the hits itself, so the button cannot be clicked
    // before the callback is ready to see it.
    EXPECT_TRUE(mask->pDontClickTarget());
    EXPECT_EQ(Top({125, 220}), mask->gameObject());
    // Ten steps of 0.016 make 0.16 seconds, past the delay of 0.1, and the hole opens again.
    for (int i = 0; i < 10; ++i) runtime.Step(0.016f);
    EXPECT_FALSE(mask->pDontClickTarget());
    // Once armed, the callback listens through a component on the button itself. It is taken off
    // again after the tap, which shows one step later.
    ASSERT_NE(button->gameObject()->GetComponent<UIClickMaskTarget>(), nullptr);
    Tap({125, 220});
    EXPECT_EQ(targetTaps, 1);
    EXPECT_EQ(buttonClicks, 1);  // the button's own click runs as well
    runtime.Step(0.016f);
    EXPECT_EQ(button->gameObject()->GetComponent<UIClickMaskTarget>(), nullptr);
}

TEST_F(UIGuideMaskTest, OneMaskAtATimeAndThePageAboveIt) {
    auto& ui = UISystem::instance();
    auto* page = Box("Page", 0, 0, 10, 10);
    // A handle is used because the first mask is destroyed when the second is created, and a raw
    // pointer could not be asked about that.
    engine::Handle<UIGuideMask> first(ui.CreateUIGuideRectMask(button, 0.5f));
    UIGuideMask* second = ui.CreateUIGuideFullMask(page, 0.5f);
    EXPECT_EQ(ui.pUIMask(), second);
    EXPECT_EQ(ui.pPageOnMask(), page);
    // The page given to the mask is lifted above it and so stays bright and open to hits.
    EXPECT_GT(page->GetSiblingIndex(), second->transform()->GetSiblingIndex());
    runtime.Step(0.016f);
    EXPECT_FALSE(first);  // the second mask replaced it
    ui.ClearUIGuideMask();
    EXPECT_EQ(ui.pUIMask(), nullptr);
}

TEST_F(UIGuideMaskTest, TheMaskStaysUnderItsPageWhenThePagesAreSortedAgain) {
    auto& ui = UISystem::instance();
    UIPageCore* below = ui.CreateAndGetUIPage<UIPTestBackground>("QyxUI/Page/");
    UIPageCore* guided = ui.CreateAndGetUIPage<UIPTestClearDialog>("QyxUI/Page/");
    ASSERT_TRUE(below && guided);
    below->Show();
    guided->Show();
    UIGuideMask* mask = ui.CreateUIGuideFullMask(guided->pRectTransform(), 0.5f);
    ASSERT_NE(mask, nullptr);
    auto index = [](engine::Component* c) { return c->transform()->GetSiblingIndex(); };
    ASSERT_GT(index(guided), index(mask));
    // Each show re-sorts and renumbers the pages; the mask goes back under its page and under the page's
    // lower neighbour, here the dialog's backdrop, above the rest.
    for (int round = 0; round < 2; ++round) {
        // Hiding and showing both pages forces a new sort each time; the second round shows that
        // the order also holds when the mask has been moved before.
        below->Hide();
        below->Show();
        guided->Hide();
        guided->Show();
        UIFullScreenBlock* block = UISystem::pPageController().pFullScreenBlock();
        ASSERT_NE(block, nullptr);
        // From bottom to top the order has to be the other page, the mask, the backdrop and then
        // the guided page, the last three directly next to each other.
        EXPECT_EQ(index(block), index(guided) - 1) << round;
        EXPECT_EQ(index(mask), index(block) - 1) << round;
        EXPECT_GT(index(mask), index(below)) << round;
        EXPECT_EQ(ui.pPageOnMask(), guided->pRectTransform());
    }
    // UISystem is shared between tests, so the pages opened here are closed again.
    ui.CloseAllPage();
}

TEST_F(UIGuideMaskTest, FadeDrivesTheAlphaOfItsOwnMask) {
    UISystem::CreateFadeEffect(0.0f, 1.0f, 1.0f, 0.0f);
    auto* go = engine::GameObject::Find("UIGuideMaskFade");
    ASSERT_NE(go, nullptr);
    auto* fade = go->GetComponent<UIGuideMask>();
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->GetAlpha(), 0.0f);
    // The alpha rises evenly from 0 to 1 over one second, so a quarter of a second gives 0.25.
    UISystem::Update(0.25f);
    EXPECT_FLOAT_EQ(fade->GetAlpha(), 0.25f);
    // The fade has a mask object of its own and does not take the place of the guide mask.
    EXPECT_EQ(UISystem::instance().pUIMask(), nullptr);
    // The total of 1.25 seconds is past the end of the fade, so the effect must have been
    // released.
    UISystem::Update(1.0f);
    EXPECT_FALSE(UISystem::pFadeEffect());
}

}  // namespace
