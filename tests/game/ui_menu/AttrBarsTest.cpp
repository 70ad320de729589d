// The attribute rows of the choose screens: the increment text and its split, the balloon's three forms,
// the sliders, the balloon timing shared by the screens, and the older single-slider bar. The texts come
// from the shipped English table ("{0}" signed, "{0}%" absolute, "s" for seconds).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/TextSystem.h"
#include "ui/UITweenerSlider.h"
#include "ui_menu/UIAttrBar.h"
#include "ui_menu/UIAttrBarBalloons.h"
#include "ui_menu/UIAttrBarForDirver.h"

namespace {

// Walks the path one segment at a time and creates what is missing, so calls that share a prefix
// share its nodes. For "DescBar/Text_Desc" the first pass takes "DescBar" and moves start to 8,
// and the second takes the rest and stops. An existing node must be a RectTransform, since the
// cast gives null for anything else and the next Find would go through it.
engine::RectTransform* Node(engine::RectTransform* parent, const std::string& path) {
    engine::RectTransform* at = parent;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::Transform* found = at->Find(name);
        at = found ? dynamic_cast<engine::RectTransform*>(found) : engine::RectTransform::Create(name, at);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

class AttrBarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before the text table is loaded from it.
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        // The text system is a singleton that outlives each test, and one test here empties it, so
        // the table is rebuilt each time.
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig("ENG");
    }
    void TearDown() override {
        // Runs while the runtime member is still alive, as TearDown comes before the fixture's
        // members are destroyed.
        for (engine::RectTransform* row : rows) engine::GameObject::DestroyImmediate(row->gameObject());
    }

    /// A row as the choose screens carry it; without the optional children when bare.
    engine::RectTransform* Row(bool bare = false) {
        // The running number gives each row of a test its own name.
        engine::RectTransform* row = engine::RectTransform::Create("Attr" + std::to_string(rows.size()));
        rows.push_back(row);
        if (!bare) {
            for (const char* text : {"Layout/Text_AttrName", "Layout/Text_Increment"})
                Node(row, text)->gameObject()->AddComponent<engine::Text>();
            for (const char* slider : {"Slider_Top", "Slider_Bottom"}) {
                engine::GameObject* go = Node(row, slider)->gameObject();
                go->AddComponent<engine::Slider>();
                // Kept disabled so that the tween does not move the slider by itself.
                go->AddComponent<UITweenerSlider>()->SetEnabled(false);
            }
            Node(row, "Img_Logo")->gameObject()->AddComponent<engine::Image>();
        }
        for (const char* text : {"DescBar/Text_DescName", "DescBar/Text_Desc", "DescBar/Text_CurInc", "DescBar/Text_NextInc"})
            Node(row, text)->gameObject()->AddComponent<engine::Text>();
        // The balloon starts hidden, so a test can tell that opening it made it visible.
        Node(row, "DescBar")->gameObject()->SetActive(false);
        Node(row, "Img_Click")->gameObject()->AddComponent<engine::Image>();
        return row;
    }

    engine::Runtime runtime;
    std::vector<engine::RectTransform*> rows;
};

TEST_F(AttrBarsTest, IncrementTextAndItsSplitByFlag) {
    struct Case {
        double value0, value1;
        // Selects the format: 0 the signed number, 1 an absolute percentage, 2 seconds. The last
        // row shows that an unknown value such as 9 is formatted like 0.
        uint8_t flag;
        const char* text;
        const char* now;
        const char* next;
    };
    // The split is made at "->": " 12 ->15" gives " 12 " with its trailing space, and "15". A text
    // without the arrow goes whole into both halves.
    const Case cases[] = {
        {12, 15, 0, " 12 ->15", " 12 ", "15"},
        {-5, -3, 0, "-5-3", "-5-3", "-5-3"},  // negative values carry no arrow
        {3, -1, 0, " 3-1", " 3-1", " 3-1"},
        {20, 20, 1, " 20%", " 20%", " 20%"},
        {-4, 6, 1, " 4% ->6%", " 4% ", "6%"},  // absolute values
        {2, 2.5, 2, "2s ->2.5s", "2s ", "2.5s"},
        {1.5, 1.5, 2, "1.5s", "1.5s", "1.5s"},
        {0.25, 7, 9, " 0.25 ->7", " 0.25 ", "7"},
    };
    UIAttrBarForDirver* bar = UIAttrBarForDirver::Create(Row());
    ASSERT_NE(bar, nullptr);
    // One bar serves all the cases, so each call must replace both halves left by the one before.
    for (const Case& c : cases) {
        bar->SetIncrement(c.value0, c.value1, c.flag);
        EXPECT_EQ(bar->pIncrement()->GetText(), c.text) << c.value0 << " " << c.value1 << " " << int(c.flag);
        EXPECT_EQ(bar->nowParamString, c.now) << c.text;
        EXPECT_EQ(bar->nextParamString, c.next) << c.text;
    }

    // Without the increment text the split is still made; an empty text keeps the last current half.
    UIAttrBarForDirver* bare = UIAttrBarForDirver::Create(Row(true));
    bare->SetIncrement(12, 15, 0);
    EXPECT_EQ(bare->nowParamString, " 12 ");
    EXPECT_EQ(bare->nextParamString, "15");
    // With the table empty no format is found and the text comes out empty. Both halves then end
    // as the kept " 12 ", so the earlier "15" is gone.
    TextSystem::instance().ClearAll();
    bare->SetIncrement(1, 2, 0);
    EXPECT_EQ(bare->nowParamString, " 12 ");
    EXPECT_EQ(bare->nextParamString, " 12 ");
}

