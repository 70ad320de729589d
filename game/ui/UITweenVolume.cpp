/*
 * Fades an audio source by blending two volumes and passing the result to it. The value getter and
 * setter find the source through audioSource(), so a missing one is noticed as early as Begin,
 * which reads the current volume as from. Without a source that read gives 0.
 */
#include "ui/UITweenVolume.h"

#include "engine/core/Log.h"
#include "ui/TweenRegistration.h"

engine::AudioSource* UITweenVolume::audioSource() {
    if (!mSource.Get()) {
        auto* source = GetComponent<engine::AudioSource>();
        if (!source) {
            engine::Log::Error("TweenVolume needs an AudioSource to work with");
            SetEnabled(false);
            return nullptr;
        }
        mSource = source;
    }
    return mSource.Get();
}

float UITweenVolume::value() {
    auto* source = audioSource();
    return source ? source->Volume() : 0.0f;
}

void UITweenVolume::value(float volume) {
    if (auto* source = audioSource()) source->SetVolume(volume);
}

void UITweenVolume::OnUpdate(float factor, bool) {
    value(from * (1.0f - factor) + to * factor);
    // Uses mSource directly, so a missing source is not logged a second time; a volume of 0.005
    // switches the source off.
    if (auto* source = mSource.Get()) source->SetEnabled(source->Volume() > 0.01f);
}

UITweenVolume* UITweenVolume::Begin(engine::GameObject* go, float duration, float targetVolume) {
    auto* comp = UITweenerBase::Begin<UITweenVolume>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = targetVolume;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenVolume, "UITweenVolume") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenVolume::from).Field("to", &UITweenVolume::to);
}
