/*
 * Holds a track's name and clip together. Destroy ends the clip before dropping both references,
 * so a second call finds nothing to do.
 */
#include "app/audio/BGMusicData.h"

BGMusicData::BGMusicData(std::shared_ptr<SoundContent> soundContent, std::shared_ptr<ResAudioClip> resAudioClip)
    : m_SoundContent(std::move(soundContent)), m_ResAudioClip(std::move(resAudioClip)) {}

void BGMusicData::Destroy() {
    if (m_ResAudioClip) m_ResAudioClip->Destroy();
    m_SoundContent.reset();
    m_ResAudioClip.reset();
}