TEST_F(AttrBarsTest, BalloonFormsPickTheirKeys) {
    UIAttrBarForDirver* bar = UIAttrBarForDirver::Create(Row());
    struct Case {
        const char* name;
        // Holds the call itself, so that the different overloads of SetDescBar can share one
        // table.
        std::function<void()> fill;
        const char* cur;
        const char* next;
    };
    // The leading bool adds the percent sign, and the one after the numbers picks "Next" or "Max".
    // The string form has no such flag and decides by comparing: equal strings mean the top. A
    // true final flag gives "Max level", whose number has no percent sign.
    const Case cases[] = {
        {"percent, next level", [&] { bar->SetDescBar(true, "Speed", "Top speed", 12, 15.5, true); }, "Now: 12%", "Next: 15.5%"},
        {"percent, at the top", [&] { bar->SetDescBar(true, "Speed", "Top speed", 12, 15, false); }, "Now: 12%", "Max: 15%"},
        {"plain, next level", [&] { bar->SetDescBar(false, "Speed", "Top speed", 12, 15, true); }, "Now: 12", "Next: 15"},
        {"plain, at the top", [&] { bar->SetDescBar(false, "Speed", "Top speed", 12, 15, false); }, "Now: 12", "Max: 15"},
        {"strings that differ", [&] { bar->SetDescBar("Speed", "Top speed", "3s", "2.5s"); }, "Now: 3s", "Next: 2.5s"},
        {"equal strings", [&] { bar->SetDescBar("Speed", "Top speed", "2.5s", "2.5s"); }, "Now: 2.5s", "Max: 2.5s"},
        {"maximum level", [&] { bar->SetDescBar(true, "Speed", "Top speed", 12, 15, true, true); }, "Now: 12%", "Max level: 15"},
        {"not the maximum level", [&] { bar->SetDescBar(true, "Speed", "Top speed", 12, 15, true, false); }, "Now: 12%", "Next: 15%"},
    };
    for (const Case& c : cases) {
        c.fill();
        EXPECT_EQ(bar->pDescName()->GetText(), "Speed") << c.name;
        EXPECT_EQ(bar->pDesc()->GetText(), "Top speed") << c.name;
        EXPECT_EQ(bar->pCurInc()->GetText(), c.cur) << c.name;
        EXPECT_EQ(bar->pNextInc()->GetText(), c.next) << c.name;
    }
    // This call leaves the balloon alone, so the name from the last case is still there.
    bar->SetDescBar_ShowSecond("Other", "Other", 1, 2, true);
    EXPECT_EQ(bar->pDescName()->GetText(), "Speed");
}

TEST_F(AttrBarsTest, SlidersOneBarPerRowAndBareRows) {
    engine::RectTransform* row = Row();
    UIAttrBarForDirver* bar = UIAttrBarForDirver::Create(row);
    // Create returns the component the row already has, so calling it again for the same row adds
    // no second one.
    EXPECT_EQ(UIAttrBarForDirver::Create(row), bar);
    EXPECT_EQ(row->gameObject()->GetComponents<UIAttrBarForDirver>().size(), 1u);
    EXPECT_EQ(UIAttrBarForDirver::Create(nullptr), nullptr);
    bar->SetSliderMaxValue(200);
    EXPECT_EQ(bar->pSlider_Top()->MaxValue(), 200.0f);
    EXPECT_EQ(bar->pSlider_Bottom()->MaxValue(), 200.0f);
    bar->SetSliderValue_Top(120);
    // Values are limited to the maximum, so 250 ends as 200. The maximum therefore has to be set
    // before the values.
    bar->SetSliderValue_Bottom(250);
    EXPECT_EQ(bar->pSlider_Top()->Value(), 120.0f);
    EXPECT_EQ(bar->pSlider_Bottom()->Value(), 200.0f);

    // A row without the optional children: the writes to them are skipped.
    UIAttrBarForDirver* bare = UIAttrBarForDirver::Create(Row(true));
    EXPECT_EQ(bare->pSlider_Top(), nullptr);
    EXPECT_EQ(bare->pAttrName(), nullptr);
    bare->SetSliderMaxValue(10);
    bare->SetSliderValue_Top(5);
    // Passes if it returns: the row has no slider tweens to start.
    bare->PlayTween();
    EXPECT_NE(bare->pImgClick(), nullptr);
    EXPECT_NE(bare->pDescBar(), nullptr);
}

