// Faults of single screens that the layout check cannot see by its rules, each opened headless as the game
// fills it: what a figure means, which picture stands for what, how far a list shows its rows, a margin.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "PageLayoutWorld.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/ScreenRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"
#include "ui_menu/UIGunButton.h"
#include "ui_menu/UIPGunChoose.h"

namespace {

using engine::Rect;

class PageSpotChecks : public PageLayoutWorld {
protected:
    void SetUp() override {
        PageLayoutWorld::SetUp();
        UseLanguage("ENG");
        UseSave(Save::Fresh);
    }
    /// The page after the named filling.
    UIPageCore* OpenFill(const std::string& page, const std::string& fill) {
        for (const PageFill& f : FillsOf(page))
            if (f.name == fill) {
                Open(f);
                return UISystem::instance().GetUIPage(page);
            }
        ADD_FAILURE() << "no filling " << fill << " of " << page;
        return nullptr;
    }
    static Rect At(engine::Component* c) { return engine::testing::ScreenRectOf(c->gameObject()->GetComponent<engine::RectTransform>()); }
    static Rect At(engine::GameObject* go) { return engine::testing::ScreenRectOf(go->GetComponent<engine::RectTransform>()); }
};

// A locked vehicle's figure is its power: it says so, and it is not drawn in the gold of the prices beside it.
TEST_F(PageSpotChecks, ALockedVehicleCellSaysItsFigureIsItsPower) {
    auto* page = dynamic_cast<UIPGunChoose*>(OpenFill("UIPGunChoose", "vehicle screen after the first race"));
    ASSERT_NE(page, nullptr);
    int locked = 0;
    for (UIGunButton* cell : page->pGunBtnList()) {
        if (!cell->pIsLock()) continue;
        ++locked;
        auto* label = cell->GetChildCtrl<engine::Text>("PowerLabel");
        auto* power = cell->GetChildCtrl<engine::Text>("Power");
        ASSERT_TRUE(label && power);
        EXPECT_TRUE(label->gameObject()->ActiveInHierarchy());
        EXPECT_EQ(label->GetText(), TextSystem::instance().pGameText().GetData("ChooseGun.Power"));
        EXPECT_FALSE(power->GetText().empty());
        // Side by side on one line, the word before the figure.
        EXPECT_LT(At(label).x, At(power).x);
        EXPECT_NEAR(At(label).Center().y, At(power).Center().y, 2.0f);
        const engine::Color gold(1.0f, 0.83f, 0.30f);
        const engine::Color c = power->GetColor();
        EXPECT_GT(std::fabs(c.r - gold.r) + std::fabs(c.g - gold.g) + std::fabs(c.b - gold.b), 0.3f) << "reads like a price";
    }
    EXPECT_GT(locked, 3);
}

// The driver's durability, driving and coin bonus each have a picture of their own.
TEST_F(PageSpotChecks, TheDriversThreeStatsHaveAPictureEach) {
    UIPageCore* page = OpenFill("UIPCharacterChoose", "driver screen");
    ASSERT_NE(page, nullptr);
    std::set<std::string> sprites;
    for (const char* row : {"One", "Two", "Three"}) {
        auto* logo = page->GetChildCtrl<engine::Image>(std::string("DirverState/DirverAttrList/DirverAttr_") + row + "/Img_Logo");
        ASSERT_NE(logo, nullptr) << row;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KIVO_TEST_RESOURCE_DIR) / "UISprites" / (logo->Sprite() + ".png")))
            << logo->Sprite();
        sprites.insert(logo->Sprite());
    }
    EXPECT_EQ(sprites.size(), 3u);
}

