/*
 * Creates, tracks and removes sound effects. A request passes through CreateSound, which either
 * loads a clip and builds a new object under the parent of its type, or wraps a source already in
 * the scene. Both ways end in Atom_AddSoundToList, whose list holds a shared pointer until
 * ProcessSound or DestroyAllSound drops it. DoInitialize must have made the parents before a clip
 * can be played by name, and DoUpdate has to run regularly for finished sounds to go.
 */
#include "app/audio/Sound.h"

#include <algorithm>

#include "app/audio/AudioSystem.h"
#include "app/audio/ResAudioClip.h"
#include "app/audio/SoundDefine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "foundation/EnumHelper.h"

namespace {

// Resets the local transform, so the child sits exactly at its parent.
engine::GameObject* CreateChild(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(engine::Vector3());
    object->transform()->SetLocalRotation(engine::Quaternion::Identity());
    object->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    return object;
}

}  // namespace

// Makes one list per sound type up front; the enum value is the index into them.
Sound::Sound(AudioSystem& audioSystem)
    : mAudioSystem(audioSystem), mSoundObjectList(KivoUtility::EnumHelper::GetMenberCount<ESoundType>()) {}

std::shared_ptr<ObjSound> Sound::CreateSound(const SoundParam& param) {
    std::shared_ptr<ObjSound> sound;
    std::shared_ptr<ResAudioClip> clip;
    // A clip content wins when both contents are set. The clip is loaded before the object is
    // made, so a missing clip leaves no empty object behind.
    if (const auto& content = param.pSoundContent()) {
        clip = LoadAudioClip(*content);
        if (!clip) {
            engine::Log::Error("Can't not find Game sound: " + content->ToString());
            return nullptr;
        }
        sound = Atom_CreateManagedSound(content->pType());
    } else if (const auto& sourceContent = param.pAudioSourceContent()) {
        sound = Atom_CreateNotManagedSound(sourceContent->pAudioSource(), sourceContent->pType());
    } else {
        return nullptr;
    }
    if (!sound) return nullptr;

    const bool managed = param.pSoundContent() != nullptr;
    // InitSource has just put the system volume into the source, so this multiplies the two: a
    // system volume of 0.8 and a factor of 0.5 give 0.4.
    sound->pVolume(param.pVolume() * sound->pVolume());
    // A wrapped source keeps the loop setting it has in the scene.
    if (managed) sound->pLoop(param.pLoop());
    sound->pPitch(param.pPitch());
    sound->pDelay(param.pDelay());
    sound->pAutoDestroy(param.pAutoDestroy());
    sound->pMinDistance(param.pMinDistance());
    sound->pMaxDistance(param.pMaxDistance());
    sound->pGroup(param.pGroup());
    if (managed) sound->SetResAudioClip(clip);

    float maxPitch = 0.0f;
    // Runs after the group is set, because the search compares groups. With pitch 1.0 and step
    // 0.1, the first sound of a group plays at 1.0, the second at 1.1 and the third at 1.2 while
    // the earlier ones are still listed.
    if (param.IsModPitchBySame() && GetSameGroupSoundMaxPitch(sound, maxPitch))
        sound->pPitch(maxPitch + param.pModPitchBySame());
    return sound;
}

std::shared_ptr<ObjSound> Sound::PlaySound(const SoundParam& param) {
    auto sound = CreateSound(param);
    if (sound) sound->Play();
    return sound;
}

std::shared_ptr<ObjSound> Sound::PlayGameSound(const std::string& name) {
    SoundParam param(std::make_shared<SoundContent>(name, ESoundType::Game));
    // The caller need not keep the result: the type's list holds the sound until the update pass
    // finds it finished.
    param.pAutoDestroy(true);
    return PlaySound(param);
}

std::shared_ptr<ObjSound> Sound::PlaySoundInChildren(engine::Transform* node, ESoundType type, float volume) {
    auto sound = CreateSoundInChildren(node, type, volume);
    if (sound) sound->Play();
    return sound;
}

std::shared_ptr<ObjSound> Sound::CreateSoundInChildren(engine::Transform* node, ESoundType type, float volume) {
    if (!node) return nullptr;
    engine::AudioSource* source = node->gameObject()->GetComponent<engine::AudioSource>();
    if (!source) source = node->gameObject()->GetComponentInChildren<engine::AudioSource>();
    if (!source) return nullptr;
    // The remaining settings stay at the SoundParam defaults, so CreateSound sets the source's
    // pitch to 1 and its distances to 1 and 500.
    SoundParam param(std::make_shared<AudioSourceContent>(source, type));
    param.pVolume(volume);
    return CreateSound(param);
}

void Sound::PlaySoundsInChildren(engine::Transform* node, ESoundType type, float volume) {
    if (!node) return;
    for (engine::AudioSource* source : node->gameObject()->GetComponentsInChildren<engine::AudioSource>(true)) {
        SoundParam param(std::make_shared<AudioSourceContent>(source, type));
        param.pVolume(volume);
        PlaySound(param);
    }
}

