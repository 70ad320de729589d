/*
 * Tests three text components: a counter that runs the number shown in a text towards a target, a
 * label that cuts long texts and ends them in dots, and one that replaces a text key by its
 * translation. The pure calculations, InterpolateUInt32 and CutLength, are tried on bare numbers
 * first; the component tests then go through a real Text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/TextSystem.h"
#include "ui/Localize.h"
#include "ui/TextWithEllipsis.h"
#include "ui/UITweenNumberCounter.h"

TEST(UITweenNumberCounterTest, InterpolatesRoundingTiesToEven) {
    struct Case {
        uint32_t from, to;
        float progress;
        uint32_t expected;
    };
    // The values fit a run that starts one step past from: 101 + 99 * 0.25 = 125.75 gives 126, and
    // 101 + 99 * 0.5 = 150.5 goes to the even 150. Progress 0 still gives from itself.
    const Case cases[] = {
        {100, 200, 0.5f, 150}, {100, 200, 0.25f, 126}, {100, 200, 1.0f, 200}, {100, 200, 0.0f, 100},
        {10, 0, 0.5f, 4},      {10, 0, 0.96f, 0},      {0, 4000000000u, 0.5f, 2000000000u},
        // A count that does not change shows its number for the whole run.
        {7, 7, 0.5f, 7},       {8, 8, 0.3f, 8},        {0, 0, 0.5f, 0},        {4294967295u, 4294967295u, 0.7f, 4294967295u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UITweenNumberCounter::InterpolateUInt32(c.from, c.to, c.progress), c.expected)
            << c.from << "->" << c.to << " at " << c.progress;
    // A progress of 1.2 would land far above the largest uint32_t, so the target is returned and
    // one message logged. The capture starts after the table and counts this call alone.
    engine::LogCapture log;
    EXPECT_EQ(UITweenNumberCounter::InterpolateUInt32(0, 4294967295u, 1.2f), 4294967295u);  // overshoot
    EXPECT_EQ(log.Count(), 1u);
}

TEST(UITweenNumberCounterTest, CountsTheTextAndLogsTextsThatAreNoNumber) {
    engine::Runtime runtime;
    auto* go = engine::RectTransform::Create("score")->gameObject();
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("100");
    auto* counter = UITweenNumberCounter::Begin(go, 1.0f, 200);
    EXPECT_EQ(counter->from, 100u);
    counter->Sample(0.25f, false);
    EXPECT_EQ(text->GetText(), "126");

    engine::LogCapture log;
    text->SetText("12a");
    // A text that is not a number as a whole counts as 0, even with leading digits, and logs once.
    EXPECT_EQ(counter->value(), 0u);
    EXPECT_EQ(log.Count(), 1u);
}

TEST(TextWithEllipsisTest, CutsWhereTheDotsFit) {
    std::vector<float> tenOf12(10, 12.0f);
    // Ten widths of 12 make 120, over the limit of 100. Seven take 84 and leave 16; eight take 96
    // and leave 4, too little for dots of width 5.
    EXPECT_EQ(TextWithEllipsis::CutLength(tenOf12, 5.0f, 100), std::optional<size_t>(7));
    EXPECT_EQ(TextWithEllipsis::CutLength(tenOf12, 5.0f, 200), std::nullopt);
    EXPECT_EQ(TextWithEllipsis::CutLength({}, 5.0f, 100), std::nullopt);
    EXPECT_EQ(TextWithEllipsis::CutLength({150.0f}, 5.0f, 100), std::nullopt);  // the first alone is too wide
}

TEST(TextWithEllipsisTest, ALongTextEndsInDotsAndAShortOneStays) {
    engine::Runtime runtime;
    auto* rt = engine::RectTransform::Create("name");
    rt->SetSizeDelta({120.0f, 30.0f});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    auto* ellipsis = rt->gameObject()->AddComponent<TextWithEllipsis>();
    EXPECT_FALSE(ellipsis->SetTxtWithEllipsis("Kivo"));
    EXPECT_EQ(text->GetText(), "Kivo");
    EXPECT_FALSE(ellipsis->SetTxtWithEllipsis(""));
    EXPECT_EQ(text->GetText(), "");
    // The cut needs real glyph widths, so it is checked only where a font exists; the checks above
    // run on every machine.
    if (!engine::GlyphAtlas::Instance().HasFont()) GTEST_SKIP() << "no font on this machine";
    EXPECT_TRUE(ellipsis->SetTxtWithEllipsis("A racer with a very long name indeed"));
    const std::string shown = text->GetText();
    // Keeps size() - 3 below from wrapping round and asks for at least one character before the
    // dots.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LT(text->LineWidth(engine::GlyphAtlas::Decode(shown)), 120.0f + 3.0f * 24.0f);
}

TEST(LocalizeTest, ShowsTheTranslationOfItsTemplateTextAndKeepsOtherTexts) {
    engine::Runtime runtime;
    TextSystem::instance().DoInitBuildIn();
    const std::string translated = TextSystem::instance().pGameText().GetData("UIPUpgrade.btn");
    ASSERT_FALSE(translated.empty());

    auto* go = engine::RectTransform::Create("button")->gameObject();
    auto* text = go->AddComponent<engine::Text>();
    text->SetText("UIPUpgrade.btn");
    auto* localize = go->AddComponent<Localize>();
    auto* other = engine::RectTransform::Create("label")->gameObject();
    auto* plain = other->AddComponent<engine::Text>();
    plain->SetText("not a key");
    other->AddComponent<Localize>();
    EXPECT_EQ(text->GetText(), "UIPUpgrade.btn");  // the first frame localises
    runtime.Step(0.1f);
    EXPECT_EQ(text->GetText(), translated);
    EXPECT_EQ(plain->GetText(), "not a key");

    localize->pKey("UIPCheckUpdate.T4");
    runtime.Step(0.1f);
    EXPECT_EQ(text->GetText(), translated);  // only an enable applies the new key
    go->SetActive(false);
    // The enable applies the key at once, with no frame in between.
    go->SetActive(true);
    EXPECT_EQ(text->GetText(), TextSystem::instance().pGameText().GetData("UIPCheckUpdate.T4"));
}