// A month's first three rows of days show whole, their counts included; the fourth comes by scrolling.
TEST_F(PageSpotChecks, TheCalendarShowsItsFirstThreeRowsWhole) {
    UIPageCore* page = OpenFill("UIPSignIn", "first entry of the day");
    ASSERT_NE(page, nullptr);
    engine::RectTransform* list = page->GetChildCtrl("AwardScrollList");
    engine::RectTransform* content = page->GetChildCtrl("AwardScrollList/Content");
    ASSERT_TRUE(list && content);
    const Rect view = list->gameObject()->GetComponent<engine::RectMask2D>()->ScreenRect();
    ASSERT_GE(content->gameObject()->ChildCount(), 28u);
    std::set<int> rows;
    for (size_t k = 0; k < content->gameObject()->ChildCount(); ++k) {
        const Rect cell = At(content->gameObject()->Child(k));
        const int row = static_cast<int>(std::lround((view.YMax() - cell.YMax()) / cell.height));
        if (cell.YMin() >= view.YMin() - 0.5f) {
            rows.insert(row);
        } else {
            EXPECT_LE(cell.YMax(), view.YMin() + 0.5f) << "a cell of row " << row << " is cut by the list";
        }
    }
    EXPECT_GE(rows.size(), 3u);
}

// The about page's text stands a margin inside its box, not against its top.
TEST_F(PageSpotChecks, TheAboutTextKeepsAMarginInsideItsBox) {
    UseSave(Save::Fresh);
    Open({"UIPAbout", "shown", [](PageLayoutWorld&) { ShowPage("UIPAbout"); }});
    UIPageCore* page = UISystem::instance().GetUIPage(std::string("UIPAbout"));
    ASSERT_NE(page, nullptr);
    auto* text = page->GetChildCtrl<engine::Text>("ScrollViewVertical_/ScrollRect/Text");
    engine::RectTransform* box = page->GetChildCtrl("ScrollViewVertical_");
    ASSERT_TRUE(text && box);
    ASSERT_FALSE(text->Layout().Glyphs().empty());
    float top = -1e9f, left = 1e9f;
    const Rect rect = text->rectTransform()->GetRect();
    const Rect screen = At(text);
    for (const engine::TextGlyph& g : text->Layout().Glyphs())
        if (g.HasInk()) {
            top = std::max(top, screen.y + (g.max.y - rect.y) * screen.height / rect.height);
            left = std::min(left, screen.x + (g.min.x - rect.x) * screen.width / rect.width);
        }
    EXPECT_GE(At(box).YMax() - top, 16.0f) << "the first line against the box's top";
    EXPECT_GE(left - At(box).x, 16.0f) << "the text against the box's side";
}

// The buy button's caption and its price stand one above the other, in the exchange and the energy dialog.
TEST_F(PageSpotChecks, TheMessageDialogsPriceStandsUnderItsCaption) {
    for (const char* fill : {"coin exchange", "buy energy"}) {
        UseSave(Save::Fresh);
        UIPageCore* page = OpenFill("UIPSysMsgDlg", fill);
        ASSERT_NE(page, nullptr) << fill;
        auto* caption = page->GetChildCtrl<engine::Text>("Button_Buy/Text");
        engine::RectTransform* icon = page->GetChildCtrl("Button_Buy/Price/Image");
        auto* price = page->GetChildCtrl<engine::Text>("Button_Buy/Price/Text");
        ASSERT_TRUE(caption && icon && price) << fill;
        float low = 1e9f;
        const Rect rect = caption->rectTransform()->GetRect(), screen = At(caption);
        for (const engine::TextGlyph& g : caption->Layout().Glyphs())
            if (g.HasInk()) low = std::min(low, screen.y + (g.min.y - rect.y) * screen.height / rect.height);
        ASSERT_LT(low, 1e9f) << fill << ": no caption";
        EXPECT_GE(low, At(icon->gameObject()).YMax()) << fill << ": the pay icon runs into " << caption->GetText();
        EXPECT_GE(low, At(price).YMax() - 6.0f) << fill << ": the price runs into " << caption->GetText();
        Close();
    }
}

}  // namespace