// Writes to the sources directly, whether or not an ObjSound wraps them, with the same product
// that CreateSound uses.
void Sound::SetSoundVolumeInChildren(engine::Transform* node, float volume) {
    if (!node) return;
    for (engine::AudioSource* source : node->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
        source->SetVolume(mAudioSystem.pSoundVolume() * volume);
}

// Only the loop flag is cleared. A paused sound is not playing and keeps its loop.
void Sound::StopSoundNatural(const std::shared_ptr<ObjSound>& sound) {
    if (sound && sound->pIsPlaying()) sound->pLoop(false);
}

// Reaches only sounds already listed; later ones get their state from IsBlockType when they are
// added.
void Sound::SetSoundBlock(ESoundType type, bool block) {
    if (auto* list = ListOf(type))
        for (const auto& sound : *list) sound->SetBlock(block);
}

// A null result, for a type without a parent or before DoInitialize, makes Atom_CreateManagedSound
// give up, and CreateSound then returns null.
engine::GameObject* Sound::GetSoundParent(ESoundType type) const {
    if (type == ESoundType::UI) return mUISoundParent.Get();
    if (type == ESoundType::Game) return mGamaSoundParent.Get();
    return nullptr;
}

// Returns a reference to the live list, which changes as sounds come and go. An unknown type gets
// a static empty list, so the reference stays valid.
const std::vector<std::shared_ptr<ObjSound>>& Sound::GetSoundList(ESoundType type) const {
    static const std::vector<std::shared_ptr<ObjSound>> none;
    auto index = static_cast<size_t>(type);
    return index < mSoundObjectList.size() ? mSoundObjectList[index] : none;
}

void Sound::DoInitialize() {
    engine::GameObject* listener = mAudioSystem.pListenerObject();
    if (!listener) {
        engine::Log::Error("Sound: Can't create sound parent!!");
        return;
    }
    mGamaSoundParent = CreateChild(GAME_SOUND_PARENT_NAME, listener);
    mUISoundParent = CreateChild(UI_SOUND_PARENT_NAME, listener);
}

void Sound::DoUpdate(float deltaTime) {
    for (auto& list : mSoundObjectList) ProcessSound(list, deltaTime);
}

void Sound::DoTerminate() {
    // Sounds go before the parents, so that each one destroys its own source and object through
    // its handles.
    DestroyAllSound();
    if (engine::GameObject* parent = mGamaSoundParent.Get()) engine::GameObject::Destroy(parent);
    if (engine::GameObject* parent = mUISoundParent.Get()) engine::GameObject::Destroy(parent);
    mGamaSoundParent.Reset();
    mUISoundParent.Reset();
}

std::shared_ptr<ResAudioClip> Sound::LoadAudioClip(const SoundContent& soundContent) {
    std::string path = SoundDefine::GetSoundResPath(soundContent);
    auto clip = ResAudioClip::LoadResAudioClip(path);
    if (!clip) engine::Log::Error("Can not find sound clip : " + path);
    return clip;
}

std::shared_ptr<ObjSound> Sound::Atom_CreateManagedSound(ESoundType type) {
    engine::GameObject* parent = GetSoundParent(type);
    if (!parent) return nullptr;
    engine::GameObject* object = CreateChild(SOUND_OBJ_NAME, parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    auto sound = std::make_shared<ObjSound>();
    if (!sound->CreateManaged(source, type, true)) {
        // The sound is not in a list yet, so nothing else would remove the new object.
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    Atom_AddSoundToList(sound, type);
    return sound;
}

std::shared_ptr<ObjSound> Sound::Atom_CreateNotManagedSound(engine::AudioSource* source, ESoundType type) {
    auto sound = std::make_shared<ObjSound>();
    if (!sound->CreateNotManaged(source, type)) return nullptr;
    Atom_AddSoundToList(sound, type);
    return sound;
}

void Sound::Atom_AddSoundToList(const std::shared_ptr<ObjSound>& sound, ESoundType type) {
    auto* list = ListOf(type);
    if (!list) return;
    if (std::find(list->begin(), list->end(), sound) == list->end()) list->push_back(sound);
    // Applies the current block state, so a sound made while its type is blocked starts muted.
    sound->SetBlock(mAudioSystem.IsBlockType(type));
}

// The new sound is already in the list and has to be skipped. The search starts at 0, so only
// pitches above 0 count: others at 1.0 and 1.2 give 1.2, and with no match the result is false.
bool Sound::GetSameGroupSoundMaxPitch(const std::shared_ptr<ObjSound>& sound, float& maxPitch) const {
    maxPitch = 0.0f;
    bool found = false;
    for (const auto& other : GetSoundList(sound->pSoundType())) {
        if (other == sound || other->pGroup() != sound->pGroup()) continue;
        if (other->pPitch() > maxPitch) {
            maxPitch = other->pPitch();
            found = true;
        }
    }
    return found;
}

// Covers sounds whose source has vanished as well as finished auto-destroy ones. Removal waits
// until the loop is over, because erasing inside it would invalidate its iterators.
void Sound::ProcessSound(std::vector<std::shared_ptr<ObjSound>>& list, float /*deltaTime*/) {
    for (const auto& sound : list) {
        if (!sound->IsValid() || (sound->pAutoDestroy() && sound->pIsFinish())) {
            sound->Destroy();
            mTempDelList.push_back(sound);
        }
    }
    // Each collected sound came from this very list, so find has a match to erase. The buffer is
    // shared by all lists and must be empty again before the next one.
    for (const auto& gone : mTempDelList) list.erase(std::find(list.begin(), list.end(), gone));
    mTempDelList.clear();
}

void Sound::DestroySound(std::vector<std::shared_ptr<ObjSound>>& list) {
    for (const auto& sound : list) sound->Destroy();
    list.clear();
}

void Sound::DestroyAllSound() {
    for (auto& list : mSoundObjectList) DestroySound(list);
}

// A negative value turns into a huge index in the cast and is refused like any other value out of
// range.
std::vector<std::shared_ptr<ObjSound>>* Sound::ListOf(ESoundType type) {
    auto index = static_cast<size_t>(type);
    return index < mSoundObjectList.size() ? &mSoundObjectList[index] : nullptr;
}
