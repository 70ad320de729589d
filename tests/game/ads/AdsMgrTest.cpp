#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsWorld.h"
#include "engine/ads/AdMobInterstitialAd.h"
#include "engine/ads/AdMobRewardedAd.h"
#include "engine/ads/StandInVideoAdNetwork.h"
#include "engine/core/Log.h"

namespace {

using Answers = std::vector<EAdRes>;

TEST(AdsMgrTest, BeforeInitSDKEveryRequestIsAnsweredNoAdInsideTheCall) {
    AdsWorld world;
    world.Run(1.5f);
    // Time is not advanced after the request, so the answer checked next must have been given
    // inside the call. Time passing beforehand does not start any loading by itself.
    world.ads->ShowRewardedVideo(world.Record());
    EXPECT_EQ(world.answers, Answers{EAdRes::NoAd});
    EXPECT_FALSE(world.ads->ShowInterstitialAd(world.Record()));
    EXPECT_EQ(world.answers, (Answers{EAdRes::NoAd, EAdRes::NoAd}));
    // A refused request must not stay in the slot, or it could be answered again later.
    EXPECT_FALSE(world.ads->m_OnRewardVideoFinish);
    EXPECT_FALSE(world.ads->m_RewardedAd);
}

TEST(AdsMgrTest, ARunStartsWithTheStartValuesAndTheIdsOfTheSettings) {
    // Values are left behind on purpose, as a previous run would, to show that a new world does
    // not inherit them.
    AdsMgr::CURR_PLAY_REWARDED_AD_NUM = 7;
    AdsMgr::LAST_AD_PLAY_TIME = 12.0f;
    AdsWorld world;
    EXPECT_EQ(AdsMgr::CURR_PLAY_REWARDED_AD_NUM, 0);
    EXPECT_EQ(AdsMgr::CURR_PLAY_INTERSTITIAL_AD_NUM, 0);
    EXPECT_EQ(AdsMgr::LAST_PLAY_AD_TYPE, 0);
    EXPECT_FLOAT_EQ(AdsMgr::LAST_REWARDED_AD_BEGIN_TIME, 0.0f);
    EXPECT_FLOAT_EQ(AdsMgr::LAST_AD_PLAY_TIME, -99999.0f);
    EXPECT_FLOAT_EQ(AdsMgr::REWARDED_AD_MIN_TIME, 3.0f);
    EXPECT_EQ(AdsMgr::VidnetGameId, "standin-game");
    EXPECT_EQ(AdsMgr::VidnetRewardedVideoId, AdsWorld::REWARDED);
    EXPECT_EQ(AdsMgr::VidnetInterstitialVideoId, AdsWorld::INTERSTITIAL);
    EXPECT_EQ(AdsMgr::AdmobRewardedAdUnitId, AdsWorld::ADMOB_REWARDED);
    EXPECT_EQ(AdsMgr::AdmobInterstitialAdUnitId, AdsWorld::ADMOB_INTERSTITIAL);
    EXPECT_EQ(AdsMgr::AdmobBannerAdUnitId, "");
    ASSERT_NE(world.ads, nullptr);
    EXPECT_EQ(world.ads->gameObject()->Name(), "[AdsMgr]");
    // The static instance must still be the same object, so callers holding the pointer are not
    // left with a dead one.
    AdsMgr::Init();  // a second Init keeps the manager
    EXPECT_EQ(AdsMgr::instance(), world.ads);
}

TEST(AdsMgrTest, TheReplysIdsCountBeforeInitSDKAndAreDroppedAfterIt) {
    AdsWorld world;
    // Given before the start, these ids replace the ones from the settings for the game, the
    // banner and AdMob's two full-screen units.
    AdsMgr::SetAdIds("server-game", "server-banner", "server-inter", "server-rewarded");
    world.Start();
    auto& video = engine::AdStandIn::Current().Video();
    EXPECT_EQ(video.GameId(), "server-game");
    EXPECT_FALSE(video.TestMode());
    EXPECT_EQ(world.ads->m_RewardedAd->AdUnitId(), "server-rewarded");
    EXPECT_EQ(world.ads->m_InterstitialAd->AdUnitId(), "server-inter");
    EXPECT_EQ(AdsMgr::AdmobBannerAdUnitId, "server-banner");
    EXPECT_EQ(AdsMgr::VidnetRewardedVideoId, AdsWorld::REWARDED);  // placements are never the server's

    // The capture begins after the start, so the message looked for below belongs to the late
    // call.
    engine::LogCapture log;
    // The address is kept to show that a second InitSDK does not replace the loaded ad with a new
    // object.
    const auto* rewarded = world.ads->m_RewardedAd.get();
    AdsMgr::SetAdIds("late-game", "late-banner", "late-inter", "late-rewarded");
    world.ads->InitSDK();  // only the first call acts
    EXPECT_EQ(AdsMgr::VidnetGameId, "server-game");
    EXPECT_EQ(AdsMgr::AdmobBannerAdUnitId, "server-banner");
    EXPECT_EQ(world.ads->m_RewardedAd.get(), rewarded);
    EXPECT_TRUE(log.Contains("not used"));
}

TEST(AdsMgrTest, TheDrawTakesTheFirstElementWhoseRunningTotalExceedsIt) {
    struct Case {
        std::array<int32_t, 2> weights;
        int32_t r;
        int32_t network;
    };
    // For weights 45 and 40 the running totals are 45 and 85, so 44 picks the first and 45 and 84
    // the second. A zero weight never lifts the total above the draw. A negative one lowers it:
    // -10 and 50 give -10 and 40, and 0 picks the second. If no total exceeds the draw the result
    // is -1.
    for (const Case& c : std::vector<Case>{{{45, 40}, 0, 0},
                                           {{45, 40}, 44, 0},
                                           {{45, 40}, 45, 1},
                                           {{45, 40}, 84, 1},
                                           {{0, 40}, 0, 1},
                                           {{45, 0}, 44, 0},
                                           {{-10, 50}, 0, 1},
                                           {{0, 0}, 0, -1}})
        EXPECT_EQ(AdsMgr::PickByWeight(c.weights, c.r), c.network) << c.weights[0] << "/" << c.weights[1] << " r " << c.r;
}

TEST(AdsMgrTest, WithAdMobNotLoadedEveryRequestGoesToTheVideoNetworkWhateverItsWeight) {
    AdsWorld world;
    // The first weight is AdMob's and the second the video network's. At 1000 to 1 a draw that
    // ignored readiness would almost surely pick AdMob at least once in four requests.
    world.Weights(1000, 1);
    AdsWorld::Script(AdsWorld::ADMOB_REWARDED, {"fill=no"});
    // Four entries, one for the load behind each of the four shows.
    AdsWorld::Script(AdsWorld::REWARDED, std::vector<std::string>(4, "duration=0.2"));
    world.Start();
    ASSERT_FALSE(world.ads->isAdmobRewardedAdReady());
    for (int i = 0; i < 4; ++i) {
        world.Run(1.1f);  // the reload after the last show
        ASSERT_TRUE(world.ads->isVidnetAdsRewardedAdReady()) << i;
        world.ads->ShowRewardedVideo(world.Record());
        // Type 2 stands for the video network and type 1 for AdMob.
        EXPECT_EQ(AdsMgr::LAST_PLAY_AD_TYPE, 2);
        world.Run(0.4f);
    }
    EXPECT_EQ(AdsMgr::CURR_PLAY_REWARDED_AD_NUM, 4);
    // Each one too short for a reward, each answered once.
    EXPECT_EQ(world.answers, Answers(4, EAdRes::Skip));
}

TEST(AdsMgrTest, BothWeightsZeroWhileBothNetworksHoldAdsIsNoAdAtOnce) {
    AdsWorld world;
    // The last two weights are for interstitials. Neither pair has a running total above zero, so
    // the draw finds no network although both hold ads.
    world.Weights(0, 0, 0, -5);
    world.Start();
    ASSERT_TRUE(world.ads->isRewardedAdReady());
    ASSERT_TRUE(world.ads->isInterstitialAdReady());
    world.ads->ShowRewardedVideo(world.Record());
    EXPECT_FALSE(world.ads->ShowInterstitialAd(world.Record()));
    // No frame has run since the requests, so both answers came inside the calls, unlike the
    // answer to an ad that was shown.
    EXPECT_EQ(world.answers, (Answers{EAdRes::NoAd, EAdRes::NoAd}));
    EXPECT_FALSE(world.ads->m_OnRewardVideoFinish);
    EXPECT_FALSE(world.ads->m_OnIntersititialFinish);
    EXPECT_FALSE(world.ads->IsPlaying());
    // Only a started ad counts, so a refused request leaves the counter alone.
    EXPECT_EQ(AdsMgr::CURR_PLAY_REWARDED_AD_NUM, 0);
}

// One rewarded request per row on the network the weights force, its ad scripted: how it ends decides the
// one answer, which comes on a later frame than the request.
TEST(AdsMgrTest, ARewardedVideoIsAnsweredOnceByHowAndWhenItEnded) {
    struct Case {
        const char* name;
        bool admob;
        std::string script;
        float closeAt;  // < 0: not closed by the viewer
        EAdRes answer;
    };
    // The limit is three seconds of playing: 2.9 is a Skip and exactly 3.0 a Success. AdMob sends
    // its reward and its close as two events, and the rows cover both orders; a close with no
    // reward is a Skip. A viewer's close at 1 second of a 5 second ad ends it short of the limit.
    const std::vector<Case> cases{
        {"video 2.9 s", false, "duration=2.9", -1, EAdRes::Skip},
        {"video 3.0 s", false, "duration=3", -1, EAdRes::Success},
        {"video closed early", false, "duration=5", 1.0f, EAdRes::Skip},
        {"video skipped", false, "outcome=skip,duration=4", -1, EAdRes::Skip},
        {"video unknown state", false, "outcome=unknown,duration=4", -1, EAdRes::Failed},
        {"video fails to show", false, "outcome=fail", -1, EAdRes::Failed},
        {"admob 2.9 s", true, "duration=2.9", -1, EAdRes::Skip},
        {"admob reward then close", true, "duration=3.2", -1, EAdRes::Success},
        {"admob close then reward", true, "order=close_first,duration=3.2", -1, EAdRes::Success},
        {"admob closed before the reward", true, "duration=5", 1.0f, EAdRes::Skip},
        {"admob fails to show", true, "outcome=fail", -1, EAdRes::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row resets the counters, which is why one play is expected every
        // time.
        AdsWorld world;
        // A weight of zero for one network leaves the draw no choice.
        world.Weights(c.admob ? 1 : 0, c.admob ? 0 : 1);
        AdsWorld::Script(c.admob ? AdsWorld::ADMOB_REWARDED : AdsWorld::REWARDED, {c.script});
        world.Start();
        const float begin = world.Now();
        world.ads->ShowRewardedVideo(world.Record());
        EXPECT_TRUE(world.answers.empty());
        EXPECT_EQ(AdsMgr::LAST_PLAY_AD_TYPE, c.admob ? 1 : 2);
        EXPECT_EQ(AdsMgr::CURR_PLAY_REWARDED_AD_NUM, 1);
        // The start time is taken at the request; the length rule needs it when the ad ends.
        EXPECT_FLOAT_EQ(AdsMgr::LAST_REWARDED_AD_BEGIN_TIME, begin);
        EXPECT_TRUE(world.ads->IsPlaying());
        if (c.closeAt >= 0.0f) {
            world.Run(c.closeAt);
            engine::AdStandIn::Current().CloseShownAd();
        }
        // Longer than the longest scripted ad, so that a second answer would have time to arrive
        // and be caught.
        world.Run(7.0f);
        EXPECT_EQ(world.answers, Answers{c.answer});
        EXPECT_FALSE(world.ads->m_OnRewardVideoFinish);
    }
}

TEST(AdsMgrTest, TheEventsAnswerAFrameLaterWithTheSlotAlreadyFree) {
    AdsWorld world;
    world.Weights(0, 1);
    AdsWorld::Script(AdsWorld::REWARDED, {"duration=3.5"});
    world.Start();
    world.ads->ShowRewardedVideo(world.Record());
    // The frame limit keeps the test from hanging if the slot is never freed.
    int frames = 0;
    while (world.ads->m_OnRewardVideoFinish && frames++ < 500) world.runtime.Step(AdsWorld::FRAME);
    // The completion's frame: the slot is free, the caller has not heard yet.
    EXPECT_FALSE(world.ads->m_OnRewardVideoFinish);
    // The slot is freed before the caller hears, so a callback that asks for another ad at once
    // does not displace its own request.
    EXPECT_FALSE(world.ads->IsPlaying());
    EXPECT_TRUE(world.answers.empty());
    // Exactly one more frame delivers the answer.
    world.runtime.Step(AdsWorld::FRAME);
    EXPECT_EQ(world.answers, Answers{EAdRes::Success});
}

TEST(AdsMgrTest, AfterAVideoShowFailureThePlacementStaysUnloadedAndAdMobServesAlone) {
    {
        // The block ends this world before the second is built, so the two do not overlap.
        AdsWorld world;
        world.Weights(40, 45);
        AdsWorld::Script(AdsWorld::REWARDED, {"outcome=fail"});
        AdsWorld::Script(AdsWorld::ADMOB_REWARDED, {"fill=no"});
        world.Start();
        world.ads->ShowRewardedVideo(world.Record());
        world.Run(0.1f);
        EXPECT_EQ(world.answers, Answers{EAdRes::Failed});
        // Twenty seconds is well past the ten after which a failed load is tried again: a failed
        // show does not start that retry.
        world.Run(20.0f);
        EXPECT_FALSE(world.ads->isVidnetAdsRewardedAdReady());
        // AdMob's failed load is not tried again either: nothing can play.
        world.ads->ShowRewardedVideo(world.Record());
        EXPECT_EQ(world.answers, (Answers{EAdRes::Failed, EAdRes::NoAd}));
    }
    AdsWorld second;
    second.Weights(40, 45);
    AdsWorld::Script(AdsWorld::REWARDED, {"outcome=fail"});
    // AdMob fills only after the first show, so the draw cannot hand that show to it.
    AdsWorld::Script(AdsWorld::ADMOB_REWARDED, {"delay=2"});
    second.Start();
    second.ads->ShowRewardedVideo(second.Record());
    second.Run(0.1f);
    // Each round waits 1.1 seconds for AdMob's reload and then 5.2 for the ad to finish. The video
    // network's weight of 45 no longer matters, since its placement holds nothing.
    for (int i = 0; i < 3; ++i) {
        second.Run(1.1f);
        second.ads->ShowRewardedVideo(second.Record());
        EXPECT_EQ(AdsMgr::LAST_PLAY_AD_TYPE, 1) << i;
        second.Run(5.2f);
    }
    EXPECT_EQ(second.answers, (Answers{EAdRes::Failed, EAdRes::Success, EAdRes::Success, EAdRes::Success}));
}

TEST(AdsMgrTest, InterstitialsKeepTheThreeSecondRuleAndCountTheirStarts) {
    {
        AdsWorld world;
        world.Weights(40, 45, 0, 1);
        // One second of playing is below the limit, so this interstitial ends in a Skip just as a
        // rewarded video would.
        AdsWorld::Script(AdsWorld::INTERSTITIAL, {"duration=1"});
        world.Start();
        // Less than 3 s after the last rewarded start (none yet: 0).
        EXPECT_TRUE(world.ads->ShowInterstitialAd(world.Record()));
        EXPECT_EQ(AdsMgr::CURR_PLAY_INTERSTITIAL_AD_NUM, 1);
        world.Run(1.2f);
        EXPECT_EQ(world.answers, Answers{EAdRes::Skip});
        // Counted when started, also when closed early.
        world.Run(1.1f);
        EXPECT_TRUE(world.ads->ShowInterstitialAd(world.Record()));
        world.Run(1.0f);
        engine::AdStandIn::Current().CloseShownAd();
        world.Run(1.2f);
        EXPECT_TRUE(world.ads->ShowInterstitialAd(world.Record()));
        world.Run(5.2f);
        EXPECT_EQ(world.answers, (Answers{EAdRes::Skip, EAdRes::Skip, EAdRes::Success}));
        // All three starts count, though only the last ended in Success. The rewarded counter and
        // the last ad type stay at their start values, because interstitials do not write them.
        EXPECT_EQ(AdsMgr::CURR_PLAY_INTERSTITIAL_AD_NUM, 3);
        EXPECT_EQ(AdsMgr::CURR_PLAY_REWARDED_AD_NUM, 0);
        EXPECT_EQ(AdsMgr::LAST_PLAY_AD_TYPE, 0);
    }
    // AdMob's interstitial: its close is the Success, and it loads again.
    AdsWorld admob;
    admob.Weights(40, 45, 1, 0);
    // Time passes before the start so that the clock is well away from zero when the last play
    // time is compared below.
    admob.Run(3.0f);
    // Opened before the start, or the line about the first load would be missed.
    engine::LogCapture log;
    admob.Start();
    EXPECT_TRUE(admob.ads->ShowInterstitialAd(admob.Record()));
    admob.Run(5.2f);
    EXPECT_EQ(admob.answers, Answers{EAdRes::Success});
    EXPECT_GT(AdsMgr::LAST_AD_PLAY_TIME, 8.0f);
    admob.Run(1.1f);
    EXPECT_TRUE(admob.ads->isAdmobInterstitialAdReady());
    for (const char* line : {"HandleAdLoaded event received", "HandleAdOpened event received", "HandleAdClosed event received"})
        EXPECT_TRUE(log.Has(line)) << line;
}

TEST(AdsMgrTest, AnEmptyInterstitialUnitLeavesTheVideoNetworkAlone) {
    AdsWorld world;
    // The weights favour AdMob 1000 to 1, so a show from the video network means that AdMob was
    // left out of the draw.
    world.Weights(40, 45, 1000, 1);
    // Cleared before the start, where the ad object would be created from it; the pointer then
    // stays null and readiness must cope with that.
    AdsMgr::AdmobInterstitialAdUnitId.clear();
    world.Start();
    EXPECT_FALSE(world.ads->m_InterstitialAd);
    EXPECT_FALSE(world.ads->isAdmobInterstitialAdReady());
    EXPECT_TRUE(world.ads->ShowInterstitialAd(world.Record()));
    EXPECT_TRUE(engine::AdStandIn::Current().IsShowing());
    world.Run(5.2f);
    EXPECT_EQ(world.answers, Answers{EAdRes::Success});
}

TEST(AdsMgrTest, ADisplacedCallerIsAnsweredFailedAndEveryCallerHearsOnce) {
    AdsWorld world;
    world.Weights(0, 1, 0, 1);
    world.Start();
    // Each caller writes to a list of its own, so an answer that reaches the wrong one can be
    // seen.
    std::vector<EAdRes> first;
    std::vector<EAdRes> second;
    world.ads->ShowRewardedVideo([&](EAdRes res) { first.push_back(res); });
    world.Run(1.0f);
    // The first ad still runs: the second request takes the slot and finds nothing to show.
    world.ads->ShowRewardedVideo([&](EAdRes res) { second.push_back(res); });
    // The displaced caller is not called from within the other caller's request; it hears on the
    // next frame.
    EXPECT_TRUE(first.empty());
    world.runtime.Step(AdsWorld::FRAME);
    EXPECT_EQ(first, Answers{EAdRes::Failed});
    // The first ad comes to its end in this time. Its completion must not answer the displaced
    // caller again.
    world.Run(8.0f);
    EXPECT_EQ(first, Answers{EAdRes::Failed});
    EXPECT_EQ(second.size(), 1u);
    // The reason for the second refusal is left open; what matters is that the end of the first ad
    // does not reward the second caller.
    EXPECT_NE(second.at(0), EAdRes::Success);

    // An interstitial whose slot is taken is answered Failed too.
    std::vector<EAdRes> third;
    world.Run(1.1f);
    ASSERT_TRUE(world.ads->ShowInterstitialAd([&](EAdRes res) { third.push_back(res); }));
    world.Run(0.5f);
    // Here the displaced request is an interstitial, and the newcomer must also be answered
    // exactly once.
    world.ads->ShowInterstitialAd(world.Record());
    world.Run(8.0f);
    EXPECT_EQ(third, Answers{EAdRes::Failed});
    EXPECT_EQ(world.answers.size(), 1u);
}

TEST(AdsMgrTest, AFailedVideoLoadIsTriedAgainTenRealSecondsLaterAndAdMobsIsNot) {
    AdsWorld world;
    engine::LogCapture log;
    // Only one entry, for the first load; the retry is not covered by it and can fill.
    AdsWorld::Script(AdsWorld::REWARDED, {"fill=no"});
    AdsWorld::Script(AdsWorld::ADMOB_REWARDED, {"error=server busy"});
    world.ads->InitSDK();
    world.Run(1.1f);
    EXPECT_FALSE(world.ads->isVidnetAdsRewardedAdReady());
    EXPECT_TRUE(world.ads->isVidnetAdsInterstitialAdReady());
    EXPECT_TRUE(log.Has("HandleRewardedAdFailedToLoad event received with message: server busy"));
    // Real seconds: a paused game retries all the same.
    world.runtime.SetTimeScale(0.0f);
    // The load fails about one second in, which puts the retry near 11 seconds and its fill near
    // 12. This check falls at 10.9, and the next one at 12.2.
    world.Run(9.8f);
    EXPECT_FALSE(world.ads->isVidnetAdsRewardedAdReady());
    world.Run(1.3f);  // the retry's load fills after its second
    EXPECT_TRUE(world.ads->isVidnetAdsRewardedAdReady());
    // Thirty more seconds without an AdMob ad show that its failed load is final.
    world.Run(30.0f);
    EXPECT_FALSE(world.ads->isAdmobRewardedAdReady());
}

TEST(AdsMgrTest, AdMobsRewardedEventsWriteTheirLines) {
    AdsWorld world;
    world.Weights(1, 0);
    // The capture has to exist before the start, because the loaded line is written while the
    // first ad loads.
    engine::LogCapture log;
    world.Start();
    world.ads->ShowRewardedVideo(world.Record());
    world.Run(5.2f);
    EXPECT_EQ(world.answers, Answers{EAdRes::Success});
    for (const char* line : {"HandleRewardedAdLoaded event received", "HandleRewardedAdOpening event received",
                             "HandleRewardedAdRewarded event received for 1 coins", "HandleRewardedAdClosed event received"})
        EXPECT_TRUE(log.Has(line)) << line;
    // The close is what starts the next load, so the ad is ready again without a call from the
    // game.
    world.Run(1.1f);  // loaded again after the close
    EXPECT_TRUE(world.ads->isAdmobRewardedAdReady());
}

TEST(AdsMgrTest, TheBannerShowsAndHidesOnceCreated) {
    AdsWorld world;
    // Showing without a banner must do nothing, so callers need not check first.
    world.ads->ShowBannerAd();  // none yet: nothing
    AdsMgr::AdmobBannerAdUnitId = "banner-unit";
    world.Start();
    // The banner is created by this explicit call, and needs its unit id set beforehand.
    world.ads->CreateAndLoadBannerAd_Admob();
    world.Run(1.1f);
    world.ads->ShowBannerAd();
    EXPECT_TRUE(engine::AdStandIn::Current().IsBannerVisible());
    world.ads->HideBannerAd();
    EXPECT_FALSE(engine::AdStandIn::Current().IsBannerVisible());
}

}  // namespace
