/*
 * Keeps the enabled listeners in the order they were enabled, beside a global volume and pause
 * flag. Disabling or destroying a listener takes it off the list, so no dangling pointer stays
 * behind.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

float gVolume = 1.0f;
bool gPaused = false;

std::vector<AudioListener*>& Enabled() {
    static std::vector<AudioListener*> list;
    return list;
}

void Forget(AudioListener* listener) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

}  // namespace

AudioListener::AudioListener() { AudioMixer::EnsureRunning(); }

AudioListener::~AudioListener() { Forget(this); }

float AudioListener::Volume() { return gVolume; }

void AudioListener::SetVolume(float volume) { gVolume = std::clamp(volume, 0.0f, 1.0f); }

bool AudioListener::IsPaused() { return gPaused; }

void AudioListener::SetPaused(bool paused) { gPaused = paused; }

AudioListener* AudioListener::Active() {
    const auto& list = Enabled();
    // With A enabled before B this gives B, and A again once B is gone.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (!(*it)->IsGone()) return *it;
    return nullptr;
}

void AudioListener::OnEnable() {
    // Removing first keeps one entry per listener and moves a re-enabled one to the end.
    Forget(this);
    Enabled().push_back(this);
}

void AudioListener::OnDisable() { Forget(this); }

}  // namespace engine
