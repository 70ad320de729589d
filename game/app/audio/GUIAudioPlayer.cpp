/*
 * Plays a clip by adding a new source to the listener object and handing it to the sound effects
 * as a one-shot UI sound. Returns null, with no source left behind, when there is no listener, no
 * clip or no sound.
 */
#include "app/audio/GUIAudioPlayer.h"

#include "app/audio/AudioSourceContent.h"
#include "app/audio/AudioSystem.h"
#include "app/audio/SoundParam.h"
#include "engine/audio/AudioSource.h"

engine::AudioSource* GUIAudioPlayer::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                               float pitch) {
    AudioSystem* system = mAudioSystem;
    // Checking for an instance first keeps a mere click sound from creating the whole audio
    // system.
    if (!system && AudioSystem::isInstanceExist()) system = &AudioSystem::instance();
    engine::GameObject* listener = system ? system->pListenerObject() : nullptr;
    if (!listener || !clip) return nullptr;

    auto* source = listener->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    SoundParam param(std::make_shared<AudioSourceContent>(source, ESoundType::UI));
    param.pLoop(false);
    param.pVolume(volume);
    param.pPitch(pitch);
    param.pAutoDestroy(true);
    auto sound = system->pSound().PlaySound(param);
    if (!sound) {
        // No sound took charge of the source, so it is removed here; otherwise it would stay on
        // the listener object.
        engine::GameObject::Destroy(source);
        return nullptr;
    }
    // The sound removes the added source when it has finished.
    sound->SetAudioSourceManaged(true);
    return source;
}
