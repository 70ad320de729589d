#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdMob.h"
#include "engine/ads/AdMobBannerView.h"
#include "engine/ads/AdMobInterstitialAd.h"
#include "engine/ads/AdMobRewardedAd.h"
#include "engine/ads/AdStandIn.h"
#include "engine/ads/VideoAdInitializationListener.h"
#include "engine/ads/VideoAdLoadListener.h"
#include "engine/ads/VideoAdNetwork.h"
#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace {

using engine::AdStandIn;
using engine::AdStandInBehaviour;

// Every listener call as one line, in order.
struct Recorder : engine::VideoAdInitializationListener, engine::VideoAdLoadListener, engine::VideoAdShowListener {
    std::vector<std::string> calls;
    void OnInitializationComplete() override { calls.push_back("init"); }
    void OnInitializationFailed(engine::VideoAdInitializationError, const std::string& m) override { calls.push_back("init failed: " + m); }
    void OnAdLoaded(const std::string& id) override { calls.push_back("loaded " + id); }
    // A no-fill is recorded without its message and other errors with it, so the expected lines
    // read "load failed p no fill" and "load failed p server busy".
    void OnAdFailedToLoad(const std::string& id, engine::VideoAdLoadError e, const std::string& m) override {
        calls.push_back("load failed " + id + (e == engine::VideoAdLoadError::NoFill ? " no fill" : " " + m));
    }
    void OnShowFailure(const std::string& id, engine::VideoAdShowError, const std::string&) override { calls.push_back("show failed " + id); }
    void OnShowStart(const std::string& id) override { calls.push_back("start " + id); }
    void OnShowClick(const std::string& id) override { calls.push_back("click " + id); }
    void OnShowComplete(const std::string& id, engine::VideoAdCompletionState s) override {
        const char* state = s == engine::VideoAdCompletionState::Completed ? "completed"
                            : s == engine::VideoAdCompletionState::Skipped ? "skipped" : "unknown";
        calls.push_back(std::string("complete ") + id + " " + state);
    }
    // The empty case is handled first because back() on an empty vector is undefined.
    std::string Last() const { return calls.empty() ? "" : calls.back(); }
};

struct StandInFixture : ::testing::Test {
    // Declared first so that it exists before VideoAdNetwork::Current() initialises the reference
    // below; members are built in declaration order.
    engine::Runtime runtime;
    Recorder rec;
    engine::VideoAdNetwork& video = engine::VideoAdNetwork::Current();

    // Steps frames of 0.1 s for the given seconds.
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 3.8 s gives 38 steps even if the
        // float product falls just under 38.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) runtime.Step(0.1f);
    }
    // Completes initialisation in one frame and clears the record, so later checks see only load
    // and show calls. A failed ASSERT here leaves this helper, not the test that called it.
    void StartVideo() {
        video.Initialize("1234", false, &rec);
        runtime.Step(0.1f);
        ASSERT_EQ(rec.Last(), "init");
        rec.calls.clear();
    }
    // The text must be valid, because the result is dereferenced without a check.
    AdStandInBehaviour Parsed(const char* text) { return *AdStandInBehaviour::Parse(text); }
};

