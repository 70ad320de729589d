/*
 * Drives the background music through its fades in steps of 0.1 s and reads the state back from
 * the music object and its one player. A request names a track; the player keeps the old clip
 * until its fade-out has ended, then takes the new one and fades it in from zero, so the requested
 * and the sounding track differ for a while. Each fade lasts 1.2 s, which is why twelve frames of
 * 0.1 s recur throughout. The last test leaves the player aside and checks how a random track is
 * drawn from the music classes.
 */
#include "AudioTestFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

using State = BGMusic::EFadeState;

class BGMusicTest : public AudioTestFixture {
protected:
    BGMusic& music() { return system.pBGMusic(); }
    ObjSound& player() { return *system.pBGMusic().pMusicPlayer(); }
    std::string Playing() { return player().pClip() ? player().pClip()->Name() : ""; }
    // The track last asked for, where Playing() gives the clip on the player; during a fade-out
    // the two differ. Empty when no track is set, as after a stop.
    std::string Current() {
        auto cur = music().pCurMusicData();
        return cur && cur->pSoundContent() ? cur->pSoundContent()->pName() : "";
    }
    // Start a track from silence and let it fade in fully.
    void PlayFull(const std::string& name) {
        // Twelve frames of 0.1 s cover the whole 1.2 s fade. The ASSERT returns from this helper
        // alone, so a failure is recorded but the calling test runs on.
        music().Play(name);
        Frames(12, 0.1f);
        ASSERT_EQ(music().pFadeState(), State::None);
    }
};

TEST_F(BGMusicTest, FadesInFromSilenceOverOnePointTwoSeconds) {
    music().Play("MainBGM1");
    EXPECT_EQ(music().pFadeState(), State::FadeIn);
    EXPECT_EQ(Playing(), "MainBGM1");
    EXPECT_TRUE(player().pIsPlaying());
    EXPECT_FLOAT_EQ(player().pVolume(), 0.0f);
    Frames(6, 0.1f);
    // Volume is elapsed time over fade time: 0.6 / 1.2 = 0.5. Eleven frames leave the fade at 1.1
    // s, and the twelfth ends it.
    EXPECT_NEAR(player().pVolume(), 0.5f, 1e-5f);
    Frames(5, 0.1f);
    EXPECT_EQ(music().pFadeState(), State::FadeIn);
    Frame(0.1f);
    EXPECT_EQ(music().pFadeState(), State::None);
    EXPECT_FLOAT_EQ(player().pVolume(), 1.0f);
    Frames(100, 0.1f);  // the player loops
    EXPECT_TRUE(player().pIsPlaying());
}

TEST_F(BGMusicTest, TheSameTrackNotForcedOnlyContinues) {
    music().Play("bgm1");
    Frames(3, 0.1f);
    music().Play("bgm1");  // during the fade-in: it just goes on
    EXPECT_EQ(music().pFadeState(), State::FadeIn);
    // The elapsed time still counts from the first request; a restart would have set it back to
    // zero. Nine more frames therefore make up the 1.2 s.
    EXPECT_NEAR(music().pFadeEscapedTime(), 0.3f, 1e-5f);
    Frames(9, 0.1f);
    EXPECT_EQ(music().pFadeState(), State::None);

    float position = player().pCurTime();
    music().Play("bgm1");
    EXPECT_EQ(music().pFadeState(), State::None);
    EXPECT_FLOAT_EQ(player().pCurTime(), position);

    // Stopping the player leaves the track set, so the same request takes the restart path and
    // starts without a new fade.
    player().Stop();  // a stopped player is started again
    music().Play("bgm1");
    EXPECT_TRUE(player().pIsPlaying());
    EXPECT_EQ(music().pFadeState(), State::None);

    music().Play("bgm1", true);  // forced: a full change
    EXPECT_EQ(music().pFadeState(), State::FadeOut);
}

