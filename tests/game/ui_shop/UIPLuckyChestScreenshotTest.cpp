// The lucky chest's wheel at rest after a spin under Xvfb, in Chinese and in English: the card centred over the
// dimmed screen, the balances along its top, the seven prizes on the wheel, the pointer over the drawn sector
// and the start button with its cost. The pictures stay in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Random.h"
#include "engine/support/ScreenRect.h"
#include "engine/support/Screenshot.h"
#include "engine/ui/Image.h"
#include "MetaScreenshotTest.h"
#include "meta/LogicLuckyChest.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPGetReward.h"
#include "ui_shop/UIPLuckyChest.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::Png;

class UIPLuckyChestScreenshotTest : public MetaScreenshotTest {
protected:
    void SetUp() override {
        MetaScreenshotTest::SetUp();
        if (!Ready()) return;
        LogicLuckyChest::instance() = LogicLuckyChest();
        // The popup stays closed: the picture is of the wheel.
        MetaHooks::Current().mUIPGetRewardShowWithData = [](UIPageCore*, const std::string&, const std::string&,
                                                            const std::vector<Reward00::Item>&, Reward00::Callback_Update,
                                                            bool, Reward00::EShowTime) {};
    }
    void TearDown() override {
        LogicLuckyChest::instance() = LogicLuckyChest();
        MetaScreenshotTest::TearDown();
    }

    static void SetCount(uint32_t itemId, uint32_t count) {
        uint32_t now = 0;
        if (auto record = Archive().GetItemArchiveInfo(itemId)) now = record->mCount;
        if (count != now) Archive().UpdateItem(itemId, static_cast<int32_t>(count) - static_cast<int32_t>(now), false);
    }

    /// The page in the language after one spin, at rest.
    UIPLuckyChest* SpunInLanguage(const char* lang) {
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        SetCount(PlayerArchiveMgr::COIN_ITEM_ID, 12500);
        SetCount(PlayerArchiveMgr::DIAMOND_ITEM_ID, 88);
        SetCount(PlayerArchiveMgr::CHEST_ITEM_ID, 4);
        LogicLuckyChest::instance().ShowLuckyChestPage();
        auto* page = UISystem::instance().GetUIPage<UIPLuckyChest>();
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        Run(0.5f);
        engine::Random::InitState(5);
        engine::PointerEventData data;
        page->pBtnGo()->GetComponentExact<EventClickListener>()->onPointerClick(data, page->pBtnGo());
        EXPECT_TRUE(page->pIsSpinning());
        for (int i = 0; i < 400 && page->pIsSpinning(); ++i) Frame(1.0f / 60.0f);
        EXPECT_FALSE(page->pIsSpinning());
        Frame();
        return page;
    }

    /// The node's rectangle on the screen, the right way round also for a node turned upside down.
    static Rect ScreenRect(engine::RectTransform* rt) {
        Rect r = engine::testing::ScreenRectOf(rt);
        if (r.width < 0) r = Rect(r.x + r.width, r.y, -r.width, r.height);
        if (r.height < 0) r = Rect(r.x, r.y + r.height, r.width, -r.height);
        return r;
    }
    static int Changed(const Png& a, const Png& b, Rect region) {
        int n = 0;
        for (int y = static_cast<int>(region.y); y < static_cast<int>(region.y + region.height); ++y)
            for (int x = static_cast<int>(region.x); x < static_cast<int>(region.x + region.width); ++x)
                if (!engine::testing::ColorNear(a.At(x, y), b.At(x, y), 0.08f)) ++n;
        return n;
    }

    void CheckPicture(const char* lang) {
        UIPLuckyChest* page = SpunInLanguage(lang);
        ASSERT_NE(page, nullptr);
        Png png = Shot(std::string("lucky_chest_") + lang + ".png");
        ASSERT_EQ(png.w, 1600);

        // The card centred, the screen round it dimmed.
        Rect card = ScreenRect(page->GetChildCtrl("ImgBg"));
        EXPECT_NEAR(card.x + card.width / 2, 800.0f, 1.0f);
        EXPECT_NEAR(card.y + card.height / 2, 370.0f, 1.0f);
        const Color dimmed(0.32f, 0.32f, 0.32f);
        for (auto [x, y] : {std::pair{40, 40}, {1560, 700}})
            EXPECT_TRUE(engine::testing::ColorNear(png.At(x, y), dimmed, 0.05f)) << x;

        // The wheel: its blue and purple sectors and its gold rim; the pointer red above it.
        Rect wheel = ScreenRect(page->pImgItemsCircle());
        EXPECT_GT(CountNear(png, wheel, kSectorBlue, 0.08f), 8000);
        EXPECT_GT(CountNear(png, wheel, kSectorPurple, 0.08f), 8000);
        EXPECT_GT(CountNear(png, wheel, kGold, 0.08f), 8000);
        Rect pointer = ScreenRect(page->GetChildCtrl("ImgPointer"));
        EXPECT_GT(CountNear(png, pointer, kRed, 0.1f), 300);
        EXPECT_NEAR(pointer.x + pointer.width / 2, wheel.x + wheel.width / 2, 1.0f);
        EXPECT_GT(pointer.y + pointer.height / 2, wheel.y + wheel.height - 40) << "at the wheel's top";

        // The start button with its caption and cost; the balances.
        Rect go = ScreenRect(page->GetChildCtrl("BtnGO"));
        EXPECT_GT(CountNear(png, go, kOrange, 0.1f), 4000);
        EXPECT_GT(CountNear(png, go, Color::White(), 0.12f), 150);
        for (engine::Text* balance : {page->pTxtDiamond(), page->pTxtCoin(), page->pTxtChest()}) {
            Rect r = ScreenRect(balance->gameObject()->GetComponent<engine::RectTransform>());
            EXPECT_GT(CountNear(png, r, Color::White(), 0.12f), 20) << balance->GetText();
        }
        EXPECT_EQ(page->pTxtCoin()->GetText(), std::to_string(PlayerArchiveMgr::instance().GetCoin()));

        // Each prize on the wheel shows an icon (the wheel alone looks different) and its count.
        for (size_t k = 0; k < 7; ++k) page->pImgItemsIcon()[k]->SetEnabled(false);
        Frame();
        Png bare = Shot(std::string("lucky_chest_") + lang + "_bare.png");
        for (size_t k = 0; k < 7; ++k) {
            Rect icon = ScreenRect(page->pImgItemsIcon()[k]->gameObject()->GetComponent<engine::RectTransform>());
            EXPECT_GT(Changed(png, bare, icon), static_cast<int>(icon.width * icon.height / 5)) << k;
            page->pImgItemsIcon()[k]->SetEnabled(true);
        }
        // The next language builds the page anew, as a run of the game would.
        UISystem::instance().CloseAllPage();
    }

    static constexpr Color kSectorBlue{56 / 255.0f, 92 / 255.0f, 178 / 255.0f, 1.0f};
    static constexpr Color kSectorPurple{112 / 255.0f, 60 / 255.0f, 170 / 255.0f, 1.0f};
    static constexpr Color kGold{1.0f, 0.77f, 0.18f, 1.0f};
    static constexpr Color kRed{240 / 255.0f, 76 / 255.0f, 70 / 255.0f, 1.0f};
    static constexpr Color kOrange{1.0f, 140 / 255.0f, 50 / 255.0f, 1.0f};

};

TEST_F(UIPLuckyChestScreenshotTest, TheWheelAtRestInChineseAndEnglish) {
    CheckPicture("CHS");
    CheckPicture("ENG");
}

}  // namespace
