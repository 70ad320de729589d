// The sign-in calendar with a day to claim, the settings with the music off, the customer-service page and
// the rating prompt under Xvfb, in Chinese and in English: the claimed days' green ticks, the claimable
// day's gold frame, the switch marks, the lit stars, the title bars with their text and the buttons. The
// pictures stay in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "MetaScreenshotTest.h"
#include "engine/support/ScreenRect.h"
#include "meta/MetaPages.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPItemDialogs.h"
#include "ui_shop/UIPSetSystem.h"
#include "ui_shop/UIPSignIn.h"
#include "ui_shop/UIPTextPages.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

const Color kTick = Color::FromBytes(96, 220, 120, 255);
const Color kGold = Color::FromBytes(255, 196, 46, 255);
const Color kRed = Color::FromBytes(240, 76, 70, 255);
const Color kTitleBlue(0.20f, 0.50f, 0.85f, 1.0f);
const Color kButtonGreen(0.24f, 0.68f, 0.29f, 1.0f);

class SettingsPagesScreenshotTest : public MetaScreenshotTest {
protected:
    void UseLanguage(const char* lang) {
        UISystem::instance().CloseAllPage();
        Frame();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        ItemSystem::instance().DoInitialize();
    }
    template <typename Page>
    Page* Open() {
        auto* page = UISystem::instance().CreateAndGetUIPage<Page>(MetaPages::PAGE_FOLDER);
        EXPECT_NE(page, nullptr);
        if (page) page->AnimationShow();
        Run(1.0f);
        return page;
    }
    static void Tap(engine::GameObject* go) {
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    static Rect On(engine::RectTransform* rt) { return engine::testing::ScreenRectOf(rt); }
    static Rect On(engine::Component* c) { return On(c->gameObject()->GetComponent<engine::RectTransform>()); }
    static int Area(Rect r) { return static_cast<int>(r.width * r.height); }
    /// A title bar in its colour with white letters on it.
    static void ExpectTitle(const Png& png, Rect bar) {
        EXPECT_GT(CountTinted(png, bar, kTitleBlue), Area(bar) / 2);
        EXPECT_GT(CountNear(png, bar, Color::White(), 0.12f), 120);
    }

    void SignIn(const char* lang) {
        UseLanguage(lang);
        std::tm date{};
        date.tm_year = 2026 - 1900;
        date.tm_mon = 2;
        date.tm_mday = 10;
        date.tm_hour = 12;
        At(static_cast<double>(timegm(&date)));
        Restart();
        Info().pCurGunId(30001);
        Info().pSignInDays(5);
        Info().pCanSignFlag(true);
        auto* page = Open<UIPSignIn>();
        ASSERT_NE(page, nullptr);
        Png png = Shot(std::string("sign_in_") + lang + ".png");
        ASSERT_EQ(png.w, 1600);
        const auto& cells = page->pSignInBtnList();
        ASSERT_EQ(cells.size(), 31u);
        for (size_t i = 0; i < 8; ++i) {
            Rect cell = On(cells[i]);
            // The ticks of the claimed days; the gold frame only round the day to claim.
            const int ticks = CountNear(png, cell, kTick, 0.08f);
            // The frame's top edge, which pulses a few pixels out of the tile.
            const int gold = CountNear(png, Rect(cell.x + 20, cell.y + cell.height - 4, cell.width - 40, 14), kGold, 0.10f);
            if (i < 5) EXPECT_GT(ticks, 400) << lang << " claimed cell " << i;
            else EXPECT_LT(ticks, 40) << lang << " cell " << i;
            if (i == 5) EXPECT_GT(gold, static_cast<int>(cell.width)) << lang << " the claimable day";
            else EXPECT_LT(gold, 20) << lang << " cell " << i;
        }
        // The month's title in gold letters on the top band.
        Rect title = On(page->GetChildCtrl("Image_b1/MonthTitle"));
        EXPECT_GT(CountNear(png, title, Color(1.0f, 0.86f, 0.36f, 1.0f), 0.10f), 100) << lang;
    }

    void Settings(const char* lang) {
        UseLanguage(lang);
        NewPlayer();
        auto* page = Open<UIPSetSystem>();
        ASSERT_NE(page, nullptr);
        Tap(page->pBtn_setMus());
        Run(0.2f);
        Png png = Shot(std::string("settings_") + lang + ".png");
        ASSERT_EQ(png.w, 1600);
        ExpectTitle(png, On(page->GetChildCtrl("Image_Title")));
        // Music off: its mark grey and struck through in red; sound and vibration on: green rings, no strike.
        Rect music = On(page->GetChildCtrl("Btn_setMus/Audio_close"));
        EXPECT_GT(CountNear(png, music, kRed, 0.10f), 300) << lang;
        EXPECT_LT(CountNear(png, music, kTick, 0.10f), 20) << lang;
        for (const char* on : {"Btn_setSound/Audio_open", "Btn_setVibrate/Vibrate_open"}) {
            Rect mark = On(page->GetChildCtrl(on));
            EXPECT_GT(CountNear(png, mark, kTick, 0.10f), 300) << lang << " " << on;
            EXPECT_LT(CountNear(png, mark, kRed, 0.10f), 20) << lang << " " << on;
        }
        // Each switch and button carries its white label.
        for (const char* label : {"Btn_setMus/Text", "Btn_setSound/Text", "Btn_setVibrate/Text", "Btn_about/Text",
                                  "Btn_help/Text", "Btn_Rating/Text", "Btn_back/Text"})
            EXPECT_GT(CountNear(png, On(page->GetChildCtrl(label)), Color::White(), 0.15f), 40) << lang << " " << label;
        Rect back = On(page->GetChildCtrl("Btn_back"));
        EXPECT_GT(CountTinted(png, back, kButtonGreen), Area(back) / 2) << lang;
    }

    void CustomService(const char* lang) {
        UseLanguage(lang);
        auto* page = Open<UIPCustomService>();
        ASSERT_NE(page, nullptr);
        Png png = Shot(std::string("customer_service_") + lang + ".png");
        ASSERT_EQ(png.w, 1600);
        ExpectTitle(png, On(page->GetChildCtrl("TitleBar")));
        // The support text in light letters on the dark card; the placeholder in the empty field.
        EXPECT_GT(CountNear(png, On(page->GetChildCtrl("Text_Desc_1")), Color(0.92f, 0.95f, 1.0f, 1.0f), 0.12f), 150) << lang;
        EXPECT_GT(CountNear(png, On(page->GetChildCtrl("InputField/Placeholder")), Color(0.50f, 0.56f, 0.68f, 1.0f), 0.10f), 60)
            << lang;
        Rect send = On(page->GetChildCtrl("Button_Submit"));
        // A kit button's lit face covers a little under half its rect: its margins hold the shadow and the lip.
        EXPECT_GT(CountTinted(png, send, kButtonGreen), Area(send) * 2 / 5) << lang;
        EXPECT_GT(CountNear(png, send, Color::White(), 0.15f), 40) << lang;
    }

    void Rating(const char* lang) {
        UseLanguage(lang);
        auto* page = Open<UIPGotoRating>();
        ASSERT_NE(page, nullptr);
        Tap(page->pStar(2));
        Run(0.1f);
        Png png = Shot(std::string("rating_") + lang + ".png");
        ASSERT_EQ(png.w, 1600);
        // Three gold stars, two empty holes.
        for (size_t i = 0; i < UIPGotoRating::STAR_COUNT; ++i) {
            Rect star = On(page->pStar(i)->GetComponent<engine::RectTransform>());
            if (i < 3) EXPECT_GT(CountNear(png, star, kGold, 0.10f), Area(star) / 8) << lang << " star " << i;
            else EXPECT_LT(CountNear(png, star, kGold, 0.10f), 20) << lang << " star " << i;
        }
        Rect title = On(page->GetChildCtrl("Image_Title"));
        EXPECT_GT(CountNear(png, title, Color::White(), 0.12f), 120) << lang;
        for (const char* label : {"BtnUnlike/Text", "BtnLike/Text", "BtnGo/Text"})
            EXPECT_GT(CountNear(png, On(page->GetChildCtrl(label)), Color::White(), 0.15f), 40) << lang << " " << label;
    }
};

TEST_F(SettingsPagesScreenshotTest, TheRatingPromptLightsTheChosenStars) {
    if (!Ready()) return;
    Rating("CHS");
    Rating("ENG");
}

TEST_F(SettingsPagesScreenshotTest, TheSignInCalendarMarksTheClaimedDaysAndFramesTheDayToClaim) {
    if (!Ready()) return;
    SignIn("CHS");
    SignIn("ENG");
}

TEST_F(SettingsPagesScreenshotTest, TheSettingsShowEachSwitchAsItStands) {
    if (!Ready()) return;
    Settings("CHS");
    Settings("ENG");
}

TEST_F(SettingsPagesScreenshotTest, TheCustomerServicePageShowsItsTextsFieldAndButtons) {
    if (!Ready()) return;
    CustomService("CHS");
    CustomService("ENG");
}

}  // namespace
