/*
 * Drives audio sources through playing, pausing, looping, scheduling, voice limits and distance
 * gain on the null output. A test advances time by calling Step on the runtime and then reads the
 * source's position and state. The device, the listener's volume and pause flag and the mixer's
 * voice limit are static, so the fixture resets them around each test; otherwise one test's
 * settings would reach the next.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClock.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

using namespace engine;

// 1000 frames at 1000 Hz: one second, so positions read as milliseconds.
std::shared_ptr<AudioClip> SecondClip() { return AudioClip::Create("beep", std::vector<int16_t>(1000, 100), 1, 1000); }

class AudioSourceTest : public ::testing::Test {
protected:
    // The runtime is a member, so it already exists when the listener's object is created here.
    void SetUp() override {
        AudioDevice::Open(AudioOutput::Null);
        AudioListener::SetVolume(1.0f);
        AudioListener::SetPaused(false);
        listener = GameObject::Create("Ears");
        listener->AddComponent<AudioListener>();
    }
    // The priority test lowers the limit to 2; this puts it back even when an assertion ends that
    // test early.
    void TearDown() override { AudioMixer::SetVoiceLimit(32); }

    // Each source gets a clip object of its own. The returned pointer is not the caller's to
    // delete; objects go through GameObject::Destroy.
    AudioSource* MakeSource(const char* name = "Speaker") {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->SetClip(SecondClip());
        return s;
    }

    Runtime runtime;
    GameObject* listener = nullptr;
};

TEST_F(AudioSourceTest, NullOutputRenders) {
    EXPECT_TRUE(AudioDevice::HasOutput());
    EXPECT_EQ(AudioDevice::Output(), AudioOutput::Null);
    auto* s = MakeSource();
    s->Play();
    runtime.Step(0.1f);
    EXPECT_TRUE(s->HasVoice());
    // The clip has a device buffer once it has been played and stepped; 0 means none.
    EXPECT_NE(s->Clip()->DeviceBuffer(), 0u);
}

TEST_F(AudioSourceTest, PlaysToTheEndOnTheFrameClock) {
    auto* s = MakeSource();
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    runtime.Step(0.25f);
    EXPECT_EQ(s->TimeSamples(), 250);
    EXPECT_FLOAT_EQ(s->Time(), 0.25f);
    runtime.Step(0.5f);
    EXPECT_EQ(s->TimeSamples(), 750);
    // 250 + 500 + 250 reaches frame 1000, the end. A source that does not loop then stops, rewinds
    // to 0 and gives up its voice. These step lengths are exact in binary, so no rounding can
    // leave it just short.
    runtime.Step(0.25f);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->TimeSamples(), 0);
    EXPECT_FALSE(s->HasVoice());
}

TEST_F(AudioSourceTest, LoopsMutesPitchesAndPauses) {
    auto* looped = MakeSource();
    looped->SetLoop(true);
    auto* muted = MakeSource();
    muted->SetMute(true);
    auto* fast = MakeSource();
    fast->SetPitch(2.0f);
    fast->SetLoop(true);
    auto* paused = MakeSource();
    for (auto* s : {looped, muted, fast, paused}) s->Play();
    runtime.Step(0.3f);
    // Paused after 0.3 s, so the next 0.5 s must leave it at 300 while the others move on.
    paused->Pause();
    runtime.Step(0.5f);

    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_EQ(looped->TimeSamples(), 800);
    EXPECT_EQ(fast->TimeSamples(), 600);  // 1.6 s of clip, wrapped
    EXPECT_TRUE(muted->IsPlaying());      // silent, not stopped
    EXPECT_EQ(muted->TimeSamples(), 800);
    EXPECT_FLOAT_EQ(muted->AudibleGain(), 0.0f);
    EXPECT_FALSE(paused->IsPlaying());
    EXPECT_TRUE(paused->IsPaused());
    EXPECT_EQ(paused->TimeSamples(), 300);

    paused->Play();  // resumes where it was
    runtime.Step(0.1f);
    EXPECT_EQ(paused->TimeSamples(), 400);
    paused->Stop();
    EXPECT_EQ(paused->TimeSamples(), 0);
    EXPECT_FALSE(paused->IsPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseSparesOnlyTheSourcesThatIgnoreIt) {
    auto* plain = MakeSource();
    auto* ignoring = MakeSource();
    ignoring->SetIgnoreListenerPause(true);
    plain->Play();
    ignoring->Play();
    // Paused before the first step, so the plain source never leaves 0. It still reports
    // IsPlaying, unlike a source stopped by its own Pause.
    AudioListener::SetPaused(true);
    runtime.Step(0.2f);
    EXPECT_EQ(plain->TimeSamples(), 0);
    EXPECT_TRUE(plain->IsPlaying());
    EXPECT_EQ(ignoring->TimeSamples(), 200);
    AudioListener::SetPaused(false);
    runtime.Step(0.2f);
    EXPECT_EQ(plain->TimeSamples(), 200);
}

TEST_F(AudioSourceTest, ScheduledStartBeginsAtItsAudioTime) {
    auto* s = MakeSource();
    runtime.Step(0.1f);
    // The start is an absolute time on the audio clock, not a delay, hence the sum with Now.
    s->PlayScheduled(AudioClock::Now() + 0.5);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_TRUE(s->IsScheduled());
    // Four steps reach 0.4 s, short of the 0.5 s start. The fifth reaches it, and the sixth adds
    // 0.1 s of sound, or 100 frames.
    for (int i = 0; i < 4; ++i) {
        runtime.Step(0.1f);
        EXPECT_TRUE(s->IsScheduled()) << i;
        EXPECT_EQ(s->TimeSamples(), 0);
    }
    runtime.Step(0.1f);
    EXPECT_FALSE(s->IsScheduled());
    EXPECT_TRUE(s->IsPlaying());
    runtime.Step(0.1f);
    EXPECT_EQ(s->TimeSamples(), 100);

    // A start that falls inside a frame begins part-way.
    auto* late = MakeSource();
    // The start lies 0.05 s into a 0.1 s frame, so only the remaining 0.05 s, 50 frames, is
    // played.
    late->PlayScheduled(AudioClock::Now() + 0.05);
    runtime.Step(0.1f);
    EXPECT_EQ(late->TimeSamples(), 50);
}

TEST_F(AudioSourceTest, AudioClockRunsOnUnscaledTime) {
    // A scale of 0 halts scaled game time, yet the clock and the source both advance by the full
    // 0.2 s.
    runtime.SetTimeScale(0.0f);
    double before = AudioClock::Now();
    auto* s = MakeSource();
    s->Play();
    runtime.Step(0.2f);
    EXPECT_NEAR(AudioClock::Now() - before, 0.2, 1e-6);
    EXPECT_EQ(s->TimeSamples(), 200);
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndDisablingStops) {
    // Must be alive before Play is called, or the message would not be captured.
    LogCapture cap;
    auto* s = MakeSource();
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(cap.Has("audio: cannot play a disabled audio source"));
    s->SetEnabled(true);
    s->Play();
    runtime.Step(0.1f);
    // Deactivating the object stops the source just as disabling the component would, without
    // waiting for a step.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());

    // Without a clip nothing plays; a new clip stops the old one.
    auto* empty = GameObject::Create("Empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());
    auto* other = MakeSource();
    other->Play();
    // SecondClip creates a new clip object, so this is a real change of clip although the samples
    // are equal.
    other->SetClip(SecondClip());
    EXPECT_FALSE(other->IsPlaying());
}

TEST_F(AudioSourceTest, PriorityDecidesWhoIsHeardWhenVoicesRunShort) {
    // Three sources compete for two voices. The lowest priority number ranks highest, so the
    // engine loop keeps its voice although it was played first.
    AudioMixer::SetVoiceLimit(2);
    auto* engineLoop = MakeSource("Engine");
    engineLoop->SetPriority(0);
    engineLoop->SetLoop(true);
    auto* first = MakeSource("First");
    auto* second = MakeSource("Second");
    engineLoop->Play();
    first->Play();
    second->Play();
    runtime.Step(0.1f);
    EXPECT_TRUE(engineLoop->HasVoice());
    EXPECT_FALSE(first->HasVoice());  // equal priority: the newer play wins
    EXPECT_TRUE(second->HasVoice());
    EXPECT_EQ(first->TimeSamples(), 100);  // silenced, still playing on
    second->Stop();
    // Stopping Second frees a voice, and this step hands it to First.
    runtime.Step(0.1f);
    EXPECT_TRUE(first->HasVoice());
}

TEST_F(AudioSourceTest, LinearRolloffBlendsWithSpatialBlend) {
    auto* s = MakeSource();
    s->SetRolloffMode(AudioRolloffMode::Linear);
    s->SetMinDistance(1.0f);
    s->SetMaxDistance(11.0f);
    s->SetVolume(0.8f);
    // At distance 6 the linear falloff is (11 - 6) / (11 - 1) = 0.5. Full blend gives 0.8 * 0.5 =
    // 0.4; half blend averages 1 and 0.5 to 0.75, giving 0.6. Beyond the maximum distance the gain
    // is 0, and inside the minimum it is the full volume. No step is needed between changes.
    s->transform()->SetPosition({0.0f, 0.0f, 6.0f});
    EXPECT_FLOAT_EQ(s->AudibleGain(), 0.8f);  // 2D: distance does not count
    s->SetSpatialBlend(1.0f);
    EXPECT_FLOAT_EQ(s->AudibleGain(), 0.4f);
    s->SetSpatialBlend(0.5f);
    EXPECT_FLOAT_EQ(s->AudibleGain(), 0.6f);
    s->SetSpatialBlend(1.0f);
    s->transform()->SetPosition({0.0f, 0.0f, 20.0f});
    EXPECT_FLOAT_EQ(s->AudibleGain(), 0.0f);
    s->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(s->AudibleGain(), 0.8f);

    // The listener's volume multiplies the result, 0.8 * 0.5 = 0.4, unless the source opts out.
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(s->AudibleGain(), 0.4f);
    s->SetIgnoreListenerVolume(true);
    EXPECT_FLOAT_EQ(s->AudibleGain(), 0.8f);
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheMixer) {
    // Counted before the source is made, so the test compares against a baseline instead of
    // assuming an empty mixer.
    size_t before = AudioMixer::SourceCount();
    auto* s = MakeSource();
    s->Play();
    runtime.Step(0.1f);
    EXPECT_EQ(AudioMixer::SourceCount(), before + 1);
    GameObject::Destroy(s->gameObject());
    // Destroy is deferred, so the count is read only after frames have run.
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_EQ(AudioMixer::SourceCount(), before);
}

}  // namespace
