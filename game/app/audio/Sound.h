#pragma once

#include <memory>
#include <vector>

#include "app/audio/ESoundType.h"
#include "app/audio/ObjSound.h"
#include "app/audio/SoundParam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class AudioSystem;
class ResAudioClip;

namespace engine {
class Transform;
}

/// The sound-effect half of the audio system: turns a clip name or an existing source into an ObjSound,
/// keeps every live sound in the list of its type and removes finished and orphaned ones each frame.
class Sound {
public:
    static constexpr const char* GAME_SOUND_PARENT_NAME = "Sys_GameSoundParent";
    static constexpr const char* UI_SOUND_PARENT_NAME = "Sys_GUISoundParent";
    static constexpr const char* SOUND_OBJ_NAME = "ObjSound";

    explicit Sound(AudioSystem& audioSystem);

    /// Make a sound without playing it; none when there is nothing to make.
    std::shared_ptr<ObjSound> CreateSound(const SoundParam& param);
    /// CreateSound, then play it.
    std::shared_ptr<ObjSound> PlaySound(const SoundParam& param);
    /// Play "Audio/Game/" + name once; it is destroyed when finished.
    std::shared_ptr<ObjSound> PlayGameSound(const std::string& name);
    /// Play the source on node, or else the first one among its children.
    std::shared_ptr<ObjSound> PlaySoundInChildren(engine::Transform* node, ESoundType type, float volume = 1.0f);
    /// The same without playing.
    std::shared_ptr<ObjSound> CreateSoundInChildren(engine::Transform* node, ESoundType type, float volume = 1.0f);
    /// Play every source on node and below it, inactive ones included.
    void PlaySoundsInChildren(engine::Transform* node, ESoundType type, float volume = 1.0f);
    /// Set every source on node and below it, inactive ones included, to the sound volume times volume.
    void SetSoundVolumeInChildren(engine::Transform* node, float volume);
    /// Let a playing sound end at the end of its clip.
    void StopSoundNatural(const std::shared_ptr<ObjSound>& sound);
    /// Mute or unmute every sound of the type.
    void SetSoundBlock(ESoundType type, bool block);
    /// The parent object of managed sounds of the type (none for Music).
    engine::GameObject* GetSoundParent(ESoundType type) const;
    /// The live sounds of a type.
    const std::vector<std::shared_ptr<ObjSound>>& GetSoundList(ESoundType type) const;

    /// Make the two sound parents under the listener object.
    void DoInitialize();
    /// Remove finished and orphaned sounds.
    void DoUpdate(float deltaTime);
    /// Destroy every sound and both parents.
    void DoTerminate();

private:
    std::shared_ptr<ResAudioClip> LoadAudioClip(const SoundContent& soundContent);
    std::shared_ptr<ObjSound> Atom_CreateManagedSound(ESoundType type);
    std::shared_ptr<ObjSound> Atom_CreateNotManagedSound(engine::AudioSource* source, ESoundType type);
    void Atom_AddSoundToList(const std::shared_ptr<ObjSound>& sound, ESoundType type);
    bool GetSameGroupSoundMaxPitch(const std::shared_ptr<ObjSound>& sound, float& maxPitch) const;
    void ProcessSound(std::vector<std::shared_ptr<ObjSound>>& list, float deltaTime);
    void DestroySound(std::vector<std::shared_ptr<ObjSound>>& list);
    void DestroyAllSound();
    std::vector<std::shared_ptr<ObjSound>>* ListOf(ESoundType type);

    AudioSystem& mAudioSystem;
    engine::Handle<engine::GameObject> mGamaSoundParent;
    engine::Handle<engine::GameObject> mUISoundParent;
    std::vector<std::vector<std::shared_ptr<ObjSound>>> mSoundObjectList;
    std::vector<std::shared_ptr<ObjSound>> mTempDelList;
};
