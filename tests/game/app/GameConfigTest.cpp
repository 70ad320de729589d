/*
 * Checks the shell's toolbox in GameConfig, the play counters of KivoGame, the messages from the
 * host and the timed calls of MainObj, all inside the test process. A Runtime made in each test
 * supplies the clock, and Step moves it one frame, so delays are counted in exact frames.
 * Singletons, static callbacks and the preference store outlive a test; those that were replaced
 * are put back at its end. Tests that touch saved values first move the store to a folder of their
 * own.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GameConfig.h"
#include "app/GameConfigAdServices.h"
#include "app/KivoGame.h"
#include "app/MainObj.h"
#include "app/audio/AudioSystem.h"
#include "app/rpc/LogicRpcCollector.h"
#include "app/state/GSBlank.h"
#include "app/state/GameStateMgr.h"
#include "data/config/SysParamMgr.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundation/SimpleLSManager.h"
#include "ui/UIPageInterface.h"
#include "ui/UISystem.h"

namespace {

// Gives each test a runtime and a ready GameConfig. The runtime is declared last, so it is
// destroyed first, while the members that its callbacks use still exist.
class ToolboxTest : public ::testing::Test {
protected:
    void SetUp() override { GameConfig::Init(); }
    // The frame on which each call came, counted from the frame of the DelayDo call (0).
    std::vector<int> calledOn;
    int frame = 0;
    // The number goes up before the step, so a callback that reads it sees the frame it runs in:
    // the first step after a DelayDo call is frame 1.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            runtime.Step(0.1f);
        }
    }
    engine::Runtime runtime;
};

TEST_F(ToolboxTest, DelayDoByFramesAndSeconds) {
    GameConfig& config = *GameConfig::instance();
    // An empty seconds value selects the form of DelayDo that counts frames; otherwise the form
    // with seconds is used.
    struct Case {
        int frames;
        std::optional<float> seconds;
        int expected;
    };
    // Frames of 0.1 s: 0, negative and 1 frame call on the next frame; 3 frames on the third;
    // 0 or negative seconds on the next frame; 0.25 s once 0.3 s have passed.
    const std::vector<Case> cases = {{0, {}, 1}, {-4, {}, 1}, {1, {}, 1}, {3, {}, 3},
                                     {0, 0.0f, 1}, {0, -1.0f, 1}, {0, 0.25f, 3}};
    // -1 marks a call that did not come, a value no frame can have.
    std::vector<int> got(cases.size(), -1);
    for (size_t i = 0; i < cases.size(); ++i) {
        // The index is captured by value, since the loop variable is gone when the call comes.
        auto cb = [this, &got, i] { got[i] = frame; };
        if (cases[i].seconds) config.DelayDo(*cases[i].seconds, cb);
        else config.DelayDo(cases[i].frames, cb);
    }
    // Two frames more than the longest delay: a call that came twice would overwrite its entry
    // with a later frame and fail the comparison.
    Frames(5);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(got[i], cases[i].expected) << "case " << i;
    EXPECT_EQ(config.PendingDelayDoCount(), 0u);
}

TEST_F(ToolboxTest, HandlesCountAcrossBothFormsAndStopOnlyCancelsPendingCalls) {
    GameConfig& config = *GameConfig::instance();
    int calls = 0;
    int a = config.DelayDo(1, [&] { ++calls; });
    int b = config.DelayDo(0.5f, [&] { ++calls; });
    int c = config.DelayDo(2, [&] { ++calls; });
    // Both forms draw from one counter, so a handle names one call whichever form made it, and
    // StopDelayDo needs no hint about the kind.
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(c, b + 1);
    Frames(1);
    EXPECT_FALSE(config.StopDelayDo(a));  // already called
    EXPECT_TRUE(config.StopDelayDo(b));
    // A handle is spent once its call has run or was stopped. Stopping it again, or stopping a
    // handle that was not given out, returns false and changes nothing.
    EXPECT_FALSE(config.StopDelayDo(b));
    EXPECT_FALSE(config.StopDelayDo(9999));
    Frames(10);
    // The calls of a and c; b was stopped in time, and the failed stops did not touch c.
    EXPECT_EQ(calls, 2);
}

TEST_F(ToolboxTest, AGameSoundWithADelayGivesNoneAndPlaysOnceTheDelayHasPassed) {
    // The null output needs no sound hardware, yet sounds are still listed as playing.
    engine::AudioDevice::Open(engine::AudioOutput::Null);
    AudioSystem& audio = AudioSystem::instance();
    audio.DoInit();
    auto playing = [&] { return audio.pSound().GetSoundList(ESoundType::Game).size(); };
    // Counts are compared with this one, because the audio system is shared and may already hold
    // sounds.
    const size_t before = playing();
    // No sound exists yet when the call returns, so there is nothing to hand out. A caller who
    // needs the sound object must play without a delay.
    EXPECT_EQ(GameConfig::PlayGameSound("getcoin", 0.25f), nullptr);
    EXPECT_EQ(playing(), before);
    Frames(2);  // 0.2 s
    EXPECT_EQ(playing(), before);
    Frames(1);  // 0.3 s
    EXPECT_EQ(playing(), before + 1);
    EXPECT_NE(GameConfig::PlayGameSound("getcoin", 0.0f), nullptr);  // no delay: at once
    EXPECT_EQ(playing(), before + 2);
}

TEST_F(ToolboxTest, ASpriteTheAtlasLacksIsAskedForOnce) {
    int asked = 0;
    // The source answers that it has no such sprite. That answer has to be remembered like a found
    // sprite, or each lookup of a missing icon would ask again.
    GameConfig::SetSpriteSource([&](const std::string&) -> std::optional<engine::SpriteInfo> {
        ++asked;
        return std::nullopt;
    });
    EXPECT_FALSE(GameConfig::GetSprite("NoSuchIcon"));
    EXPECT_FALSE(GameConfig::GetSprite("NoSuchIcon"));
    EXPECT_EQ(asked, 1);
    // The source holds a reference to the local counter and must be removed before the counter
    // goes away.
    GameConfig::SetSpriteSource(nullptr);
}

TEST_F(ToolboxTest, ScrollToAnEntryClampsAndKeepsAnAxisWithNothingToScroll) {
    auto* root = engine::RectTransform::Create("Scroll");
    // A view of 400 by 300 over content of 400 by 1300 leaves a range of 0 across and 1000 down.
    // Dividing by the range would fail on the first axis, which is what this test is about.
    root->SetSizeDelta({400.0f, 300.0f});
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = engine::RectTransform::Create("Content", root);
    content->SetSizeDelta({400.0f, 1300.0f});  // as wide as the view: nothing to scroll across
    scroll->SetViewport(root);
    scroll->SetContent(content);
    scroll->SetNormalizedPosition({0.3f, 0.5f});
    auto* centred = engine::RectTransform::Create("Centred", content);
    centred->SetSizeDelta({50.0f, 50.0f});
    // 120 units beside the middle: centring it would need a move across, which the content does
    // not allow.
    centred->SetLocalPosition({120.0f, 0.0f, 0.0f});
    // Read back instead of taken as 0.3, because the scroll view decides what it reports on an
    // axis without range.
    float before = scroll->NormalizedPosition().x;
    engine::Vector2 at = GameConfig::CenteredPosition(scroll, centred);
    EXPECT_FLOAT_EQ(at.x, before);  // the fixed axis stays, with no division by zero
    // An item far beyond the end gives the end of the range.
    auto* far = engine::RectTransform::Create("Far", content);
    far->SetSizeDelta({50.0f, 50.0f});
    far->SetLocalPosition({0.0f, 50000.0f, 0.0f});
    // 50000 units lie far outside the range of 1000, so the result must stop at 1, and at 0 for
    // the opposite side below.
    EXPECT_FLOAT_EQ(GameConfig::CenteredPosition(scroll, far).y, 1.0f);
    far->SetLocalPosition({0.0f, -50000.0f, 0.0f});
    EXPECT_FLOAT_EQ(GameConfig::CenteredPosition(scroll, far).y, 0.0f);
}

TEST_F(ToolboxTest, ScrollToAnEntryInRangeCentresItOnTheNextFrameAtOnceOrOverUnscaledTime) {
    auto* root = engine::RectTransform::Create("Scroll");
    root->SetSizeDelta({400.0f, 300.0f});
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = engine::RectTransform::Create("Content", root);
    content->SetSizeDelta({400.0f, 1300.0f});
    scroll->SetViewport(root);
    scroll->SetContent(content);
    scroll->SetNormalizedPosition({0.0f, 0.5f});
    // Places an item at a height measured from the middle of the content; positive values lie
    // above it.
    auto item = [&](const char* name, float y) {
        auto* rt = engine::RectTransform::Create(name, content);
        rt->SetSizeDelta({50.0f, 50.0f});
        rt->SetLocalPosition({0.0f, y, 0.0f});
        return rt;
    };
    // The height of an item's centre above the centre of the view, in world units. It is 0 when
    // the item is centred, which checks the visible result and not only the scroll value.
    auto centredY = [&](engine::RectTransform* rt) {
        return GameConfig::GetWidgetWorldPoint(rt).y - GameConfig::GetWidgetWorldPoint(root).y;
    };
    auto* upper = item("Upper", 200.0f);
    const float want = GameConfig::CenteredPosition(scroll, upper).y;
    EXPECT_NEAR(want, 0.7f, 1e-4f);  // 200 of the 1000 that can scroll, above the middle
    // A time of 0 still waits for the next frame: a list filled in this frame has its final sizes
    // only after its layout has run.
    GameConfig::ScrollRectSelectObject(scroll, upper, 0.0f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.5f);  // waits for the list's layout
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, want);
    EXPECT_NEAR(centredY(upper), 0.0f, 1e-2f);

    // Over 0.3 s of unscaled time, also with the game paused.
    runtime.SetTimeScale(0.0f);
    auto* lower = item("Lower", -300.0f);
    const float from = scroll->NormalizedPosition().y;
    // By the same sum as above, -300 of 1000 gives 0.5 - 0.3 = 0.2, so the list has to move down
    // from 0.7.
    const float to = GameConfig::CenteredPosition(scroll, lower).y;
    ASSERT_LT(to, from);
    GameConfig::ScrollRectSelectObject(scroll, lower, 0.3f);
    Frames(2);  // the start frame, then 0.1 s
    // One of the three tenths has passed, so the position must lie strictly between the two ends.
    // The curve of the movement is left open.
    float mid = scroll->NormalizedPosition().y;
    EXPECT_LT(mid, from);
    EXPECT_GT(mid, to);
    // Three more frames bring the movement to 0.4 s, past its 0.3 s, and it must have stopped
    // exactly on the target without overshooting.
    Frames(3);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, to);
    EXPECT_NEAR(centredY(lower), 0.0f, 1e-2f);
    runtime.SetTimeScale(1.0f);
}

TEST(ToolboxRects, SetPixelWidthKeepsTheLeftEdgeAndSetPixelHeightTheTopEdge) {
    engine::Runtime runtime;
    auto* parent = engine::RectTransform::Create("Parent");
    parent->SetSizeDelta({400.0f, 300.0f});
    struct Case {
        engine::RectTransform* parent;
        engine::Vector2 anchorMin, anchorMax;
    };
    // The first node is stretched between anchors that span 200 by 180 of its parent, so offsets
    // of 10 and 5 leave 180 by 170. The second has no parent, so its anchors span nothing and its
    // offsets alone make 180 by 190. A width is not the same as the size delta in the stretched
    // case, which is why both are tried.
    for (const Case& c : {Case{parent, {0.25f, 0.2f}, {0.75f, 0.8f}}, Case{nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}}}) {
        auto* rt = engine::RectTransform::Create("Node", c.parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetOffsetMin({10.0f, 5.0f});
        rt->SetOffsetMax({-10.0f + (c.parent ? 0.0f : 200.0f), -5.0f + (c.parent ? 0.0f : 200.0f)});
        const engine::Vector2 min = rt->OffsetMin(), max = rt->OffsetMax();
        // Keeping the left edge means that only the right offset moves: to -90 for the stretched
        // node, since 200 - 10 - 90 = 100, and to 110 for the one without a parent.
        GameConfig::SetPixelWidth(rt, 100.0f);
        EXPECT_FLOAT_EQ(GameConfig::GetPixelWidth(rt), 100.0f) << (c.parent ? "stretched" : "no parent");
        EXPECT_FLOAT_EQ(rt->OffsetMin().x, min.x);  // the left edge stays
        EXPECT_FLOAT_EQ(rt->OffsetMax().y, max.y);
        // Here the top edge is kept, so the lower offset moves up: to 125 for the stretched node,
        // since 180 - 5 - 125 = 50, and to 145 for the other.
        GameConfig::SetPixelHeight(rt, 50.0f);
        EXPECT_FLOAT_EQ(GameConfig::GetPixelHeight(rt), 50.0f) << (c.parent ? "stretched" : "no parent");
        EXPECT_FLOAT_EQ(rt->OffsetMax().y, max.y);  // the top edge stays
        EXPECT_FLOAT_EQ(GameConfig::GetPixelWidth(rt), 100.0f);
    }
}

// Empty pages that differ only in type and name. The asset source in the test makes a page modal
// when its path contains "Modal", so renaming these classes changes the test.
class UIPAdTestModalA : public UIPageCore {};
class UIPAdTestModalB : public UIPageCore {};
class UIPAdTestPlain : public UIPageCore {};

// Records the orders for the small video ad. The list is not owned and starts as null, so it must
// be set before a page is shown.
struct FakeAds : GameConfigAdServices {
    bool canShow = true;
    std::vector<std::string>* calls = nullptr;
    bool CanShowVideoAd() override { return canShow; }
    void ShowSmallWindowsAds() override { calls->push_back("show"); }
    void HideSmallWindowsAds() override { calls->push_back("hide"); }
};

TEST(ToolboxAds, AModalPageHidesTheSmallVideoAdAndTheLastOneToHideShowsItAgain) {
    engine::Runtime runtime;
    std::vector<std::string> calls;
    auto ads = std::make_unique<FakeAds>();
    // Kept because Install takes the ownership; the pointer is valid until the services are
    // replaced at the end of the test.
    FakeAds* fake = ads.get();
    fake->calls = &calls;
    GameConfigAdServices::Install(std::move(ads));
    UISystem::SetAssetSource([](const std::string& path) -> engine::GameObject* {
        // The part after the last slash becomes the object's name. Without a slash rfind gives
        // npos, and adding 1 wraps to 0, so the whole path is used.
        auto* rt = engine::RectTransform::Create(path.substr(path.rfind('/') + 1));
        rt->gameObject()->AddComponent<UIPageInterface>()->mModal = path.find("Modal") != std::string::npos;
        return rt->gameObject();
    });
    UISystem::instance().DoInit();
    GameConfig::Init();
    auto* a = UISystem::instance().CreateAndGetUIPage<UIPAdTestModalA>("QyxUI/Page/");
    auto* b = UISystem::instance().CreateAndGetUIPage<UIPAdTestModalB>("QyxUI/Page/");
    auto* plain = UISystem::instance().CreateAndGetUIPage<UIPAdTestPlain>("QyxUI/Page/");
    ASSERT_TRUE(a && b && plain);
    a->Show();
    b->Show();
    // Each modal page that opens asks for the ad to be hidden, also when it already is, so hiding
    // must be harmless when repeated.
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "hide"}));
    a->Hide();  // another modal page still stands over the ad's place
    EXPECT_EQ(calls.size(), 2u);
    b->Hide();
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "hide", "show"}));
    plain->Show();
    // A page that is not modal leaves the ad alone: the list at the end has no entry for it.
    plain->Hide();
    fake->canShow = false;  // own video ads may not show: it stays hidden
    a->Show();
    a->Hide();
    // One entry more than before: opening still hides the ad, but closing asks CanShowVideoAd
    // first and gets a no.
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "hide", "show", "hide"}));

    // Pages are closed while the services are still installed, since closing a modal page can call
    // them. Only then are the callbacks and the services removed, because the list they write to
    // is local.
    UISystem::instance().CloseAllPage();
    UISystem::SetAssetSource(nullptr);
    UISystem::SetOnModalPageShowCallback(nullptr);
    UISystem::SetOnModalPageHideCallback(nullptr);
    GameConfigAdServices::Install(nullptr);
}

TEST(PlayCounters, FreshStoreReadsZeroAndARatingStoresOne) {
    engine::Runtime runtime;
    // A store of its own: the counters are saved, and the player's save must stay untouched.
    auto folder = std::filesystem::temp_directory_path() / ("kivo_counters_" + std::to_string(::getpid()));
    engine::PreferenceStore::SetLocation(folder / "preferences.db");
    auto& ls = SimpleLSManager::instance();
    // Removes the keys, so the zero values checked below come from missing entries.
    for (const char* key : {KivoGame::KEY_RATE, KivoGame::KEY_ENTER_GAME_COUNT, KivoGame::KEY_PLAY_COUNT}) ls.DeleteKey(key);
    KivoGame::DoInit();
    KivoGame* game = KivoGame::instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->pEnterGameCount(), 0);
    EXPECT_FALSE(game->pIsRate());
    game->AddEnterCount();
    // Written behind the object's back: pPlayCount() still gives 0 after the second DoInit, so the
    // object keeps the value it read when it was made.
    ls.SetInt(KivoGame::KEY_PLAY_COUNT, 7);
    KivoGame::DoInit();  // neither a second object nor a second read
    EXPECT_EQ(KivoGame::instance(), game);
    EXPECT_EQ(game->pPlayCount(), 0);
    // AddEnterCount has stored its new value by itself, without a separate save by the caller.
    EXPECT_EQ(ls.GetInt(KivoGame::KEY_ENTER_GAME_COUNT), 1);
    game->RateLike();
    EXPECT_TRUE(game->pIsRate());
    EXPECT_TRUE(game->pIsRateLike());
    EXPECT_EQ(ls.GetInt(KivoGame::KEY_RATE), 1);
    engine::PreferenceStore::SetLocation({});
    std::filesystem::remove_all(folder);
}

// Has the blank state's name without its work on activation, so the upgrade routine can be watched
// without a scene being loaded.
class QuietBlank : public GSBlank {
public:
    void OnActivate(const std::string&) override {}
};

// Sets the flag only after the awaited routine has ended. The flag is reached through a pointer
// and must outlive the routine.
engine::Routine AwaitUpgradeRoutine(KivoGame* game, bool* ended) {
    co_await game->CorTryShowUpgradePage(2, "https://kivo.example/update");
    *ended = true;
}

TEST(PlayCounters, TheUpgradeRoutineWaitsAFrameAtATimeForAStateOtherThanTheBlankOne) {
    engine::Runtime runtime;
    GameStateMgr& states = GameStateMgr::instance();
    states.DoTerminate();
    states.RegisterState(std::make_unique<QuietBlank>());
    states.RegisterState(std::make_unique<GSBase>("GSMainMenu"));
    auto folder = std::filesystem::temp_directory_path() / ("kivo_upgrade_" + std::to_string(::getpid()));
    engine::PreferenceStore::SetLocation(folder / "preferences.db");  // the counters read a store of their own
    KivoGame::DoInit();
    KivoGame* game = KivoGame::instance();
    ASSERT_NE(game, nullptr);
    bool ended = false;
    game->StartRoutine(AwaitUpgradeRoutine(game, &ended));
    // Two frames in each waiting phase: a routine that merely skipped a single frame would have
    // ended by the second one.
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_FALSE(ended);  // no state yet: the boot page
    states.ChangeToGameState(GSBlank::STATE_NAME);
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_FALSE(ended);  // a scene switch is under way
    states.ChangeToGameState("GSMainMenu");
    // One frame is enough, since the routine looks at the state again on each frame.
    runtime.Step(0.016f);
    EXPECT_TRUE(ended);
    states.DoTerminate();
    engine::PreferenceStore::SetLocation({});
    std::filesystem::remove_all(folder);
}

TEST(HostBridge, RealFinishQuitsOnlyOnOne) {
    engine::Runtime runtime;
    LogicRpcCollector& rpc = LogicRpcCollector::instance();
    // Only the exact text "1" quits. The list holds texts that a number parser or a search for the
    // digit would accept, such as " 1" and "11".
    for (const char* flag : {"", "0", "11", " 1", "true"}) {
        engine::Application::ResetQuit();
        rpc.RealFinish(flag);
        EXPECT_FALSE(engine::Application::QuitRequested()) << "'" << flag << "'";
    }
    // By name, as the host sends it.
    runtime.PostMessage(LogicRpcCollector::OBJECT_NAME, "RealFinish", std::string("1"));
    runtime.Step(0.016f);
    EXPECT_TRUE(engine::Application::QuitRequested());
    // The request is kept in a static flag and would otherwise carry over into the next test.
    engine::Application::ResetQuit();
}

TEST(HostBridge, ALaterCollectorRemovesItselfAndAnswersWithoutADialogDoNothing) {
    engine::Runtime runtime;
    LogicRpcCollector& first = LogicRpcCollector::instance();
    auto* second = engine::GameObject::Create("Later")->AddComponent<LogicRpcCollector>();
    runtime.Step(0.016f);
    // The later object gives way during its first frame, and instance() still names the first, so
    // host messages have a single receiver.
    EXPECT_TRUE(second->IsGone());
    EXPECT_EQ(&LogicRpcCollector::instance(), &first);
    // Answers of the host with no dialog open and no SIM change nothing: no quit, no save, no parameter.
    auto folder = std::filesystem::temp_directory_path() / ("kivo_host_" + std::to_string(::getpid()));
    engine::PreferenceStore::SetLocation(folder / "preferences.db");
    engine::Application::ResetQuit();
    // A known code, so that the empty one sent below would be noticed if it replaced it.
    SysParamMgr::instance().pIMSICode("46001");
    first.AndroidOKBack();
    first.AndroidCancelBack();
    first.SetIMSICode("");
    runtime.Step(0.016f);
    EXPECT_FALSE(engine::Application::QuitRequested());
    // The store was moved to a new folder just before, so any unsaved change would have to come
    // from the three answers.
    EXPECT_FALSE(engine::PreferenceStore::Shared().HasUnsavedChanges());
    EXPECT_EQ(SysParamMgr::instance().pIMSICode(), "46001");
    engine::PreferenceStore::SetLocation({});
    std::filesystem::remove_all(folder);
}

TEST(HostBridge, SimCodesReachTheSystemParameters) {
    engine::Runtime runtime;
    // Creates the collector. Messages are sent to an object by name, so it must exist before they
    // are posted.
    LogicRpcCollector::instance();
    SysParamMgr& params = SysParamMgr::instance();
    params.pIMSICode("");
    params.pSimCardProvince("");
    runtime.PostMessage(LogicRpcCollector::OBJECT_NAME, "SetIMSICode", std::string("460001234567890"));
    runtime.PostMessage(LogicRpcCollector::OBJECT_NAME, "SetSimCardProvince", std::string("Guangdong"));
    // Both messages were posted before this step, and one frame delivers them both.
    runtime.Step(0.016f);
    EXPECT_EQ(params.pIMSICode(), "460001234567890");
    EXPECT_EQ(params.pSimCardProvince(), "Guangdong");
    // No SIM: the code stays as it was.
    runtime.PostMessage(LogicRpcCollector::OBJECT_NAME, "SetIMSICode", std::string(""));
    runtime.Step(0.016f);
    EXPECT_EQ(params.pIMSICode(), "460001234567890");
    // The parameters are shared by the process, so they are emptied again for later tests.
    params.pIMSICode("");
    params.pSimCardProvince("");
}

TEST(TimedCalls, NextFrameAndCountDown) {
    engine::Runtime runtime;
    // The main object is made with services that are all left empty, since timed calls need none
    // of them. They must be set before the component is added.
    MainObj::Services none;
    MainObj::SetServices(none);
    MainObj* main = engine::GameObject::Create("Main")->AddComponent<MainObj>();
    std::vector<std::string> calls;
    main->InvokeNextFrame([&](const std::any&) { calls.push_back("next 0"); }, 0, {});
    main->InvokeNextFrame([&](const std::any&) { calls.push_back("next 2"); }, 2, {});
    main->InvokeCountDown(0.05f, [&](const std::any& p) { calls.push_back(std::any_cast<std::string>(p)); }, std::string("count"));
    // Frozen time separates the two kinds of call: those counted in frames go on, while the
    // count-down stands still.
    runtime.SetTimeScale(0.0f);
    runtime.Step(0.1f);
    // A count of 0 comes on the first frame and a count of 2 on the second, so neither runs inside
    // the call that ordered it.
    EXPECT_EQ(calls, (std::vector<std::string>{"next 0"}));
    runtime.Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"next 0", "next 2"}));
    runtime.Step(0.1f);  // a time scale of 0 holds the count-down
    EXPECT_EQ(calls.size(), 2u);
    runtime.SetTimeScale(1.0f);
    // Each frame of 0.1 s is longer than the count-down of 0.05 s; the second one leaves room for
    // it to end a frame later.
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    // The parameter travels in a std::any and comes back as the same std::string. Text passed as a
    // bare literal would be stored as a char pointer, and this cast would throw.
    EXPECT_EQ(calls.back(), "count");
    MainObj::SetServices(std::nullopt);
}

TEST(TimedCalls, ModelSwapWithoutTimeSwapsAtOnce) {
    engine::Runtime runtime;
    MainObj::SetServices(MainObj::Services{});
    MainObj* main = engine::GameObject::Create("Main")->AddComponent<MainObj>();
    auto* shown = engine::GameObject::Create("New");
    // The first argument is null, so there is no old model to hide, and a time of 0 leaves no
    // animation. The new model is still set to scale 0 at once and grows to 1 only in the frames
    // after it, so a caller must not expect full size on return.
    main->HideAndShowAnim(nullptr, shown->transform(), 0.0f);
    EXPECT_FLOAT_EQ(shown->transform()->LocalScale().x, 0.0f);
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    EXPECT_FLOAT_EQ(shown->transform()->LocalScale().x, 1.0f);
    MainObj::SetServices(std::nullopt);
}

}  // namespace