// Both fades run on the same player, one after the other, so a full change takes 2.4 s. The old
// track is forgotten at the moment the clip is swapped.
TEST_F(BGMusicTest, AnotherTrackFadesOutThenTheNewOneFadesIn) {
    PlayFull("bgm1");
    music().Play("bgm2");
    EXPECT_EQ(music().pFadeState(), State::FadeOut);
    EXPECT_EQ(Playing(), "bgm1");
    EXPECT_EQ(Current(), "bgm2");
    Frames(6, 0.1f);
    EXPECT_NEAR(player().pVolume(), 0.5f, 1e-5f);
    Frames(5, 0.1f);
    EXPECT_EQ(Playing(), "bgm1");  // never overlapping: the new one waits
    Frame(0.1f);
    EXPECT_EQ(music().pFadeState(), State::FadeIn);
    EXPECT_EQ(Playing(), "bgm2");
    EXPECT_FLOAT_EQ(player().pVolume(), 0.0f);
    EXPECT_EQ(music().pOldMusicData(), nullptr);
    Frames(12, 0.1f);
    EXPECT_EQ(music().pFadeState(), State::None);
    EXPECT_FLOAT_EQ(player().pVolume(), 1.0f);
}

TEST_F(BGMusicTest, ARequestDuringAFadeInReversesItFromTheVolumeReached) {
    music().Play("bgm1");
    Frames(3, 0.1f);
    EXPECT_NEAR(player().pVolume(), 0.25f, 1e-5f);
    music().Play("bgm2");
    EXPECT_EQ(music().pFadeState(), State::FadeOut);
    // The fade-out takes over at the volume reached, so there is no jump: progress is 1 - 0.25 =
    // 0.75, elapsed time 0.75 * 1.2 = 0.9 s, and 0.3 s remain.
    EXPECT_NEAR(music().pFadeProcess(), 0.75f, 1e-5f);
    EXPECT_NEAR(music().pFadeEscapedTime(), 0.9f, 1e-5f);
    EXPECT_NEAR(player().pVolume(), 0.25f, 1e-5f);
    Frame(0.1f);
    EXPECT_NEAR(player().pVolume(), 1.0f - 1.0f / 1.2f, 1e-5f);
    Frame(0.1f);
    EXPECT_EQ(Playing(), "bgm1");
    Frame(0.1f);  // 0.3 s later the new track starts
    EXPECT_EQ(music().pFadeState(), State::FadeIn);
    EXPECT_EQ(Playing(), "bgm2");
}

// A request during a fade-out replaces the waiting track without restarting the fade: 0.3 s plus
// nine frames is 1.2 s, and bgm2 is skipped.
TEST_F(BGMusicTest, OnlyTheLastRequestOfAFadeOutStarts) {
    PlayFull("bgm1");
    music().Play("bgm2");
    Frames(3, 0.1f);
    music().Play("bgm3");
    EXPECT_EQ(music().pFadeState(), State::FadeOut);
    EXPECT_NEAR(music().pFadeEscapedTime(), 0.3f, 1e-5f);  // the running fade goes on
    EXPECT_EQ(Current(), "bgm3");
    Frames(9, 0.1f);
    EXPECT_EQ(Playing(), "bgm3");
    EXPECT_EQ(music().pFadeState(), State::FadeIn);
}

TEST_F(BGMusicTest, StoppingWithAFade) {
    music().Atom_StopFade();  // nothing plays: stopped at once
    EXPECT_EQ(music().pCurMusicData(), nullptr);
    EXPECT_EQ(music().pFadeState(), State::None);

    PlayFull("menu_bgm");
    music().Atom_StopFade();
    EXPECT_EQ(music().pFadeState(), State::FadeOut);
    EXPECT_EQ(music().pCurMusicData(), nullptr);
    // With no track waiting, the end of the fade-out leads to None instead of FadeIn. The clip is
    // dropped and the volume goes back to 1.
    Frames(12, 0.1f);
    EXPECT_EQ(music().pFadeState(), State::None);
    EXPECT_FALSE(player().pIsPlaying());
    EXPECT_EQ(player().pClip(), nullptr);
    EXPECT_FLOAT_EQ(player().pVolume(), 1.0f);
    EXPECT_EQ(music().pOldMusicData(), nullptr);
}