TEST_F(AttrBarsTest, BalloonsOpenOneAtATimeAndCloseAfterFourSecondsFromTheLastTap) {
    // The three bars stand for one screen, since the balloon helper is given the whole set in
    // order to close the others.
    std::array<UIAttrBarForDirver*, 3> bars{};
    for (auto& bar : bars) bar = UIAttrBarForDirver::Create(Row());
    auto shown = [&](size_t i) { return bars[i]->pDescBar()->gameObject()->ActiveSelf(); };
    // Follows a click as a screen would: the clicked object is matched to its bar, and that bar is
    // opened.
    auto tap = [&](size_t i) {
        UIAttrBarBalloons::Open(UIAttrBarBalloons::FindByClick(bars, bars[i]->pImgClick()->gameObject()), bars);
    };
    auto run = [&](float seconds) {
        // The small margin absorbs the error of adding 0.1f repeatedly, so run(3.0f) makes 30
        // ticks and not 31.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.1f) UIAttrBarBalloons::Tick(bars, 0.1f);
    };

    // A click on the balloon itself belongs to no bar.
    EXPECT_EQ(UIAttrBarBalloons::FindByClick(bars, bars[0]->pDescBar()->gameObject()), nullptr);
    tap(0);
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(bars[0]->mIsDescBarShow);
    run(3.0f);
    // Opening the second balloon closes the first at once, although its four seconds are not over.
    tap(1);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    run(3.5f);
    tap(1);  // again within its four seconds: they start anew
    EXPECT_FLOAT_EQ(bars[1]->mShowTime, 0.0f);
    // 7.4 s after this balloon first opened but 3.9 s after the last tap, so it is still up; the
    // next 0.2 s pass the limit of four.
    run(3.9f);
    EXPECT_TRUE(shown(1));
    run(0.2f);
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(bars[1]->mIsDescBarShow);
    EXPECT_FALSE(shown(2));
}

TEST_F(AttrBarsTest, SingleSliderBarTweensWhenItCanAndSetsAtOnceOtherwise) {
    engine::RectTransform* row = engine::RectTransform::Create("OldAttr");
    rows.push_back(row);
    Node(row, "tAttr_Name")->gameObject()->AddComponent<engine::Text>();
    auto* slider = Node(row, "Slider_Attr")->gameObject()->AddComponent<engine::Slider>();
    // The maximum comes first, because the slider would otherwise limit the values used below.
    slider->SetMaxValue(100);
    auto* tween = slider->gameObject()->AddComponent<UITweenerSlider>();
    tween->duration = 0.5f;
    tween->SetEnabled(false);
    UIAttrBar* bar = UIAttrBar::Create(row);
    ASSERT_NE(bar->pAttrName(), nullptr);
    EXPECT_EQ(UIAttrBar::Create(row), bar);
    slider->SetValue(20);
    // The slider's present value becomes the start of the tween, so the bar moves on from 20 and
    // does not jump.
    bar->SetSliderValue(80);
    EXPECT_FLOAT_EQ(tween->from, 20.0f);
    EXPECT_FLOAT_EQ(tween->to, 80.0f);
    // 40 steps of 0.02 s make 0.8 s, more than the tween's 0.5 s, so it has ended on its target.
    for (int k = 0; k < 40; ++k) runtime.Step(0.02f);
    EXPECT_FLOAT_EQ(slider->Value(), 80.0f);

    engine::RectTransform* plain = engine::RectTransform::Create("OldAttrPlain");
    rows.push_back(plain);
    Node(plain, "tAttr_Name")->gameObject()->AddComponent<engine::Text>();
    auto* direct = Node(plain, "Slider_Attr")->gameObject()->AddComponent<engine::Slider>();
    direct->SetMaxValue(100);
    // There is no tween on this slider, so the value is there without a single step.
    UIAttrBar::Create(plain)->SetSliderValue(35);
    EXPECT_FLOAT_EQ(direct->Value(), 35.0f);
    // A node without the slider child still gets a bar, and setting its value does nothing.
    UIAttrBar* noSlider = UIAttrBar::Create(Node(plain, "Other"));
    EXPECT_EQ(noSlider->pSlider(), nullptr);
    noSlider->SetSliderValue(10);
}

}  // namespace
