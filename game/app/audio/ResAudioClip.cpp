/*
 * Loads a clip by resource path and wraps it for shared use, returning null instead of an empty
 * wrapper on failure.
 */
#include "app/audio/ResAudioClip.h"

#include "engine/audio/AudioClip.h"

ResAudioClip::ResAudioClip(std::shared_ptr<engine::AudioClip> clip) : mAudioClip(std::move(clip)) {}

std::shared_ptr<ResAudioClip> ResAudioClip::LoadResAudioClip(const std::string& resPath) {
    auto clip = engine::AudioClip::LoadResource(resPath);
    if (!clip) return nullptr;
    return std::make_shared<ResAudioClip>(std::move(clip));
}
