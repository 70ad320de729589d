/*
 * Builds a sound request around one kind of content, leaving the other empty; the default
 * constructor sets neither.
 */
#include "app/audio/SoundParam.h"

SoundParam::SoundParam() = default;

SoundParam::SoundParam(std::shared_ptr<SoundContent> soundContent) : mSoundContent(std::move(soundContent)) {}

SoundParam::SoundParam(std::shared_ptr<AudioSourceContent> audioSourceContent)
    : mAudioSourceContent(std::move(audioSourceContent)) {}
