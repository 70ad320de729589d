// The settings, about and help pages on their shipped templates: each switch flips its flag, its audio and
// its marks and reaches the disk at once without touching the others; the about texts from the build and
// the system parameters; the help opening at its top; the buttons that open the other pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/archive/LocalStorgeConst.h"
#include "data/config/SysParamMgr.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/MetaPages.h"
#include "ui/EventClickListener.h"
#include "ui_shop/ShopPageServices.h"
#include "ui_shop/UIPItemDialogs.h"
#include "ui_shop/UIPSetSystem.h"

namespace {

// The tests tap the settings page's real buttons and look at the result in up to three places: the
// marks on the page, the calls recorded from the audio hooks, and the value found on disk after a
// simulated crash. Build and the device id source give fixed values, so the about page can be
// compared as whole strings. The settings page is the way into the about, help and rating pages,
// which are fetched from UISystem after the tap that opens them.
struct Build : ShopPageServices {
    // The three values reappear on the about page: the name and the last number as 1.0.1(7), and
    // the first number in front of them as 20010001:1.0.1(7).
    BuildInfo GetBuildInfo() override { return {20010001, "1.0.1", 7}; }
};

class UIPSetSystemTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        ShopPageServices::Install(std::make_unique<Build>());
        // The source is static and outlives the fixture, so TearDown clears it again.
        SysParamMgr::SetDeviceIdSource([] { return std::string("device-42"); });
        // Each hook call becomes one entry such as "music off", which lets a test check the order
        // and number of calls as well as the state.
        ArchiveHooks::Current().mSetMusicOn = [this](bool on) { mAudio.push_back(std::string("music ") + (on ? "on" : "off")); };
        ArchiveHooks::Current().mSetSoundOn = [this](bool on) { mAudio.push_back(std::string("sound ") + (on ? "on" : "off")); };
    }
    void TearDown() override {
        ShopPageServices::Install(nullptr);
        SysParamMgr::SetDeviceIdSource(nullptr);
        MetaTest::TearDown();
    }
    template <typename Page>
    Page* Open() {
        // A page hidden earlier in the test can be handed back here instead of a new one, so a
        // test that needs a fresh page closes the others first.
        auto* page = UISystem::instance().CreateAndGetUIPage<Page>(MetaPages::PAGE_FOLDER);
        EXPECT_NE(page, nullptr);
        if (page) page->AnimationShow();
        Run(0.3f);
        return page;
    }
    static void Tap(engine::GameObject* go) {
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    static bool Shown(UIPageCore* page, const std::string& path) { return page->GetChildCtrl(path)->gameObject()->ActiveSelf(); }
    /// The stored value as a fresh start reads it: 1, 0, or -1 when absent.
    int Stored(std::string_view key) {
        // Drops unflushed writes, then reloads. This has a side effect the callers rely on:
        // afterwards Info() holds what was on disk and not what was in memory.
        Crash();
        // HasKey tells a key that was never written from one stored as 0.
        return SimpleLSManager::instance().HasKey(key) ? SimpleLSManager::instance().GetInt(key, -1) : -1;
    }

    std::vector<std::string> mAudio;
};

