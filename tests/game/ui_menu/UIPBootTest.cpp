#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/state/GSBlank.h"
#include "app/state/GameStateMgr.h"
#include "data/ItemSystem.h"
#include "data/archive/IPlayerArchive.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/SimpleLSManager.h"
#include "engine/ui/PointerEventData.h"
#include "ui/EventClickListener.h"
#include "ui/UISystem.h"
#include "ui_menu/UIPBoot.h"

namespace {

// Global because the state object is owned by the state manager; SetUp sets it to 0, so counts do
// not add up over the tests.
int gEntries = 0;

// Counts the switches the page asks for instead of loading a scene.
class CountingBlank : public GSBlank {
public:
    void OnActivate(const std::string&) override { ++gEntries; }
};

class UIPBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        gEntries = 0;
        // The source is in place before UISystem starts and before the page is requested. It knows
        // two paths and returns null for others.
        UISystem::SetAssetSource([](const std::string& path) -> engine::GameObject* {
            if (path == "SystemPage/UIPSysBlockOP") {
                auto* block = engine::RectTransform::Create("UIPSysBlockOP");
                block->gameObject()->AddComponent<UIPageInterface>();
                return block->gameObject();
            }
            if (path != "QyxUI/Page/UIPBoot") return nullptr;
            auto* rt = engine::RectTransform::Create("UIPBoot");
            rt->gameObject()->AddComponent<UIPageInterface>();
            engine::RectTransform::Create("Image_BG", rt);
            engine::RectTransform::Create("Btn_Tap", rt);
            return rt->gameObject();
        });
        UISystem::instance().DoInit();
        auto& gs = GameStateMgr::instance();
        // States left from an earlier test are dropped before the counting one is registered.
        gs.DoTerminate();
        gs.RegisterState(std::make_unique<CountingBlank>());
        gs.RegisterState(std::make_unique<GSBase>("GSMainMenu"));
        page = UISystem::instance().CreateAndGetUIPage<UIPBoot>("QyxUI/Page/");
        ASSERT_NE(page, nullptr);
        bg = page->pBgImage();
        page->Show();
    }
    void TearDown() override {
        UISystem::instance().CloseAllPage();
        UISystem::SetAssetSource(nullptr);
        GameStateMgr::instance().DoTerminate();
    }
    // Advance to the time (seconds since showing) in frames of 0.1 s.
    void Until(double seconds) {
        // The times are absolute, counted from showing. The slack of half a frame absorbs the
        // rounding error of adding 0.1 repeatedly: Until(0.2) runs exactly two frames, where a
        // plain comparison could run one more or less.
        while (now + 0.05 < seconds) {
            runtime.Step(0.1f);
            UISystem::Update(0.1f);
            now += 0.1;
        }
    }
    // A tap on the background, as the click listener delivers it.
    void Tap() {
        // Without a listener or a handler the tap goes nowhere and nothing fails, so tests check
        // its effect on the page.
        if (auto* listener = bg->GetComponentExact<EventClickListener>(); listener && listener->onPointerClick) {
            engine::PointerEventData data;
            listener->onPointerClick(data, bg);
        }
    }

    engine::Runtime runtime;
    UIPBoot* page = nullptr;
    engine::GameObject* bg = nullptr;
    double now = 0.0;
};

TEST_F(UIPBootTest, ATapInTheFirstHalfSecondDoesNothing) {
    EXPECT_FALSE(page->pBtnTap()->ActiveSelf());
    Until(0.2);
    Tap();
    EXPECT_FALSE(page->pIsClick());
    // Well past five seconds there is still no entry, so the early tap was dropped and not kept
    // for later.
    Until(6.0);
    EXPECT_EQ(gEntries, 0);
    EXPECT_TRUE(page->pBtnTap()->ActiveSelf());
}

TEST_F(UIPBootTest, ATapAtOneSecondEntersAtFiveSeconds) {
    // This tap is accepted at once, but the switch waits: none by 4.8 seconds, one by 5.1.
    Until(1.0);
    Tap();
    EXPECT_TRUE(page->pIsClick());
    Until(4.8);
    EXPECT_EQ(gEntries, 0);
    Until(5.1);
    EXPECT_EQ(gEntries, 1);
    EXPECT_EQ(GameStateMgr::instance().GetGameState("GSBlank")->name(), "GSBlank");
    auto* blank = static_cast<GSBlank*>(GameStateMgr::instance().GetGameState("GSBlank"));
    EXPECT_EQ(blank->mDstGSName, "GSMainMenu");
    EXPECT_EQ(blank->mDstSceneName, "UIMainScene");
}

TEST_F(UIPBootTest, TwoTapsAfterFiveSecondsEnterOnce) {
    Until(5.5);
    EXPECT_EQ(gEntries, 0);
    Tap();
    // The second tap comes before any frame has run, so the page itself must remember that it was
    // clicked.
    Tap();
    Until(7.0);
    EXPECT_EQ(gEntries, 1);
}

TEST_F(UIPBootTest, EnteringTheGameCountsAGameStartAndFlushesIt) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("boot-archive-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::PreferenceStore::SetLocation(dir / "prefs.db");
    auto oldRoot = engine::ResourcePath::Root();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    ItemSystem::instance().DoInitialize();
    // Stored before the archive initializes, since that is when it is read. The first number is
    // the count of game starts, so 4 must become 5, and not 6 after two taps.
    SimpleLSManager::instance().SetString("Key_OtherAccCnt", "4,1");
    PlayerArchiveMgr::instance().DoInitialize();

    Until(5.5);
    Tap();
    Tap();
    Until(6.0);
    EXPECT_EQ(PlayerArchiveMgr::instance().pPlayerArchiveInfo()->mEnterGameAccCnt, 5u);
    engine::PreferenceStore::SetLocation(dir / "prefs.db");  // what reached the disk
    // The stored row had two numbers and comes back with nine: the 1 is kept and the rest are
    // filled with 0.
    EXPECT_EQ(SimpleLSManager::instance().GetString("Key_OtherAccCnt"), "5,1,0,0,0,0,0,0,0");

    // The checks above are EXPECT, so this also runs after one has failed. An ASSERT would return
    // early and leave the resource root and the store location changed for later tests. The store
    // is moved away before its folder is deleted.
    IPlayerArchive::Install(nullptr);
    ItemSystem::instance().DoTerminate();
    engine::ResourcePath::SetRoot(oldRoot);
    engine::PreferenceStore::SetLocation({});
    fs::remove_all(dir);
}

}  // namespace