TEST(AdStandInBehaviourTest, ParsesItemsOverTheDefaultsAndRefusesBadText) {
    auto b = AdStandInBehaviour::Parse(" fill=no, delay=2.5 ,error=busy,outcome=skip,order=close_first,duration=3");
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->fill);
    EXPECT_FLOAT_EQ(b->loadDelay, 2.5f);
    EXPECT_EQ(b->loadError, "busy");
    EXPECT_EQ(b->outcome, AdStandInBehaviour::Outcome::Skip);
    EXPECT_EQ(b->order, AdStandInBehaviour::CloseOrder::CloseFirst);
    EXPECT_FLOAT_EQ(b->duration, 3.0f);
    // Empty text is accepted and gives the defaults that the timing tests rely on: a load after 1
    // s and a show of 5 s.
    auto empty = AdStandInBehaviour::Parse("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->fill);
    EXPECT_FLOAT_EQ(empty->loadDelay, 1.0f);
    EXPECT_FLOAT_EQ(empty->duration, 5.0f);
    EXPECT_EQ(empty->outcome, AdStandInBehaviour::Outcome::Complete);
    // Covers an item without a value, unknown words and keys, negative and non-numeric delays, and
    // a duration that is a number but too large.
    for (const char* bad : {"fill", "fill=maybe", "delay=-1", "delay=abc", "duration=1e9", "outcome=win", "order=x",
                            "colour=red", "error="}) {
        std::string error;
        EXPECT_FALSE(AdStandInBehaviour::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(StandInFixture, StartsOneFrameLaterAndRefusesAnEmptyGameId) {
    video.Initialize("1234", true, &rec);
    // Initialize reports nothing by itself; the callback and IsInitialized both wait for the next
    // step.
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_FALSE(video.IsInitialized());
    runtime.Step(0.1f);
    EXPECT_EQ(rec.calls, std::vector<std::string>{"init"});
    EXPECT_TRUE(video.IsInitialized());

    engine::Runtime other;
    Recorder second;
    // Current() is fetched again because the fixture's video reference was bound before the second
    // Runtime existed.
    engine::VideoAdNetwork::Current().Initialize("", false, &second);
    other.Step(0.1f);
    EXPECT_EQ(second.calls, std::vector<std::string>{"init failed: the game id is empty"});
    EXPECT_FALSE(engine::VideoAdNetwork::Current().IsInitialized());
}

TEST_F(StandInFixture, LoadFillsAfterOneSecondByDefaultAndShowCompletesAfterFiveUnderTheOverlay) {
    StartVideo();
    video.Load("rewardedVideo", &rec);
    EXPECT_TRUE(rec.calls.empty());
    // Nine frames of 0.1 s leave the load one frame short; the tenth, below, completes the default
    // 1 s.
    Run(0.9f);
    EXPECT_TRUE(rec.calls.empty());
    Run(0.1f);
    EXPECT_EQ(rec.Last(), "loaded rewardedVideo");

    AdStandIn& standIn = AdStandIn::Current();
    video.Show("rewardedVideo", &rec);
    // The overlay is up as soon as Show returns, but the start callback comes with the next frame.
    EXPECT_EQ(rec.Last(), "loaded rewardedVideo");
    EXPECT_TRUE(standIn.Overlay().IsAdVisible());
    EXPECT_EQ(standIn.Overlay().CountdownText(), "Ends in 5 s");
    runtime.Step(0.1f);
    EXPECT_EQ(rec.Last(), "start rewardedVideo");
    Run(1.0f);
    // Eleven frames have passed since Show, so 3.9 s remain and the text rounds up to 4.
    EXPECT_EQ(standIn.Overlay().CountdownText(), "Ends in 4 s");
    // These 38 frames bring the total to 49, or 4.9 s, where the ad must still be running; one
    // more frame makes 5.0 s and completes it.
    Run(3.8f);
    EXPECT_EQ(rec.Last(), "start rewardedVideo");
    Run(0.1f);
    EXPECT_EQ(rec.Last(), "complete rewardedVideo completed");
    EXPECT_FALSE(standIn.Overlay().IsAdVisible());
    // A shown ad is used up.
    video.Show("rewardedVideo", &rec);
    runtime.Step(0.1f);
    EXPECT_EQ(rec.Last(), "show failed rewardedVideo");
}

TEST_F(StandInFixture, EachBehaviourEndsLoadsAndShowsItsOwnWay) {
    struct Case {
        const char* behaviour;
        const char* load;
        const char* end;
    };
    const Case cases[] = {
        {"fill=no", "load failed p no fill", ""},
        {"error=server busy", "load failed p server busy", ""},
        {"outcome=skip,duration=1", "loaded p", "complete p skipped"},
        {"outcome=unknown,duration=1", "loaded p", "complete p unknown"},
        {"outcome=fail", "loaded p", "show failed p"},
    };
    StartVideo();
    for (const Case& c : cases) {
        AdStandIn::Current().Script("p", {Parsed(c.behaviour)});
        video.Load("p", &rec);
        Run(1.0f);
        EXPECT_EQ(rec.Last(), c.load) << c.behaviour;
        // An empty end marks a case whose load fails, so there is nothing to show.
        if (!*c.end) continue;
        video.Show("p", &rec);
        // Twelve frames cover the 1 s durations, and outcome=fail has to report well before its
        // default 5 s.
        Run(1.2f);
        EXPECT_EQ(rec.Last(), c.end) << c.behaviour;
    }
}

TEST_F(StandInFixture, NoFillEverywhereWinsOverEveryId) {
    engine::AdStandInConfig config;
    config.fill = false;
    // This id's own behaviour leaves fill at its default of true, so only the global setting can
    // make its load fail.
    config.ids["p"] = Parsed("delay=0.2");
    AdStandIn::Current().Configure(config);
    StartVideo();
    video.Load("p", &rec);
    auto rewarded = engine::AdMob::Current().CreateRewardedAd("unit");
    std::string admob;
    rewarded->OnAdFailedToLoad.AddListener([&](const engine::AdMobError& e) { admob = e.message; });
    rewarded->LoadAd({});
    Run(1.0f);
    EXPECT_EQ(rec.Last(), "load failed p no fill");
    EXPECT_EQ(admob, "No fill.");
    EXPECT_FALSE(rewarded->IsLoaded());
}

TEST_F(StandInFixture, TheCloseButtonSkipsAndATapOnTheCardClicks) {
    StartVideo();
    video.Load("p", &rec);
    Run(1.0f);
    video.Show("p", &rec);
    Run(1.0f);
    AdStandIn& standIn = AdStandIn::Current();
    standIn.Overlay().onClick();
    runtime.Step(0.1f);
    EXPECT_EQ(rec.Last(), "click p");
    standIn.Overlay().CloseButton()->GetComponent<engine::Button>()->onClick.Invoke();
    // Closing is also reported a frame later, so the last call is still the click here.
    EXPECT_EQ(rec.Last(), "click p");
    runtime.Step(0.1f);
    EXPECT_EQ(rec.Last(), "complete p skipped");
    EXPECT_FALSE(standIn.IsShowing());
}

TEST_F(StandInFixture, AForgottenListenerHearsNothingMore) {
    StartVideo();
    video.Load("p", &rec);
    Run(1.0f);
    video.Show("p", &rec);
    // Forgetting comes before the first frame of the show, so even the start callback is lost. The
    // 6 s run then outlasts the default 5 s ad and lets it end.
    video.Forget(&rec);
    Run(6.0f);
    EXPECT_EQ(rec.Last(), "loaded p");
    EXPECT_FALSE(AdStandIn::Current().IsShowing());
}

TEST_F(StandInFixture, AdMobRewardedEndsInTheOrderItsBehaviourNames) {
    struct Case {
        const char* behaviour;
        bool closeEarly;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"duration=1", false, {"opening", "reward 1 coins", "closed"}},
        {"duration=1,order=close_first", false, {"opening", "closed", "reward 1 coins"}},
        {"duration=1,outcome=skip", false, {"opening", "closed"}},
        {"duration=3", true, {"opening", "closed"}},
        {"outcome=fail", false, {"failed to show"}},
    };
    for (const Case& c : cases) {
        auto ad = engine::AdMob::Current().CreateRewardedAd("unit");
        std::vector<std::string> events;
        ad->OnAdLoaded.AddListener([&] { events.push_back("loaded"); });
        ad->OnAdOpening.AddListener([&] { events.push_back("opening"); });
        ad->OnAdFailedToShow.AddListener([&](const engine::AdMobError&) { events.push_back("failed to show"); });
        ad->OnUserEarnedReward.AddListener([&](const engine::AdMobReward& r) {
            events.push_back("reward " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
        });
        ad->OnAdClosed.AddListener([&] { events.push_back("closed"); });
        AdStandIn::Current().Script("unit", {Parsed(c.behaviour)});
        ad->LoadAd({});
        Run(1.0f);
        ASSERT_TRUE(ad->IsLoaded()) << c.behaviour;
        // Drops "loaded" so that the comparison covers only what the show causes.
        events.clear();
        ad->Show();
        EXPECT_TRUE(events.empty());
        Run(0.5f);
        // Closes a 3 s ad at 0.5 s. The show is stepped for only 1.5 s in all, so "closed" can
        // come only from this call, and no reward precedes or follows it.
        if (c.closeEarly) AdStandIn::Current().CloseShownAd();
        Run(1.0f);
        EXPECT_EQ(events, c.events) << c.behaviour;
        // Holds for the failed show as well: each case uses up its loaded ad.
        EXPECT_FALSE(ad->IsLoaded());
    }
}

TEST_F(StandInFixture, AdMobInterstitialOpensAndClosesAndAnEmptyUnitNeverFills) {
    auto ad = engine::AdMob::Current().CreateInterstitialAd("inter");
    std::vector<std::string> events;
    ad->OnAdLoaded.AddListener([&] { events.push_back("loaded"); });
    ad->OnAdOpening.AddListener([&] { events.push_back("opening"); });
    ad->OnAdClosed.AddListener([&] { events.push_back("closed"); });
    ad->LoadAd({});
    Run(1.0f);
    ad->Show();
    Run(5.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));

    auto empty = engine::AdMob::Current().CreateInterstitialAd("");
    // Starts at a value other than the expected 1, so the check also proves that the failure
    // listener ran.
    int32_t code = -1;
    empty->OnAdFailedToLoad.AddListener([&](const engine::AdMobError& e) { code = e.code; });
    empty->LoadAd({});
    Run(1.0f);
    EXPECT_EQ(code, 1);
    // A destroyed unit hears nothing of a load under way.
    bool heard = false;
    ad->OnAdLoaded.AddListener([&] { heard = true; });
    ad->LoadAd({});
    ad->Destroy();
    // A full default load time passes here, so a unit that was not destroyed would have fired by
    // now.
    Run(1.0f);
    EXPECT_FALSE(heard);
}

TEST_F(StandInFixture, TheBannerStripShowsWhileLoadedAndNotHidden) {
    AdStandIn& standIn = AdStandIn::Current();
    auto banner = engine::AdMob::Current().CreateBannerView("banner", engine::AdMobAdSize::Banner, engine::AdMobAdPosition::Bottom);
    banner->Show();
    // Show before a load puts nothing on screen; after the load the strip appears with no second
    // Show.
    EXPECT_FALSE(standIn.Overlay().IsBannerVisible());
    banner->LoadAd({});
    Run(1.0f);
    EXPECT_TRUE(standIn.Overlay().IsBannerVisible());
    // Hide and Show act at once, without a frame, and the banner stays loaded between them, so no
    // new load is needed.
    banner->Hide();
    EXPECT_FALSE(standIn.Overlay().IsBannerVisible());
    banner->Show();
    EXPECT_TRUE(standIn.Overlay().IsBannerVisible());
    banner.reset();
    EXPECT_FALSE(standIn.Overlay().IsBannerVisible());
}

}  // namespace