TEST_F(UIPSetSystemTest, EachSwitchFlipsItsFlagAudioAndMarksAndIsOnDiskAtOnceAlone) {
    struct Case {
        const char* button;
        std::string_view key;
        const char* open;
        const char* close;
        // The getter for music shares its name with a setter that takes a bool; the member type
        // declared here picks the getter.
        bool (PlayerArchiveInfo::*flag)() const;
        const char* audio;  // the audio switched; none for vibration
    };
    const Case cases[] = {
        {"Btn_setMus", LocalStorgeConst::IS_OPEN_AUDIO, "Btn_setMus/Audio_open", "Btn_setMus/Audio_close",
         &PlayerArchiveInfo::pIsOpenMusic, "music"},
        {"Btn_setSound", LocalStorgeConst::IS_OPEN_SOUND, "Btn_setSound/Audio_open", "Btn_setSound/Audio_close",
         &PlayerArchiveInfo::pIsOpenSound, "sound"},
        {"Btn_setVibrate", LocalStorgeConst::IS_OPEN_VIBRATE, "Btn_setVibrate/Vibrate_open", "Btn_setVibrate/Vibrate_close",
         &PlayerArchiveInfo::pIsOpenVibrate, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        UISystem::instance().CloseAllPage();
        // A new player has none of the three keys stored, which the check for -1 at the end of the
        // loop depends on.
        NewPlayer();
        mAudio.clear();
        auto* page = Open<UIPSetSystem>();
        EXPECT_TRUE(Shown(page, c.open));
        EXPECT_FALSE(Shown(page, c.close));

        // The exact list expected from one tap: a single entry for music or sound, an empty list
        // for vibration. A switch that also touched another audio channel would fail the
        // comparison.
        const auto calls = [&c](const char* state) {
            return c.audio ? std::vector<std::string>{std::string(c.audio) + " " + state} : std::vector<std::string>{};
        };
        // Cleared again because opening the page may itself have called the hooks.
        mAudio.clear();
        Tap(page->GetChildCtrl(c.button)->gameObject());
        EXPECT_EQ(mAudio, calls("off"));
        EXPECT_FALSE((Info().*c.flag)());
        EXPECT_FALSE(Shown(page, c.open));
        EXPECT_TRUE(Shown(page, c.close));
        EXPECT_EQ(Stored(c.key), 0);
        // Stored() has just reloaded the archive, so this tests the loading of the flag and not
        // merely the setter.
        EXPECT_FALSE((Info().*c.flag)()) << "read back off";

        mAudio.clear();
        // The page outlived the reload, so this tap has to flip the off value that was read back
        // from disk.
        Tap(page->GetChildCtrl(c.button)->gameObject());
        EXPECT_EQ(mAudio, calls("on"));
        EXPECT_TRUE(Shown(page, c.open));
        EXPECT_FALSE(Shown(page, c.close));
        EXPECT_EQ(Stored(c.key), 1);
        // The other two keys were never written.
        for (std::string_view other : {LocalStorgeConst::IS_OPEN_AUDIO, LocalStorgeConst::IS_OPEN_SOUND, LocalStorgeConst::IS_OPEN_VIBRATE})
            if (other != c.key) {
                // The expected -1 means absent. The flags start on, so comparing the flags would
                // not reveal a switch that also wrote the others' default of 1.
                EXPECT_EQ(Stored(other), -1) << other;
            }
    }
}

TEST_F(UIPSetSystemTest, ShowingAgainTakesTheMusicAndSoundSwitchedElsewhere) {
    auto* page = Open<UIPSetSystem>();
    page->Hide();
    // The pause menu switched music off meanwhile.
    Info().pIsOpenMusic(false);
    // Shows the same page again and checks the marks without running a frame, so they have to be
    // refreshed during the call itself.
    page->AnimationShow();
    EXPECT_FALSE(Shown(page, "Btn_setMus/Audio_open"));
    EXPECT_TRUE(Shown(page, "Btn_setMus/Audio_close"));
    // Sound was not changed, so its mark must not follow the music.
    EXPECT_TRUE(Shown(page, "Btn_setSound/Audio_open"));
}

TEST_F(UIPSetSystemTest, TheAboutPageTellsTheVersionWithItsCodeAndTheDeviceAndPlatformLine) {
    // Has to be set before the first opening of the about page, since its texts are filled once.
    SysParamMgr::instance().pCsPhone("400-800-1234");
    auto* page = Open<UIPSetSystem>();
    Tap(page->pBtn_about());
    Run(0.3f);
    auto* about = UISystem::instance().GetUIPage<UIPAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->pVisible());
    EXPECT_EQ(about->pTxtAbout()->GetText(), "Kivo Racer\nVersion: 1.0.1(7)\nSupport: 400-800-1234");
    EXPECT_EQ(about->pContent()->GetText(), "device-42\n20010001:1.0.1(7)");
    Tap(about->pBtn_back());
    Run(0.3f);
    EXPECT_FALSE(about->pVisible());
    // Kept for the next opening, filled once.
    Tap(page->pBtn_about());
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPAbout>(), about);
}

TEST_F(UIPSetSystemTest, TheHelpOpensAtItsTopEveryTimeInEachLanguage) {
    for (const char* lang : {"ENG", "CHS", "ZHT"}) {
        SCOPED_TRACE(lang);
        // Without clearing first, a text left from the previous language could hide one that is
        // missing in this language.
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        // Getting the key itself back would mean that the language has no such text.
        EXPECT_NE(Text("Help.Content"), "Help.Content");
        // size() counts bytes and not characters, so the limit is a rough guard against a stub.
        EXPECT_GT(Text("Help.Content").size(), 200u);
    }
    // The loop above ended with ZHT loaded; the scrolling below is checked with the English text.
    TextSystem::instance().ClearAll();
    TextSystem::instance().LoadGameTextFromConfig("ENG");
    auto* settings = Open<UIPSetSystem>();
    // The second round is the telling one: the first leaves the list scrolled down, so the page
    // has to return to the top by itself.
    for (int opening = 0; opening < 2; ++opening) {
        Tap(settings->pBtn_help());
        Run(0.3f);
        auto* help = UISystem::instance().GetUIPage<UIPHelp>();
        ASSERT_NE(help, nullptr);
        // A normalized position of 1 is the top and 0 the bottom.
        EXPECT_EQ(help->pScrollList()->VerticalNormalizedPosition(), 1.0f) << opening;
        help->pScrollList()->SetVerticalNormalizedPosition(0.0f);
        Frame();
        // Also guards the test itself: a text that fits its view has nothing to scroll, and the
        // check at the top would then prove nothing.
        EXPECT_LT(help->pScrollList()->VerticalNormalizedPosition(), 0.5f) << "the text is longer than its view";
        Tap(help->pBtn_back());
        Run(0.3f);
        EXPECT_FALSE(help->pVisible());
    }
}

TEST_F(UIPSetSystemTest, RatingOpensThePromptAndBackHidesTheSettings) {
    auto* page = Open<UIPSetSystem>();
    Tap(page->pBtnRating());
    Run(0.3f);
    auto* rating = UISystem::instance().GetUIPage<UIPGotoRating>();
    ASSERT_NE(rating, nullptr);
    EXPECT_TRUE(rating->pVisible());
    rating->Hide();
    Tap(page->pBtn_back());
    Run(0.3f);
    EXPECT_FALSE(page->pVisible());
    // The same pointer comes back, so going back hides the page without destroying it.
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPSetSystem>(), page) << "kept alive hidden";
}

}  // namespace
