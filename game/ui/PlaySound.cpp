/*
 * Turns UI events into sounds: each handler compares its event with the one configured trigger
 * and, on a match, hands clip, volume and pitch to UIAudioPlayer. Pointer events also have to pass
 * pCanPlay, while select, deselect, enable, disable and number ticks don't. Enter and exit share
 * one flag, down and up another, so that a repeated event of the same kind stays silent.
 */
#include "ui/PlaySound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/TweenRegistration.h"
#include "ui/UIAudioPlayer.h"

bool PlaySound::pCanPlay() const {
    if (!IsEnabled()) return false;
    if (mIgnoreInteractable) return true;
    auto* control = GetComponent<engine::Selectable>();
    // An object without a control counts as interactable.
    return control ? control->IsInteractable() : true;
}

engine::AudioSource* PlaySound::Atom_Play() { return UIAudioPlayer::PlaySound(mAudioClip, mVolume, mPitch); }

void PlaySound::Play() { Atom_Play(); }

void PlaySound::OnCountNumber(float deltaTime) {
    if (mTrigger != Trigger::OnCountNumber) return;
    mCountNumberTime += deltaTime;
    // Time starts at the full gap, so the first tick can play at once. After that, ticks of 0.03 s
    // reach 0.12 on the fourth call, which plays and restarts from 0, dropping the surplus.
    if (mCountNumberTime < COUNT_NUMBER_INV) return;
    // A refused play is tried again at the next tick.
    if (Atom_Play()) mCountNumberTime = 0.0f;
}

void PlaySound::OnPointerClick(engine::PointerEventData&) {
    if (mTrigger == Trigger::OnPointerClick && pCanPlay()) Play();
}

void PlaySound::OnPointerEnter(engine::PointerEventData&) {
    if (mTrigger == Trigger::OnPointerEnter && !mIsOver && pCanPlay()) Play();
    // Set whatever the trigger is, and even when nothing played, because OnPointerExit relies on
    // it.
    mIsOver = true;
}

void PlaySound::OnPointerExit(engine::PointerEventData&) {
    if (mTrigger == Trigger::OnPointerExit && mIsOver && pCanPlay()) Play();
    mIsOver = false;
}

void PlaySound::OnPointerDown(engine::PointerEventData&) {
    if (mTrigger == Trigger::OnPointerDown && !mIsPressed && pCanPlay()) Play();
    mIsPressed = true;
}

void PlaySound::OnPointerUp(engine::PointerEventData&) {
    if (mTrigger == Trigger::OnPointerUp && mIsPressed && pCanPlay()) Play();
    mIsPressed = false;
}

void PlaySound::OnSelect(engine::BaseEventData&) {
    if (mTrigger == Trigger::OnSelect) Play();
}

void PlaySound::OnDeselect(engine::BaseEventData&) {
    if (mTrigger == Trigger::OnDeselect) Play();
}

void PlaySound::OnEnable() {
    if (mTrigger == Trigger::OnEnable) Play();
}

void PlaySound::OnDisable() {
    if (mTrigger == Trigger::OnDisable) Play();
}

void PlaySound::SwitchPlaySound(engine::GameObject* node, const std::string& id) {
    if (!node) return;
    // Sounds sharing the id are all enabled, whereas GetPlaySound returns just the first of them.
    for (auto* sound : node->GetComponents<PlaySound>()) sound->SetEnabled(sound->mID == id);
}

PlaySound* PlaySound::GetPlaySound(engine::GameObject* node, const std::string& id) {
    if (!node) return nullptr;
    for (auto* sound : node->GetComponents<PlaySound>())
        if (sound->mID == id) return sound;
    return nullptr;
}

std::string PlaySound::ClipResource() const { return mAudioClip ? mAudioClip->ResourcePath() : std::string(); }

void PlaySound::SetClipResource(const std::string& path) {
    mAudioClip = path.empty() ? nullptr : engine::AudioClip::LoadResource(path);
}

// The clip is registered by its resource path through the accessor pair; hover, press and timer
// state is left out.
KIVO_REGISTER_COMPONENT(PlaySound, "PlaySound") {
    type.Field("mID", &PlaySound::mID)
        .Property("mAudioClip", &PlaySound::ClipResource, &PlaySound::SetClipResource)
        .Enum("mTrigger", &PlaySound::mTrigger, TweenRegistration::EnumNames<PlaySound::Trigger>())
        .Field("mVolume", &PlaySound::mVolume)
        .Field("mPitch", &PlaySound::mPitch)
        .Field("mIgnoreInteractable", &PlaySound::mIgnoreInteractable);
}
