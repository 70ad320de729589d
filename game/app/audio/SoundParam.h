#pragma once

#include <memory>
#include <string>

#include "app/audio/AudioSourceContent.h"
#include "app/audio/SoundContent.h"

/// The settings of one sound to create: a clip to load (a managed sound) or a source to wrap (not managed).
class SoundParam {
public:
    SoundParam();
    explicit SoundParam(std::shared_ptr<SoundContent> soundContent);
    explicit SoundParam(std::shared_ptr<AudioSourceContent> audioSourceContent);

    const std::shared_ptr<SoundContent>& pSoundContent() const { return mSoundContent; }
    void pSoundContent(std::shared_ptr<SoundContent> value) { mSoundContent = std::move(value); }
    const std::shared_ptr<AudioSourceContent>& pAudioSourceContent() const { return mAudioSourceContent; }
    void pAudioSourceContent(std::shared_ptr<AudioSourceContent> value) { mAudioSourceContent = std::move(value); }
    /// Factor applied to the source volume.
    float pVolume() const { return mVolume; }
    void pVolume(float value) { mVolume = value; }
    /// Loop (managed sounds only).
    bool pLoop() const { return mLoop; }
    void pLoop(bool value) { mLoop = value; }
    float pPitch() const { return mPitch; }
    void pPitch(float value) { mPitch = value; }
    /// Seconds between the play request and the start.
    float pDelay() const { return mDelay; }
    void pDelay(float value) { mDelay = value; }
    /// Destroy the sound once it has finished.
    bool pAutoDestroy() const { return mAutoDestroy; }
    void pAutoDestroy(bool value) { mAutoDestroy = value; }
    /// Group name for the pitch step.
    const std::string& pGroup() const { return mGroup; }
    void pGroup(std::string value) { mGroup = std::move(value); }
    /// Pitch step over the highest pitch of the same group (0: none).
    float pModPitchBySame() const { return mModPitchBySame; }
    void pModPitchBySame(float value) { mModPitchBySame = value; }
    float pMinDistance() const { return mMinDistance; }
    void pMinDistance(float value) { mMinDistance = value; }
    float pMaxDistance() const { return mMaxDistance; }
    void pMaxDistance(float value) { mMaxDistance = value; }
    /// Whether a pitch step is set.
    bool IsModPitchBySame() const { return mModPitchBySame != 0.0f; }

private:
    std::shared_ptr<SoundContent> mSoundContent;
    std::shared_ptr<AudioSourceContent> mAudioSourceContent;
    float mVolume = 1.0f;
    bool mLoop = false;
    float mPitch = 1.0f;
    float mDelay = 0.0f;
    bool mAutoDestroy = false;
    std::string mGroup;
    float mModPitchBySame = 0.0f;
    float mMinDistance = 1.0f;
    float mMaxDistance = 500.0f;
};
