/*
 * Drives a scene switch through the game's own state, scene and page managers, frame by frame.
 * ChangeToGameState with a scene name opens the loading page and puts GSBlank on top; the pump
 * then updates SceneMgr each frame while the load counts from 1 to 100, and at the end the
 * destination state is entered. The fixture records every count and every entry with its frame
 * number, and the tests compare those records. A scene that fails to load leads to the main menu,
 * and a second failure ends the switch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/state/GSBlank.h"
#include "app/state/GameStateMgr.h"
#include "app/state/SceneMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "ui/UISystem.h"
#include "ui_shop/UIPLoading.h"

namespace {

// The per-frame step of the scene manager, where the main object runs it: before the routines.
class Pump : public engine::Component {
protected:
    void Update() override { SceneMgr::instance().DoUpdate(0.016f); }
};

// What held at the moment a destination state was activated; looking afterwards could not show the
// order of events.
struct Entry {
    uint64_t frame = 0;
    std::string prev;
    std::string scene;
    // True when the page could no longer be found on entry, so it closed before the state took
    // over and not after.
    bool loadingPageGone = false;
};

class DestinationState : public GSBase {
public:
    DestinationState(std::string name, std::vector<Entry>& log) : GSBase(std::move(name)), mLog(log) {}
    void OnActivate(const std::string& prev) override {
        auto* scene = engine::SceneManager::GetActiveScene();
        mLog.push_back({engine::Runtime::Current()->FrameCount(), prev, scene ? scene->Name() : "",
                        UISystem::instance().GetUIPage("UIPLoading") == nullptr});
    }

private:
    std::vector<Entry>& mLog;
};

class SceneSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = engine::ResourcePath::Root();
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        // Clears what was loaded under the previous root, so that it is not served in place of the
        // test resources.
        engine::Resources::ClearCache();
        UISystem::SetAssetSource([](const std::string& path) -> engine::GameObject* {
            // Only the loading page can be built here; a request for another page gets null.
            if (path != "QyxUI/Page/UIPLoading") return nullptr;
            auto* rt = engine::RectTransform::Create("UIPLoading");
            rt->gameObject()->AddComponent<UIPageInterface>();
            engine::RectTransform::Create("Image_Art", rt)->gameObject()->AddComponent<engine::Image>();
            auto* bar = engine::RectTransform::Create("Slider_Progress", rt);
            // A template's bar may stand anywhere; the switch starts it at 0.
            bar->gameObject()->AddComponent<engine::Slider>()->SetValue(0.5f);
            engine::RectTransform::Create("Text_Progress", bar);
            return rt->gameObject();
        });
        UISystem::instance().DoInit();
        engine::GameObject* pump = engine::GameObject::Create("Pump");
        pump->AddComponent<Pump>();
        // The switch replaces the active scene. Without this the pump would go with the old one,
        // and SceneMgr would get no more updates before the state is entered.
        engine::GameObject::KeepAcrossLoads(pump);
        // The managers are singletons shared by all tests of the process, so what an earlier test
        // left is ended before the new start.
        SceneMgr::instance().DoTerminate();
        SceneMgr::instance().DoInit();
        SceneMgr::instance().SetProgressListener(
            [this](int count) { counts.push_back({runtime.FrameCount(), count}); });
        auto& gs = GameStateMgr::instance();
        gs.DoTerminate();
        gs.RegisterState(std::make_unique<GSBlank>());
        for (const char* name : {"GSMainMenu", "GSMissionChoose"}) gs.RegisterState(std::make_unique<DestinationState>(name, entries));
        // Without a scene name the state is entered at once. This gives the tests a known previous
        // state, and its own entry is then dropped from the log.
        gs.ChangeToGameState("GSMissionChoose");
        entries.clear();
    }
    void TearDown() override {
        UISystem::instance().CloseAllPage();
        UISystem::SetAssetSource(nullptr);
        // The states hold a reference to the fixture's entries but live in a singleton that
        // outlasts the fixture, so they must go before that vector does.
        GameStateMgr::instance().DoTerminate();
        SceneMgr::instance().DoTerminate();
        engine::ResourcePath::SetRoot(oldRoot);
        engine::Resources::ClearCache();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(0.016f);
    }

    std::filesystem::path oldRoot;
    engine::Runtime runtime;
    std::vector<std::pair<uint64_t, int>> counts;
    std::vector<Entry> entries;
};

TEST_F(SceneSwitchTest, CountsOneToHundredPacedByFramesThenEntersAFrameLater) {
    GameStateMgr::instance().ChangeToGameState("GSMainMenu", "UIMainScene");
    auto* page = UISystem::instance().GetUIPage("UIPLoading");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->pVisible());
    // While the scene loads, the blank state stands in for both the old and the new one.
    EXPECT_EQ(GameStateMgr::instance().GetTopActiveGameState()->name(), "GSBlank");
    Frames(60);

    ASSERT_EQ(counts.size(), 100u);
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i].second, static_cast<int>(i) + 1);
    // A frame ends the count at every multiple of 3: at most 3 counts per frame, 34 frames of counting.
    std::map<uint64_t, int> perFrame;
    // The first frame brings 1, 2 and 3, the 33rd brings 97, 98 and 99, and 100 comes alone in the
    // 34th: 33 * 3 + 1 = 100.
    for (auto& [frame, count] : counts) ++perFrame[frame];
    EXPECT_EQ(perFrame.size(), 34u);
    for (auto& [frame, n] : perFrame) EXPECT_LE(n, 3);

    ASSERT_EQ(entries.size(), 1u);
    // The state before the switch is reported, not the GSBlank that stood in between.
    EXPECT_EQ(entries[0].prev, "GSMissionChoose");
    EXPECT_EQ(entries[0].scene, "UIMainScene");
    EXPECT_TRUE(entries[0].loadingPageGone);
    // Activation is allowed in the frame of 100; the scene comes in on the next, the load reports done on
    // the one after, and that is where the state is entered.
    EXPECT_EQ(entries[0].frame, counts.back().first + 2);
}

TEST_F(SceneSwitchTest, TheLoadingPageReceivesZeroFirstThenEveryCountUpwards) {
    GameStateMgr::instance().ChangeToGameState("GSMainMenu", "UIMainScene");
    auto* page = UISystem::instance().GetUIPage("UIPLoading");
    ASSERT_NE(page, nullptr);
    auto* bar = page->GetChildCtrl<engine::Slider>("Slider_Progress");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Value(), 0.0f);  // before any count
    EXPECT_TRUE(counts.empty());
    float last = 0.0f;
    // 40 frames are enough for the 34 of counting and the 2 until the entry; the loop ends sooner
    // when the page closes.
    for (int frame = 0; frame < 40 && UISystem::instance().GetUIPage("UIPLoading"); ++frame) {
        Frames(1);
        // The bar belongs to the page, so its pointer must not be read once the page is gone.
        if (!UISystem::instance().GetUIPage("UIPLoading")) break;
        EXPECT_GE(bar->Value(), last) << "frame " << frame;
        last = bar->Value();
    }
    EXPECT_FLOAT_EQ(last, 1.0f);
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front().second, 1);
}

TEST_F(SceneSwitchTest, AMissingSceneFallsBackToTheMainMenuOnce) {
    engine::LogCapture capture;
    GameStateMgr::instance().ChangeToGameState("GSMissionChoose", "NoSuchScene");
    // Leaves room for the failed load and for a second full switch of about 36 frames.
    Frames(80);
    EXPECT_TRUE(capture.Contains("NoSuchScene"));
    // The single entry is the main menu's; the state first asked for is never entered without its
    // scene.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].scene, "UIMainScene");
    EXPECT_EQ(GameStateMgr::instance().GetTopActiveGameState()->name(), "GSMainMenu");
    EXPECT_EQ(UISystem::instance().GetUIPage("UIPLoading"), nullptr);
}

TEST_F(SceneSwitchTest, WhenTheMainMenuSceneFailsTooItStopsWithAnError) {
    engine::LogCapture capture;
    // The fallback itself cannot load: no resources at all.
    engine::ResourcePath::SetRoot(std::filesystem::path(KIVO_TEST_DATA_DIR) / "nothing-here");
    GameStateMgr::instance().ChangeToGameState("GSMissionChoose", "NoSuchScene");
    // Fewer than the 34 frames a full count takes, so the failure must show before a count could
    // finish.
    Frames(20);
    EXPECT_TRUE(capture.Contains("giving up"));
    EXPECT_TRUE(entries.empty());
    // The loading page is closed even though no state follows it.
    EXPECT_EQ(UISystem::instance().GetUIPage("UIPLoading"), nullptr);
}

}  // namespace
