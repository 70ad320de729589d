#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/ScrollViewAutoLocate.h"
#include "ui/ScrollViewBarCtrl.h"
#include "ui/ScrollViewOptimize.h"

namespace {

using engine::RectTransform;

// A horizontal list: a 400 x 100 view (its own rect is the viewport) over a row of items placed by
// their lower-left corners in the content's space.
class ScrollViewWidgetsTest : public ::testing::Test {
protected:
    // The view starts inactive, so components added to it wake with their fields set, as from a template.
    void Build(int items, float itemWidth) {
        view = RectTransform::Create("ScrollView");
        view->gameObject()->SetActive(false);
        Place(view, {0, 0}, {400, 100});
        content = RectTransform::Create("Content", view);
        Place(content, {0, 0}, {items * itemWidth, 100});
        for (int i = 0; i < items; ++i) {
            auto* item = RectTransform::Create("Item" + std::to_string(i), content);
            Place(item, {i * itemWidth, 0}, {itemWidth, 100});
            images.push_back(item->gameObject()->AddComponent<engine::Image>());
        }
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
    }
    static void Place(RectTransform* rt, engine::Vector2 pos, engine::Vector2 size) {
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) runtime.Step(0.05f);
    }
    std::vector<bool> Drawn() const {
        std::vector<bool> out;
        for (auto* image : images) out.push_back(image->IsEnabled());
        return out;
    }

    engine::Runtime runtime;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::vector<engine::Image*> images;
    engine::PointerEventData drag;
};

TEST(ScrollViewAutoLocateIndex, RoundsWithABiasInTheDragsDirection) {
    struct Case {
        float begin, end;
        int32_t count;
        float reaction;
        int32_t index;
    };
    for (const Case& c : {Case{0.4f, 0.5f, 5, 0.3f, 2}, Case{0.7f, 0.62f, 5, 0.3f, 2}, Case{0.4f, 0.57f, 5, 0.3f, 3},
                          Case{0.0f, 0.625f, 5, 0.0f, 2},  // 2.5 goes to the even neighbour
                          Case{0.0f, 0.875f, 5, 0.0f, 4},  // and 3.5 to 4
                          Case{0.0f, 1.0f, 5, 0.3f, 4}, Case{0.2f, 0.0f, 5, 0.3f, 0}, Case{0.0f, 0.5f, 1, 0.3f, 0}})
        EXPECT_EQ(ScrollViewAutoLocate::LocateIndex(c.begin, c.end, c.count, c.reaction), c.index)
            << c.begin << " -> " << c.end;
}

TEST_F(ScrollViewWidgetsTest, AutoLocateSnapsToTheItemAndReportsIt) {
    Build(5, 200);
    auto* locate = view->gameObject()->AddComponent<ScrollViewAutoLocate>();
    view->gameObject()->SetActive(true);
    RectTransform* located = nullptr;
    locate->onLocate = [&](RectTransform* item) { located = item; };

    scroll->SetHorizontalNormalizedPosition(0.4f);
    locate->OnBeginDrag(drag);
    scroll->SetHorizontalNormalizedPosition(0.57f);
    locate->OnEndDrag(drag);
    ASSERT_EQ(located, content->GetChild(3));
    EXPECT_TRUE(locate->pMoving());
    Run(0.1f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.57f + (500.0f / 600.0f - 0.57f) * 0.5f, 1e-3f);
    Run(0.15f);
    EXPECT_FALSE(locate->pMoving());
    // Item 3's centre (700) under the view's centre (200): the content sits at -500 of 600 hidden.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 500.0f / 600.0f, 1e-3f);

    // The last item would need more than the end: the position stops at 1.
    locate->m_Time = 0.0f;
    locate->OnBeginDrag(drag);
    scroll->SetHorizontalNormalizedPosition(0.95f);
    locate->OnEndDrag(drag);
    EXPECT_EQ(located, content->GetChild(4));
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewWidgetsTest, AutoLocateWithoutItemsOrWithNothingHidden) {
    Build(2, 200);  // content exactly as wide as the view
    auto* locate = view->gameObject()->AddComponent<ScrollViewAutoLocate>();
    view->gameObject()->SetActive(true);
    int located = 0;
    locate->onLocate = [&](RectTransform*) { ++located; };
    locate->m_Time = 0.0f;
    locate->OnBeginDrag(drag);
    locate->OnEndDrag(drag);
    EXPECT_EQ(located, 1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f);

    for (size_t i = content->ChildCount(); i-- > 0;) engine::GameObject::DestroyImmediate(content->GetChild(i)->gameObject());
    locate->OnEndDrag(drag);
    EXPECT_EQ(located, 1);
    EXPECT_FALSE(locate->pMoving());
}