TEST_F(BGMusicTest, ALongFrameEndsAFadeInOneStep) {
    PlayFull("bgm1");
    music().Play("bgm2");
    // One step ends at most one fade: the 3.8 s left over from the fade-out are not carried into
    // the fade-in, which still needs a frame of its own.
    Frame(5.0f);
    EXPECT_EQ(music().pFadeState(), State::FadeIn);
    EXPECT_EQ(Playing(), "bgm2");
    Frame(5.0f);
    EXPECT_EQ(music().pFadeState(), State::None);
    EXPECT_FLOAT_EQ(player().pVolume(), 1.0f);
}

TEST_F(BGMusicTest, AMissingTrackLeavesTheMusicAsItWas) {
    PlayFull("bgm1");
    music().Play("bgm2");
    Frames(2, 0.1f);
    // The capture starts after the valid requests, so what it holds comes from the failed one.
    engine::LogCapture cap;
    music().Play("NoSuchTrack");
    EXPECT_TRUE(cap.Has("loading Audio/Music/NoSuchTrack"));
    EXPECT_TRUE(cap.Has("Can not load audio clip:[name:NoSuchTrack type:Music]"));
    for (const auto& e : cap.Entries()) {
        if (e.text == "loading Audio/Music/NoSuchTrack") {
            EXPECT_EQ(e.level, engine::LogLevel::Warning);
        }
    }
    EXPECT_EQ(music().pFadeState(), State::FadeOut);
    EXPECT_NEAR(music().pFadeEscapedTime(), 0.2f, 1e-5f);
    EXPECT_EQ(Current(), "bgm2");
    EXPECT_EQ(Playing(), "bgm1");
}

// Mute and volume are separate: the fade goes on while muted and reaches full volume, so switching
// the music on again needs no new fade.
TEST_F(BGMusicTest, TheMusicSwitchMutesWithoutTouchingTheFade) {
    music().Play("MainBGM1");
    Frames(3, 0.1f);
    system.SetMusicOn(false);
    EXPECT_TRUE(player().pMute());
    EXPECT_TRUE(player().pIsPlaying());
    Frames(9, 0.1f);
    EXPECT_EQ(music().pFadeState(), State::None);
    EXPECT_FLOAT_EQ(player().pVolume(), 1.0f);
    system.SetMusicOn(true);
    EXPECT_FALSE(player().pMute());
}

TEST_F(BGMusicTest, FadesOutWithTheEndOfTheClip) {
    PlayFull("bgm3");  // 3 s long, 1.2 s played
    // At 1.2 s of 3 s there is 1.8 s left, more than a fade needs. Seven frames later 1.1 s is
    // left, less than 1.2 s, and the fade-out begins.
    music().CheckPlayLoopFinish(0.1f);
    EXPECT_EQ(music().pFadeState(), State::None);
    Frames(7, 0.1f);
    music().CheckPlayLoopFinish(0.1f);
    EXPECT_EQ(music().pFadeState(), State::FadeOut);
}

TEST(MusicClassTest, AnEmptyTableGivesNoTrack) {
    MusicClassCollector collector;
    EXPECT_EQ(collector.GetRandomMusic(), "");
    EXPECT_EQ(collector.GetRandomMusicClass("Race"), "");
    auto race = std::make_shared<MusicClassCfg>("Race");
    collector.pMusicClassCfgDict()["Race"] = race;
    collector.pMusicClassNameList().push_back("Race");
    // A class that is registered but lists no tracks gives an empty name, just like an unknown
    // class.
    EXPECT_EQ(collector.GetRandomMusicClass("Race"), "");
    race->pMusicList({"bgm1", "bgm2"});
    // The draw is random, so the loop checks that each result is in the list and not which one
    // comes.
    for (int i = 0; i < 10; ++i) {
        std::string track = collector.GetRandomMusic();
        EXPECT_TRUE(track == "bgm1" || track == "bgm2") << track;
    }
    collector.Clear();
    EXPECT_EQ(collector.GetRandomMusicClass("Race"), "");
}

}  // namespace
