#pragma once

#include <memory>

#include "app/audio/ResAudioClip.h"
#include "app/audio/SoundContent.h"

/// One background track: its name and its loaded clip.
class BGMusicData {
public:
    BGMusicData(std::shared_ptr<SoundContent> soundContent, std::shared_ptr<ResAudioClip> resAudioClip);

    const std::shared_ptr<SoundContent>& pSoundContent() const { return m_SoundContent; }
    void pSoundContent(std::shared_ptr<SoundContent> value) { m_SoundContent = std::move(value); }
    const std::shared_ptr<ResAudioClip>& pResAudioClip() const { return m_ResAudioClip; }
    void pResAudioClip(std::shared_ptr<ResAudioClip> value) { m_ResAudioClip = std::move(value); }
    /// Forget the track and its clip.
    void Destroy();

private:
    std::shared_ptr<SoundContent> m_SoundContent;
    std::shared_ptr<ResAudioClip> m_ResAudioClip;
};
