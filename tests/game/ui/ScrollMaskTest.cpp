/*
 * Drives a row of items with synthetic drags and checks which items show and how far the row
 * moves. Build sets up the window, the row and an inactive store of waiting items, then lets
 * ScrollViewTest start the mask. The row holds at most six items; in a horizontal drag, one that
 * leaves goes to the store while the next number comes in on the other side. Begin must precede
 * DragBy, whose steps add to the pointer position it sets. Past either end the row follows at 0.3
 * of the drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "ui/ScrollMask.h"
#include "ui/ScrollViewTest.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// A 450 x 100 window at screen (100, 100) over a row of 100-wide items laid out from its left edge.
class ScrollMaskTest : public ::testing::Test {
protected:
    void Build(int items, ScrollType type = ScrollType::Horizontal) {
        engine::Canvas::SetScreenSize({1600, 740});
        auto* root = RectTransform::Create("UIRoot");
        root->gameObject()->AddComponent<engine::Canvas>();
        window = Place(RectTransform::Create("List", root), {0, 0}, {0, 0}, {100, 100}, {450, 100});
        content = Place(RectTransform::Create("Content", window), {0, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100});
        auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildAlignment(engine::TextAnchor::MiddleLeft);
        store = RectTransform::Create("Items", window);
        store->gameObject()->SetActive(false);
        for (int i = 0; i < items; ++i) {
            auto* item = RectTransform::Create("Cell", store);
            item->SetSizeDelta({100, 100});
            RectTransform::Create("Label", item)->gameObject()->AddComponent<engine::Text>();
        }
        auto* owner = RectTransform::Create("Owner", root);
        // The owner stays inactive until its fields are set, because activating it is what starts
        // the mask with them.
        owner->gameObject()->SetActive(false);
        auto* test = owner->gameObject()->AddComponent<ScrollViewTest>();
        test->m_Mask = engine::Handle<engine::GameObject>(window->gameObject());
        test->m_ScrollType = type;
        owner->gameObject()->SetActive(true);
        // Build never adds a ScrollMask itself, so the lookup has to follow the owner's
        // activation. The frame after it lets the layout place the items.
        mask = window->gameObject()->GetComponent<ScrollMask>();
        runtime.Step(0.016f);
    }
    static RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size) {
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < content->ChildCount(); ++i) out.push_back(content->GetChild(i)->gameObject()->Name());
        return out;
    }
    void Begin(Vector2 p) {
        pointer.position = p;
        mask->OnBeginDrag(pointer);
    }
    // One drag event per frame.
    void DragBy(Vector2 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            pointer.position = pointer.position + step;
            mask->OnDrag(pointer);
            runtime.Step(0.05f);
        }
    }
    float X() const { return content->AnchoredPosition().x; }

    engine::Runtime runtime;
    RectTransform* window = nullptr;
    RectTransform* content = nullptr;
    RectTransform* store = nullptr;
    ScrollMask* mask = nullptr;
    engine::PointerEventData pointer;
};

TEST_F(ScrollMaskTest, InitNumbersTheStoreAndShowsSix) {
    Build(12);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    ASSERT_EQ(store->ChildCount(), 6u);
    EXPECT_EQ(store->GetChild(0)->gameObject()->Name(), "7");
    EXPECT_EQ(content->GetChild(2)->gameObject()->GetComponentInChildren<engine::Text>(true)->GetText(), "Item3");
    EXPECT_EQ(mask->pFirstIdx(), 1);
}

TEST_F(ScrollMaskTest, TwelveItemsRecycleBothWays) {
    Build(12);
    Begin({300, 150});
    // 220 to the left (the vertical part ignored): items 1 and 2 have left the window on the left.
    DragBy({-20, 3}, 11);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(mask->pFirstIdx(), 3);
    // Item 2 left the row last and is now the store's last child: items that leave on the left are
    // appended behind those still waiting.
    EXPECT_EQ(store->GetChild(store->ChildCount() - 1)->gameObject()->Name(), "2");

    // Far to the left: the row stops at the last item, which resists.
    DragBy({-20, 0}, 60);
    // With six of twelve shown, 7 is the highest possible first number: 12 - 6 + 1.
    EXPECT_EQ(mask->pFirstIdx(), 7);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7", "8", "9", "10", "11", "12"}));
    float before = X();
    DragBy({-20, 0}, 1);
    // A step of 20 past the end counts for 0.3 of its length, which is 6 units.
    EXPECT_NEAR(X() - before, -6.0f, 1e-3f);

    // And all the way back: the items return in order and the first number never drops below 1.
    DragBy({20, 0}, 80);
    // 80 steps of 20 make 1600, more than the 1440 dragged left in all, so the row ends up pulled
    // past its start.
    EXPECT_EQ(mask->pFirstIdx(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    before = X();
    DragBy({20, 0}, 1);
    EXPECT_NEAR(X() - before, 6.0f, 1e-3f);
    EXPECT_GT(mask->pOverOffset().x, 0.0f);
    // Released while pulled past the start: no coasting.
    before = X();
    mask->OnEndDrag(pointer);
    for (int i = 0; i < 10; ++i) runtime.Step(0.05f);
    EXPECT_FLOAT_EQ(X(), before);
}

TEST_F(ScrollMaskTest, FlickCoastsAndSlowsToAStop) {
    Build(12);
    Begin({300, 150});
    DragBy({-20, 0}, 5);
    DragBy({-2, 0}, 1);
    ASSERT_NEAR(mask->pLastScrollDetal().x, -2.0f, 1e-3f);
    float released = X();
    // 2 units a frame coast for 0.2 s: 2, 1.5, 1 and 0.5 on frames 0.05 s apart.
    mask->OnEndDrag(pointer);
    // Ten frames make 0.5 s, well past the 0.2 s of coasting, so the sum 2 + 1.5 + 1 + 0.5 = 5 is
    // final.
    for (int i = 0; i < 10; ++i) runtime.Step(0.05f);
    EXPECT_NEAR(X() - released, -5.0f, 1e-3f);
}

// Four items take 400 of the 450 wide window, so there is nothing to scroll to and each step is
// damped: -20 gives -6, then two steps of 20 give 0 and 6.
TEST_F(ScrollMaskTest, FourItemsNeverRecycleAndBothEndsResist) {
    Build(4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "4"}));
    Begin({300, 150});
    DragBy({-20, 0}, 1);
    EXPECT_NEAR(X(), -6.0f, 1e-3f);
    DragBy({20, 0}, 2);
    EXPECT_NEAR(X(), 6.0f, 1e-3f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(ScrollMaskTest, VerticalMovesOnlyVerticallyAndNeverRecycles) {
    Build(12, ScrollType::Vertical);
    Begin({300, 150});
    DragBy({-20, 10}, 30);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Nothing resists here: 30 steps of 10 move the row the full 300, and the sideways part is
    // dropped.
    EXPECT_NEAR(content->AnchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_EQ(mask->pFirstIdx(), 1);
}

TEST_F(ScrollMaskTest, AddedItemsJoinTheShownRowUntilSix) {
    Build(4);
    auto* owner = engine::GameObject::Find("Owner")->GetComponent<ScrollViewTest>();
    for (int i = 0; i < 3; ++i) {
        // The new items have no parent; AddItem places and numbers them. Numbers 5 and 6 fill the
        // row, and 7 has to wait in the store.
        auto* item = RectTransform::Create("New");
        item->SetSizeDelta({100, 100});
        owner->AddItem(item);
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    ASSERT_EQ(store->ChildCount(), 1u);
    EXPECT_EQ(store->GetChild(0)->gameObject()->Name(), "7");
}

}  // namespace