TEST_F(ScrollViewWidgetsTest, OptimizeDrawsTheWindowWithOneItemOfMargin) {
    Build(12, 100);
    view->gameObject()->AddComponent<ScrollViewOptimize>();
    view->gameObject()->SetActive(true);
    runtime.Step(0.016f);
    runtime.Step(0.016f);  // the two full passes of a fresh list
    // The view shows 0..400: items 0-3, item 4 is the margin, item 5 is out.
    EXPECT_EQ(Drawn(), (std::vector<bool>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    // A graphic added after its item was first seen is never switched.
    auto* late = content->GetChild(9)->gameObject()->AddComponent<engine::Image>();

    scroll->SetHorizontalNormalizedPosition(0.5f);  // the view shows 400..800
    runtime.Step(0.016f);
    EXPECT_EQ(Drawn(), (std::vector<bool>{0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(late->IsEnabled());

    // Less than half an item from the last switch: no pass, although item 3 has left the margin.
    content->SetAnchoredPosition({-440, 0});
    runtime.Step(0.016f);
    EXPECT_TRUE(images[3]->IsEnabled());
    // A changed child count always makes a full pass.
    auto* extra = RectTransform::Create("Extra", content);
    Place(extra, {1200, 0}, {100, 100});
    runtime.Step(0.016f);
    EXPECT_EQ(Drawn(), (std::vector<bool>{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}));

    scroll->SetHorizontalNormalizedPosition(0.0f);
    runtime.Step(0.016f);
    EXPECT_EQ(Drawn(), (std::vector<bool>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(late->IsEnabled());
}

class ScrollViewBarCtrlTest : public ScrollViewWidgetsTest {
protected:
    void BuildWithBar(int items) {
        Build(items, 200);
        auto* barObject = RectTransform::Create("Bar", view);
        bar = barObject->gameObject()->AddComponent<engine::Scrollbar>();
        ctrl = view->gameObject()->AddComponent<ScrollViewBarCtrl>();
        ctrl->m_ScrollBar = engine::Handle<engine::Scrollbar>(bar);
        ctrl->m_Content = engine::Handle<RectTransform>(content);
        view->gameObject()->SetActive(true);
        runtime.Step(0.016f);
    }
    float Alpha() const { return ctrl->m_CanvasGropBar->Alpha(); }
    // A scroll change that reports the current items.
    void Scroll(float x) {
        scroll->SetHorizontalNormalizedPosition(x);
        runtime.Step(0.016f);
    }

    engine::Scrollbar* bar = nullptr;
    ScrollViewBarCtrl* ctrl = nullptr;
};

TEST_F(ScrollViewBarCtrlTest, BarFadesInWhileDraggingAWideList) {
    BuildWithBar(5);
    ASSERT_NE(ctrl->m_CanvasGropBar.Get(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Before the first scroll change the list has reported no items: a drag shows nothing.
    ctrl->OnBeginDrag(drag);
    EXPECT_FALSE(ctrl->m_BarVisible);
    ctrl->OnEndDrag(drag);

    Scroll(0.1f);
    EXPECT_EQ(ctrl->m_LastItemCnt, 5);
    ctrl->OnBeginDrag(drag);
    EXPECT_TRUE(ctrl->m_BarVisible);
    Run(0.1f);
    Scroll(0.3f);
    EXPECT_FLOAT_EQ(bar->Value(), scroll->HorizontalNormalizedPosition());
    float reached = Alpha();
    EXPECT_NEAR(reached, 0.5f, 0.2f);

    // Released within the fade: it fades out from the alpha reached.
    ctrl->OnEndDrag(drag);
    EXPECT_FALSE(ctrl->m_BarVisible);
    EXPECT_FLOAT_EQ(Alpha(), reached);
    runtime.Step(0.05f);
    EXPECT_LT(Alpha(), reached);
    Run(0.4f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(ScrollViewBarCtrlTest, ListThatFitsNeverShowsTheBar) {
    BuildWithBar(2);
    Scroll(0.5f);
    ctrl->OnBeginDrag(drag);
    Run(0.5f);
    EXPECT_FALSE(ctrl->m_BarVisible);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

}  // namespace
