/*
 * Exercises a single sound object over an audio source: its defaults without one, the settings it
 * applies, and how play, pause, delay and destroy behave. A sound either wraps a foreign source,
 * which it leaves behind on destroy, or owns it and removes it. Time advances through the
 * fixture's frames, so positions can be checked exactly against a clip of known length.
 */
#include "AudioTestFixture.h"

#include "app/audio/ResAudioClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClock.h"
#include "engine/audio/AudioSource.h"

namespace {

using ObjSoundTest = AudioTestFixture;

// A wrapped source on its own object, with one second of clip at 1000 Hz.
engine::AudioSource* NewSource(const char* name = "Thing") {
    auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    // 1000 samples at 1000 Hz last one second, so a sample position reads directly as
    // milliseconds.
    source->SetClip(engine::AudioClip::Create("second", std::vector<int16_t>(1000, 50), 1, 1000));
    return source;
}

// A sound must survive both having no source at all and losing it later: getters fall back to
// defaults, and Play and Destroy do nothing harmful.
TEST_F(ObjSoundTest, WithoutASourceItReadsDefaultsAndTouchesNothing) {
    ObjSound sound;
    EXPECT_EQ(sound.pPriority(), ObjSound::DEFAULT_PRIORITY);
    EXPECT_EQ(sound.pSoundType(), ESoundType::UI);
    EXPECT_FLOAT_EQ(sound.pMinDistance(), 200.0f);
    EXPECT_FLOAT_EQ(sound.pMaxDistance(), 500.0f);
    EXPECT_TRUE(sound.pIgnorePauseByGame());
    EXPECT_FALSE(sound.CreateNotManaged(nullptr, ESoundType::Game));
    EXPECT_FALSE(sound.InitSource());

    // A source that was destroyed under the sound.
    auto* source = NewSource();
    ASSERT_TRUE(sound.CreateNotManaged(source, ESoundType::Game));
    // Destroyed at once and not at the end of the frame, so the next line already sees the sound
    // without its source.
    engine::GameObject::DestroyImmediate(source->gameObject());
    EXPECT_FALSE(sound.IsValid());
    EXPECT_FLOAT_EQ(sound.pVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.pSpatialBlend(), 0.0f);
    EXPECT_EQ(sound.pRolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_FALSE(sound.pIsPlaying());
    EXPECT_EQ(sound.pClip(), nullptr);
    EXPECT_FLOAT_EQ(sound.pCurTime(), 0.0f);
    EXPECT_TRUE(sound.pIsFinish());
    // The loop flag is kept in the sound itself, so it can be set and read back with no source.
    sound.pLoop(true);
    EXPECT_TRUE(sound.pLoop());
    sound.Play();
    sound.Destroy();
}

TEST_F(ObjSoundTest, AppliesTheStandardSourceSettings) {
    auto* source = NewSource();
    source->SetMute(true);
    source->SetLoop(true);
    // An unusual blend, so that the check below can tell a value left alone from a default written
    // over it.
    source->SetSpatialBlend(0.7f);
    ObjSound wrapped;
    ASSERT_TRUE(wrapped.CreateNotManaged(source, ESoundType::Game));
    EXPECT_FALSE(source->PlayOnAwake());
    EXPECT_FLOAT_EQ(source->DopplerLevel(), 0.0f);
    EXPECT_FLOAT_EQ(source->Spread(), 0.0f);
    EXPECT_EQ(source->RolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_TRUE(source->IgnoreListenerPause());
    EXPECT_EQ(source->Priority(), 128);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 0.7f);  // left alone
    EXPECT_FLOAT_EQ(source->MinDistance(), 200.0f);
    // A wrapped source keeps its own mute and loop.
    EXPECT_TRUE(wrapped.pMute());
    EXPECT_TRUE(wrapped.pLoop());

    auto* fresh = NewSource("Owned");
    fresh->SetMute(true);
    ObjSound owned;
    ASSERT_TRUE(owned.CreateManaged(fresh, ESoundType::UI, true));
    EXPECT_FALSE(fresh->Mute());  // an owned source takes the sound's settings
    EXPECT_FALSE(fresh->Loop());
}

// Not playing is not enough to be finished: a sound paused at 0.4 s still has a position to
// continue from. The frames add up to 0.4 + 0.2 + 0.4 = 1.0 s, the length of the clip.
TEST_F(ObjSoundTest, FinishedMeansStoppedAndNotPausedPartWay) {
    auto* source = NewSource();
    ObjSound sound;
    sound.CreateNotManaged(source, ESoundType::Game);
    EXPECT_TRUE(sound.pIsFinish());  // given a clip, never played
    sound.Play();
    EXPECT_FALSE(sound.pIsFinish());
    Frame(0.4f);
    sound.Pause();
    EXPECT_FALSE(sound.pIsPlaying());
    EXPECT_FALSE(sound.pIsFinish());  // paused in the middle
    sound.ContinuePlay();
    Frame(0.2f);
    EXPECT_NEAR(sound.pCurTime(), 0.6f, 1e-4f);
    sound.ContinuePlay();  // already playing: no restart
    EXPECT_NEAR(sound.pCurTime(), 0.6f, 1e-4f);
    Frame(0.4f);
    EXPECT_TRUE(sound.pIsFinish());
    sound.pLoop(true);
    EXPECT_FALSE(sound.pIsFinish());  // a looping sound is never finished
    // Without a clip the sound counts as finished, even though looping is still on.
    sound.EjectClip();
    EXPECT_TRUE(sound.pIsFinish());
}

TEST_F(ObjSoundTest, DelayedPlayStartsOnTheAudioClock) {
    auto* source = NewSource();
    ObjSound sound;
    sound.CreateNotManaged(source, ESoundType::Game);
    sound.pDelay(0.5f);
    sound.Play();
    EXPECT_TRUE(sound.pIsPlaying());
    EXPECT_FALSE(sound.pIsFinish());
    // After 0.4 s the start at 0.5 s is still ahead. The fifth frame reaches it, and the sixth
    // plays 0.1 s, which is 100 samples.
    Frames(4, 0.1f);
    EXPECT_EQ(source->TimeSamples(), 0);
    EXPECT_TRUE(source->IsScheduled());
    Frame(0.1f);
    EXPECT_FALSE(source->IsScheduled());
    Frame(0.1f);
    EXPECT_EQ(source->TimeSamples(), 100);

    // Through the audio system: an auto-destroy sound is not finished while it waits.
    SoundParam param(std::make_shared<SoundContent>("getcoin", ESoundType::Game));
    param.pDelay(0.5f);
    // Auto-destroy removes finished sounds, so if waiting counted as finished the sound would
    // vanish from the list before it was heard.
    param.pAutoDestroy(true);
    auto delayed = system.pSound().PlaySound(param);
    Frames(4, 0.1f);
    EXPECT_EQ(List(ESoundType::Game).size(), 1u);
    EXPECT_EQ(delayed->pCurTime(), 0.0f);
    Frames(2, 0.1f);
    EXPECT_GT(delayed->pCurTime(), 0.0f);
}

TEST_F(ObjSoundTest, PlayNeedsAnEnabledSourceAndDestroyLeavesWrappedSources) {
    auto* source = NewSource();
    ObjSound sound;
    sound.CreateNotManaged(source, ESoundType::Game);
    source->SetEnabled(false);
    sound.Play();
    EXPECT_FALSE(sound.pIsPlaying());
    source->SetEnabled(true);
    // Blocking a sound shows on its source as mute.
    sound.SetBlock(true);
    EXPECT_TRUE(source->Mute());
    sound.pPitch(1.5f);
    sound.pMaxDistance(40.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    EXPECT_FLOAT_EQ(source->MaxDistance(), 40.0f);
    sound.SetPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(source->transform()->Position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));

    engine::Handle<engine::AudioSource> kept(source);
    // The sound was created as not managed, so its source outlives it, and the same source can be
    // wrapped again below.
    sound.Destroy();
    Frame(0.1f);
    EXPECT_TRUE(kept);

    // SetAudioSourceManaged: the UI-sound player's added source goes with the sound.
    sound.CreateNotManaged(source, ESoundType::UI);
    // Ownership covers the source component alone: destroying the sound removes it, but the game
    // object it sat on stays.
    sound.SetAudioSourceManaged(true);
    engine::Handle<engine::GameObject> object(source->gameObject());
    sound.Destroy();
    Frame(0.1f);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(object);
}

TEST_F(ObjSoundTest, ResourceClipsLoadByPath) {
    EXPECT_EQ(ResAudioClip::LoadResAudioClip("Audio/Game/NoSuchSound"), nullptr);
    auto clip = ResAudioClip::LoadResAudioClip("Audio/UI/Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->pAudioClip()->Frequency(), 22050);
    EXPECT_EQ(clip->pAudioClip()->Channels(), 1);
}

}  // namespace
