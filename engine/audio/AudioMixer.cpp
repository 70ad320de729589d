/*
 * Shares a limited number of device voices among the playing sources, once per frame.
 * EnsureRunning hooks Step into the current runtime; Step advances the clock and the registered
 * sources, ranks those that want to be heard, takes voices from the losers and syncs the winners.
 * Voices handed back are pooled for reuse. Sources without a voice are still advanced, so they can
 * be given one in a later step.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/AudioClock.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct MixerState {
    std::vector<AudioSource*> sources;
    std::vector<uint32_t> freeVoices;  // device voices not in use
    uint64_t voiceSession = 0;         // device session the voices belong to
    int voiceLimit = 32;
    uint64_t playSerial = 0;
    Runtime* hooked = nullptr;
    std::weak_ptr<int> hookAlive;      // expires with the runtime that holds the hook
    // A step's lists, kept for their storage.
    std::vector<AudioSource*> stepSources;
    std::vector<AudioSource*> stepWanting;
};

MixerState& Mixer() {
    static MixerState state;
    return state;
}

// Voices of a closed device are gone; forget them without touching the device.
void CheckSession(MixerState& m) {
    if (m.voiceSession == AudioDevice::Session()) return;
    m.freeVoices.clear();
    m.voiceSession = AudioDevice::Session();
}

}  // namespace

void AudioMixer::EnsureRunning() {
    AudioDevice::EnsureOpen();
    MixerState& m = Mixer();
    Runtime* runtime = Runtime::Current();
    // The address alone is not enough, as a new runtime may be placed where an old one was. The
    // hook owns the token, so an expired token means the old hook is gone. Without a runtime
    // nothing is hooked, and a later call tries again.
    if (!runtime || (m.hooked == runtime && !m.hookAlive.expired())) return;
    auto alive = std::make_shared<int>(0);
    m.hookAlive = alive;
    m.hooked = runtime;
    runtime->AddFrameStartHook([alive, runtime] {
        (void)alive;
        Step(runtime->UnscaledDeltaTime());
    });
}

void AudioMixer::Step(float unscaledDeltaTime) {
    MixerState& m = Mixer();
    CheckSession(m);
    // The clock moves first, so every source in this step sees the same, new time.
    AudioClock::Advance(unscaledDeltaTime);
    const double now = AudioClock::Now();
    const bool paused = AudioListener::IsPaused();
    // A copy: a source may go while it advances.
    std::vector<AudioSource*>& sources = m.stepSources;
    sources = m.sources;
    for (AudioSource* s : sources) s->Advance(now, unscaledDeltaTime, paused);

    // Most important first; among equals the newest play wins, so fresh one-shots are heard.
    std::vector<AudioSource*>& wanting = m.stepWanting;
    wanting.clear();
    for (AudioSource* s : sources)
        if (s->mState == AudioSource::State::Playing && !s->IsGone() && s->mClip) wanting.push_back(s);
    // An insertion sort: stable like std::stable_sort, without its buffer (a few sources play at once).
    auto before = [](const AudioSource* a, const AudioSource* b) {
        // A lower number is more important. Priorities 5, 1, 5 with serials 1, 2, 3 rank as
        // serials 2, 3, 1; with a limit of 2, serial 1 goes unheard.
        if (a->mPriority != b->mPriority) return a->mPriority < b->mPriority;
        return a->mPlaySerial > b->mPlaySerial;
    };
    for (size_t i = 1; i < wanting.size(); ++i)
        for (size_t j = i; j > 0 && before(wanting[j], wanting[j - 1]); --j) std::swap(wanting[j], wanting[j - 1]);
    const size_t limit = static_cast<size_t>(std::max(0, m.voiceLimit));
    if (wanting.size() > limit) wanting.resize(limit);

    // Releasing comes before handing out, so a voice taken from one source can serve another in
    // the same step.
    for (AudioSource* s : sources)
        if (s->mHasVoice && std::find(wanting.begin(), wanting.end(), s) == wanting.end()) ReleaseVoice(s);

    for (AudioSource* s : wanting) {
        if (!s->mHasVoice) {
            uint32_t voice = 0;
            if (!m.freeVoices.empty()) {
                voice = m.freeVoices.back();
                m.freeVoices.pop_back();
            } else if (AudioDevice::HasOutput()) {
                voice = AudioDevice::CreateVoice();
            }
            // This marks a place within the limit, not a real voice: without output the id is 0,
            // and the device calls ignore it.
            s->mHasVoice = true;
            s->mVoice = voice;
            s->mVoiceStarted = false;
        }
        s->SyncVoice(s->mVoice, paused);
    }
}

int AudioMixer::VoiceLimit() { return Mixer().voiceLimit; }

// Takes effect at the next step; with 0 no source gets a voice.
void AudioMixer::SetVoiceLimit(int limit) { Mixer().voiceLimit = std::max(0, limit); }

size_t AudioMixer::SourceCount() { return Mixer().sources.size(); }

void AudioMixer::Register(AudioSource* source) {
    auto& list = Mixer().sources;
    // A source listed twice would be advanced twice per step.
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void AudioMixer::Unregister(AudioSource* source) {
    // The voice has to be handed back while the source still exists, or its id would be lost to
    // the pool.
    ReleaseVoice(source);
    auto& list = Mixer().sources;
    list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

void AudioMixer::ReleaseVoice(AudioSource* source) {
    if (!source->mHasVoice) return;
    MixerState& m = Mixer();
    // If the device was reopened and Step has not noticed yet, the id is dropped instead of
    // pooled, as it may name nothing on the new device.
    if (source->mVoice != 0 && m.voiceSession == AudioDevice::Session()) {
        AudioDevice::StopVoice(source->mVoice);
        m.freeVoices.push_back(source->mVoice);
    }
    source->mHasVoice = false;
    source->mVoice = 0;
    source->mVoiceStarted = false;
}

// Numbers start at 1 and keep rising, so a larger one means a later play.
unsigned long long AudioMixer::NextPlaySerial() { return ++Mixer().playSerial; }

}  // namespace engine
