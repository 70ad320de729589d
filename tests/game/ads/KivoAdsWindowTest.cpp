/*
 * Drives the small ad window through whole runs against a local HTTP server, a preference store
 * and a folder of ad files. A test first prepares shipped, stored or installed state, then calls
 * Init, hands over the service's list with OnRecvAdList and shows the window; frames are then
 * stepped until the player plays or a log line appears. That order matters, since shipped and
 * stored ads are read at Init and nothing is shown before the list arrives. Results are read from
 * the window, the player's file, the server's requests, the folder and the stored entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KivoAdsFixture.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace fs = std::filesystem;

namespace {

class KivoAdsWindow : public KivoAdsFixture {
protected:
    // The launcher is set through a static call and the tap test's lambda captures that test's
    // locals by reference. They are gone by now, so the launcher is dropped before the rest is
    // torn down.
    void TearDown() override
    {
        engine::UrlOpener::SetLauncher(nullptr);
        KivoAdsFixture::TearDown();
    }
    /// Whether the window is up with a picture.
    static bool Showing(const KivoAds& ads)
    {
        // Both conditions are needed: after Init the picture has scale 0, so an active window
        // alone does not mean that there is something to see.
        return ads.m_SmallWindowsAds->ActiveSelf() && ads.m_SmallWindowsAdsRawImage->transform()->LocalScale().x == 1.0f;
    }
    /// Frames until the player plays; whether it did.
    bool RunUntilPlaying(const KivoAds& ads) { return RunUntil([&] { return ads.IsPlaying() && !ads.IsLoading(); }); }
    std::string PlayerFile(const KivoAds& ads) const { return ads.m_VideoPlayer->Url(); }
    /// Serves a video at the path and gives its address.
    std::string Serve(const std::string& path, const std::string& title, float seconds = 4.0f,
                      netpeer::HttpResponder::Mode mode = netpeer::HttpResponder::Mode::Normal)
    {
        // The title is written into the video, which lets a test tell through the player's Title()
        // which serving of a path it got.
        return adServer.ServeFile(path, Video(title, seconds), mode);
    }
};

TEST_F(KivoAdsWindow, NothingPlaysBeforeTheListThenARandomNotInstalledShippedVideoWithoutDownload)
{
    Ship(101, 2, "sky.kvid", "Sky Rally", "com.kivo.sky");
    Ship(102, 1, "harbour.kvid", "Harbour Dash", "com.kivo.harbour");
    // Set before Init, so that 101 already counts as installed when the list arrives. That leaves
    // 102 as the only candidate and makes the random choice predictable.
    engine::InstalledPackages::Set({"com.kivo.sky"});
    KivoAds& ads = Init();
    EXPECT_EQ(Ids(ads.m_VideoAdList), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(ads.m_SmallWindowsAdsRawImage->transform()->LocalScale().x, 0.0f);

    // Shipped and stored ads wait for the service's list.
    ads.ShowSmallWindowsAds();
    Frames(5);
    EXPECT_FALSE(ads.m_SmallWindowsAdsVisible);
    EXPECT_FALSE(ads.IsLoading());
    EXPECT_FALSE(ads.IsPlaying());

    // 101 is installed; 102's shipped version 1 is not older than the service's 1.
    ads.OnRecvAdList(List({Ad(101, 2, Serve("/v/sky.kvid", "new sky"), "com.kivo.sky"),
                           Ad(102, 1, Serve("/v/harbour.kvid", "new harbour"), "com.kivo.harbour")}));
    ASSERT_TRUE(ads.m_CurrVideoAd);
    EXPECT_EQ(ads.m_CurrVideoAd->m_Id, 102);
    EXPECT_EQ(ads.pInstanceId(), 77u);
    EXPECT_EQ(Stored("AD_INSTANCE_ID"), "77");
    ads.ShowSmallWindowsAds();
    ASSERT_TRUE(RunUntilPlaying(ads));
    EXPECT_EQ(fs::path(PlayerFile(ads)), fs::path(engine::ResourcePath::Root()) / "StreamingAssets" / "harbour.kvid");
    // The list gave 102 an address that the server would answer, so an empty request log proves
    // that the shipped file was used instead of a download.
    EXPECT_TRUE(adServer.Http().Requests().empty());
    EXPECT_TRUE(Showing(ads));
    EXPECT_EQ(ads.m_SmallWindowsAdsProductName->GetText(), "Game 102");
    EXPECT_EQ(ads.m_SmallWindowsAdsRawImage->GetTexture(), ads.m_VideoPlayer->GetTexture());
    ASSERT_EQ(ads.m_AdStatusList.size(), 1u);
    EXPECT_EQ(ads.m_AdStatusList[0].m_ShowCnt, 1);
}

TEST_F(KivoAdsWindow, ARaisedVersionDeletesTheOldFileDownloadsTheNewOneAndStoresIt)
{
    // A stored entry holds version, type, name, file name, package and store address, separated by
    // semicolons. The last argument also puts the file itself into the folder, which makes the ad
    // count as cached after Init.
    Store(12, "1;0;Old Game;0_12_promo.mp4;com.kivo.old;https://store.example/old", "0_12_promo.mp4");
    KivoAds& ads = Init();
    ASSERT_EQ(Ids(ads.m_VideoAdList), std::vector<int32_t>{12});
    EXPECT_TRUE(ads.m_VideoAdList[0]->m_Cached);

    // Version 2 is above the stored 1, so the old file goes as soon as the list arrives, before
    // the window is shown or anything is fetched.
    ads.OnRecvAdList(List({Ad(12, 2, Serve("/media/promo2.mp4?v=3", "promo two"))}));
    EXPECT_FALSE(fs::exists(Files() / "0_12_promo.mp4"));
    EXPECT_FALSE(ads.m_CurrVideoAd->m_Cached);
    EXPECT_EQ(ads.m_CurrVideoAd->m_FileName, "0_12_promo2.mp4");
    ads.ShowSmallWindowsAds();
    ASSERT_TRUE(RunUntilPlaying(ads));
    // The request keeps the query ?v=3, while the file name made from the same address drops it.
    EXPECT_EQ(adServer.Http().Requests(), std::vector<std::string>{"/media/promo2.mp4?v=3"});
    EXPECT_EQ(fs::path(PlayerFile(ads)), Files() / "0_12_promo2.mp4");
    EXPECT_TRUE(fs::exists(Files() / "0_12_promo2.mp4"));
    EXPECT_EQ(Stored("AD"), "12;");
    EXPECT_EQ(Stored("AD12"), "2;0;Game 12;0_12_promo2.mp4;com.kivo.game12;https://store.example/12");
}

TEST_F(KivoAdsWindow, ADroppedAdLosesItsFileAndEntryAndTheIdListIsRewrittenUnlessNoVideoIsLeft)
{
    struct Case {
        const char* name;
        std::vector<int32_t> served;
        // With nothing served, both files are deleted and the entry of 12 is gone, yet the id list
        // still reads 12;15; because it is rewritten only while a video remains.
        std::string idsAfter;
    } cases[] = {
        {"15 stays", {15}, "15;"},
        {"nothing stays", {}, "12;15;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run inside one test, so entries left by the first would otherwise be loaded
        // by the second Init. EndRun at the bottom of the loop closes the run for the same reason.
        engine::PreferenceStore::Shared().DeleteAll();
        Store(12, "1;0;Twelve;0_12_a.mp4;com.a;https://s/12", "0_12_a.mp4");
        Store(15, "1;0;Fifteen;0_15_b.mp4;com.b;https://s/15", "0_15_b.mp4");
        KivoAds& ads = Init();
        std::vector<AdUnit> served;
        for (int32_t id : c.served) served.push_back(Ad(id, 1, "http://127.0.0.1:9/" + std::to_string(id) + ".mp4"));
        ads.OnRecvAdList(List(served));
        EXPECT_FALSE(fs::exists(Files() / "0_12_a.mp4"));
        EXPECT_EQ(Stored("AD12"), "<none>");
        EXPECT_EQ(Ids(ads.m_VideoAdList), c.served);
        EXPECT_EQ(fs::exists(Files() / "0_15_b.mp4"), !c.served.empty());
        EXPECT_EQ(Stored("AD"), c.idsAfter);
        EndRun();
    }
}

TEST_F(KivoAdsWindow, TheNextAdSkipsInstalledAdsAndThoseTappedUpToTheClickLimit)
{
    KivoAds& ads = Init();
    ads.OnRecvAdList(List({Ad(1, 1, "http://h/1"), Ad(2, 1, "http://h/2"), Ad(3, 1, "http://h/3", "com.installed")}));
    ads.m_VideoAdList[2]->m_Installed = true;
    ads.AddAdClickCnt(2);
    ads.AddAdClickCnt(2);
    const auto first = ads.m_VideoAdList[0];
    // Ad 3 is installed and ad 2 has two taps. With limit 2 the search from ad 1 skips both and
    // comes round to ad 1 itself; with limit 3, ad 2 is still allowed. Zero and negative limits
    // switch the tap check off, so ad 2 follows there too.
    struct Case {
        int32_t limit;
        int32_t next;
    } cases[] = {{2, 1}, {3, 2}, {0, 2}, {-1, 2}};
    for (const Case& c : cases) {
        ads.SetVideoAdDontShowClickCount(c.limit);
        ASSERT_TRUE(ads.GetNextVideoAd(first)) << c.limit;
        EXPECT_EQ(ads.GetNextVideoAd(first)->m_Id, c.next) << "limit " << c.limit;
    }
    // Over the limit itself and nothing else eligible: none.
    ads.SetVideoAdDontShowClickCount(1);
    // Ad 1 now has one tap and ad 2 has two, both at or over the limit of 1, and ad 3 is
    // installed, so the search that comes back to its start finds nothing.
    ads.AddAdClickCnt(1);
    EXPECT_EQ(ads.GetNextVideoAd(first), nullptr);
    EXPECT_EQ(ads.GetNextVideoAd(std::make_shared<AdUnit>(Ad(99, 1, ""))), nullptr);
}

TEST_F(KivoAdsWindow, WithEveryVideoInstalledThereIsNoAdAndTheWindowStaysHidden)
{
    // Both packages belong to the two ads in the list below, so no candidate is left and showing
    // must do nothing, before the list as well as after it.
    engine::InstalledPackages::Set({"com.kivo.game1", "com.kivo.game2"});
    KivoAds& ads = Init();
    ads.ShowSmallWindowsAds();
    ads.OnRecvAdList(List({Ad(1, 1, "http://h/1"), Ad(2, 1, "http://h/2")}));
    EXPECT_EQ(ads.m_CurrVideoAd, nullptr);
    ads.ShowSmallWindowsAds();
    Frames(3);
    EXPECT_FALSE(ads.m_SmallWindowsAdsVisible);
    EXPECT_FALSE(ads.m_SmallWindowsAds->ActiveSelf());
    EXPECT_FALSE(ads.IsLoading());
}

TEST_F(KivoAdsWindow, BackAfterMoreThanTwiceTheLengthTheWindowMovesToTheNextAd)
{
    KivoAds& ads = Init();
    ads.OnRecvAdList(List({Ad(1, 1, Serve("/1.kvid", "one", 3.0f)), Ad(2, 1, Serve("/2.kvid", "two", 3.0f))}));
    const int32_t first = ads.m_CurrVideoAd->m_Id;
    ads.ShowSmallWindowsAds();
    ASSERT_TRUE(RunUntilPlaying(ads));
    const double began = realTime;
    ads.HideSmallWindowsAds();
    EXPECT_TRUE(ads.IsPlaying());
    // Runs on to 5.5 s after the start at 0.05 s a frame, about 110 frames. The videos last 3 s,
    // so the switch is due only after 6 s and the same ad must still be there.
    Frames(static_cast<int>((5.5 - (realTime - began)) / 0.05));
    ads.ShowSmallWindowsAds();
    EXPECT_EQ(ads.m_CurrVideoAd->m_Id, first);
    EXPECT_TRUE(ads.IsPlaying());
    ads.HideSmallWindowsAds();
    Frames(20);  // past 6 s of real time
    ads.ShowSmallWindowsAds();
    // Only about one second has passed since the second hide, but about 6.5 s since playing began.
    // Hiding and showing again therefore do not restart the measured time.
    EXPECT_NE(ads.m_CurrVideoAd->m_Id, first);
    EXPECT_TRUE(ads.IsLoading());
    ASSERT_TRUE(RunUntilPlaying(ads));
    EXPECT_EQ(ads.m_AdStatusList.size(), 2u);
}

TEST_F(KivoAdsWindow, ATapActsOnceInItsHalfSecondAndOpensTheStoreAfterTheWindowMovedOn)
{
    KivoAds& ads = Init();
    ads.OnRecvAdList(List({Ad(1, 1, Serve("/1.kvid", "one")), Ad(2, 1, Serve("/2.kvid", "two"))}));
    ads.ShowSmallWindowsAds();
    ASSERT_TRUE(RunUntilPlaying(ads));
    const int32_t tapped = ads.m_CurrVideoAd->m_Id;
    std::vector<std::string> opened;
    int32_t currentWhenOpened = 0;
    // Records which ad is current at the moment the store opens, because the window is expected to
    // have moved on by then while the address still belongs to the tapped ad.
    engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        currentWhenOpened = ads.m_CurrVideoAd ? ads.m_CurrVideoAd->m_Id : 0;
        return true;
    });
    int calls = 0;
    ads.OnClickAd([&] { ++calls; });
    auto* button = ads.m_SmallWindowsAds->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    // Four frames are 0.2 s, so the second tap falls inside the half second and is ignored. The
    // eight frames further down bring the total to 0.6 s, past the point where the store opens.
    Frames(4);
    button->onClick.Invoke();
    EXPECT_EQ(ads.GetTotalClickCount(tapped), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(opened.empty());
    Frames(8);
    ASSERT_EQ(opened, std::vector<std::string>{"https://store.example/" + std::to_string(tapped)});
    EXPECT_NE(currentWhenOpened, tapped);
    EXPECT_TRUE(ads.m_SmallWindowsAdsVisible);
    EXPECT_TRUE(RunUntilPlaying(ads));
    EXPECT_EQ(ads.m_CurrVideoAd->m_Id, currentWhenOpened);
}

TEST_F(KivoAdsWindow, HidingDuringADownloadStopsNothingAndTheShowStillCounts)
{
    KivoAds& ads = Init();
    netpeer::HttpResponder::Route slow;
    // The 6000 padding bytes go out in chunks of 1000 with 40 ms pauses. That stretches the
    // download well beyond the single frame stepped before hiding, so the hide really falls into
    // it.
    slow.body = Video("slow", 4.0f) + std::string(6000, 'x');
    slow.mode = netpeer::HttpResponder::Mode::Slow;
    slow.chunk = 1000;
    slow.pause = std::chrono::milliseconds(40);
    adServer.Http().SetRoute("/slow.kvid", slow);
    ads.OnRecvAdList(List({Ad(4, 1, adServer.Http().Url("/slow.kvid"))}));
    ads.ShowSmallWindowsAds();
    Frame();
    EXPECT_TRUE(ads.IsLoading());
    ads.HideSmallWindowsAds();
    EXPECT_FALSE(ads.m_SmallWindowsAds->ActiveSelf());
    ASSERT_TRUE(RunUntilPlaying(ads));
    EXPECT_FALSE(ads.m_SmallWindowsAds->ActiveSelf());
    ASSERT_EQ(ads.m_AdStatusList.size(), 1u);
    EXPECT_EQ(ads.m_AdStatusList[0].m_ShowCnt, 1);
}

TEST_F(KivoAdsWindow, AStoredNameThatIsNoPlainFileDeletesNothingAndIsFetchedUnderItsAddressName)
{
    // The name "A;../../victim" shifted "../../victim" into the file-name field.
    Write(Files().parent_path().parent_path() / "victim", "keep me");
    // The extra semicolon moves each later field by one place. The path read as file name leads
    // out of the folder, so the ad is loaded but not cached, and DeleteAdFile refuses that name.
    Store(12, "1;0;A;../../victim;0_12_real.mp4;com.kivo.a;https://store.example/a");
    KivoAds& ads = Init();
    ASSERT_EQ(Ids(ads.m_VideoAdList), std::vector<int32_t>{12});
    EXPECT_FALSE(ads.m_VideoAdList[0]->m_Cached);
    EXPECT_FALSE(ads.DeleteAdFile("../../victim"));

    // The version equals the stored one, so the download happens only because the ad is not
    // cached. The entry is then written anew with the name taken from the address.
    ads.OnRecvAdList(List({Ad(12, 1, Serve("/v/clip.kvid", "clip"))}));
    ads.ShowSmallWindowsAds();
    ASSERT_TRUE(RunUntilPlaying(ads));
    EXPECT_EQ(fs::path(PlayerFile(ads)), Files() / "0_12_clip.kvid");
    EXPECT_EQ(Stored("AD12"), "1;0;Game 12;0_12_clip.kvid;com.kivo.game12;https://store.example/12");

    // Dropped by the service: its entry goes, the file outside the folder stays.
    ads.OnRecvAdList(List({}));
    EXPECT_TRUE(fs::exists(Files().parent_path().parent_path() / "victim"));
    EXPECT_FALSE(fs::exists(Files() / "0_12_clip.kvid"));
}

TEST_F(KivoAdsWindow, ACutDownloadLeavesNoFileSoTheNextRunFetchesItAgain)
{
    KivoAds& ads = Init();
    engine::LogCapture log;
    ads.OnRecvAdList(List({Ad(5, 1, Serve("/cut.kvid", "cut", 4.0f, netpeer::HttpResponder::Mode::CutBody))}));
    ads.ShowSmallWindowsAds();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("can't download: "); }));
    Frames(3);
    EXPECT_TRUE(ads.IsLoading());  // no further load in this run
    EXPECT_FALSE(ads.IsPlaying());
    // The folder may not exist yet, which is as good as empty here: no partial file may remain
    // that a later run could take for a finished one.
    EXPECT_TRUE(!fs::exists(Files()) || fs::is_empty(Files()));
    EXPECT_EQ(Stored("AD5"), "<none>");

    EndRun();
    KivoAds& next = Init();
    // The same path now answers in normal mode, and the title "whole" shows that the player got
    // this second body.
    next.OnRecvAdList(List({Ad(5, 1, Serve("/cut.kvid", "whole"))}));
    next.ShowSmallWindowsAds();
    ASSERT_TRUE(RunUntilPlaying(next));
    EXPECT_EQ(fs::path(PlayerFile(next)), Files() / "0_5_cut.kvid");
    EXPECT_EQ(next.m_VideoPlayer->Title(), "whole");
}

TEST_F(KivoAdsWindow, ADownloadThatIsNoVideoIsRefusedAndRemoved)
{
    KivoAds& ads = Init();
    engine::LogCapture log;
    // The address ends in .mp4 but the body is a shell script, so the refusal has to come from the
    // content and not from the name.
    ads.OnRecvAdList(List({Ad(6, 1, adServer.ServeFile("/page.mp4", "#!/bin/sh\necho hello\n"))}));
    ads.ShowSmallWindowsAds();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("is not a video file"); }));
    EXPECT_FALSE(fs::exists(Files() / "0_6_page.mp4"));
    EXPECT_FALSE(ads.IsPlaying());
}

TEST_F(KivoAdsWindow, AStoredEntryWithTooFewFieldsReadsTheMissingOnesEmpty)
{
    Store(12, "x;0;Short");
    Store(13, "2;1;Image;1_13_p.png;com.p;https://s");
    // Type 0 goes to the video list and type 1 to the image list. Type 9 fits neither, so 14
    // appears in no list.
    Store(14, "1;9;Other;f;p;a");
    // The capture has to exist before Init, which reads the entries and logs the version x that it
    // turns into 0.
    engine::LogCapture log;
    KivoAds& ads = Init();
    ASSERT_EQ(Ids(ads.m_VideoAdList), std::vector<int32_t>{12});
    EXPECT_EQ(Ids(ads.m_ImageAdList), std::vector<int32_t>{13});
    const AdUnit& ad = *ads.m_VideoAdList[0];
    EXPECT_EQ(ad.m_Version, 0);
    EXPECT_EQ(ad.m_Name, "Short");
    EXPECT_EQ(ad.m_FileName, "");
    EXPECT_EQ(ad.m_Addr, "");
    EXPECT_FALSE(ad.m_Cached);
    EXPECT_TRUE(log.Contains("version \"x\" is not a number"));
}

TEST_F(KivoAdsWindow, ShippedAdsJoinTheStoredOnesRaisingAListedVersion)
{
    Store(101, "1;0;Sky;0_101_sky.kvid;com.kivo.sky;https://s/sky");
    Ship(101, 3, "sky.kvid", "Sky Rally", "com.kivo.sky");
    Ship(102, 1, "harbour.kvid", "Harbour Dash", "com.kivo.harbour");
    KivoAds& ads = Init();
    ASSERT_EQ(Ids(ads.m_VideoAdList), (std::vector<int32_t>{101, 102}));
    // The shipped version 3 replaces the stored 1, while the stored file name stays. 102 has no
    // stored entry and is added from the shipped data.
    EXPECT_EQ(ads.m_VideoAdList[0]->m_Version, 3);
    EXPECT_EQ(ads.m_VideoAdList[0]->m_FileName, "0_101_sky.kvid");
    EXPECT_EQ(ads.m_VideoAdList[1]->m_Addr, "https://store.example/com.kivo.harbour");
    EXPECT_TRUE(ads.m_VideoAdList[1]->m_Cached);
}

}  // namespace
