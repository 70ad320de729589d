#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

/// One loaded audio clip.
class ResAudioClip {
public:
    explicit ResAudioClip(std::shared_ptr<engine::AudioClip> clip);

    /// The clip at a resource path, or none when there is no clip there.
    static std::shared_ptr<ResAudioClip> LoadResAudioClip(const std::string& resPath);

    const std::shared_ptr<engine::AudioClip>& pAudioClip() const { return mAudioClip; }
    /// Nothing to release: the clip goes when no source holds it.
    void Destroy() {}

private:
    std::shared_ptr<engine::AudioClip> mAudioClip;
};
