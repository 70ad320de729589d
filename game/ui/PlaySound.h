#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "foundation/EnumReflection.h"

namespace engine {
class AudioClip;
class AudioSource;
template <typename T>
struct ComponentDescription;
}  // namespace engine

/// Plays a UI sound clip on a chosen UI event, when code asks, or as the tick of a counting number,
/// through the UI sound hook.
class PlaySound : public engine::Component,
                  public engine::IPointerClickHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::ISelectHandler,
                  public engine::IDeselectHandler {
public:
    KIVO_CLASS_ENUM(Trigger, int32_t, OnPointerClick, OnPointerEnter, OnPointerExit, OnPointerDown, OnPointerUp,
                    OnSelect, OnDeselect, OnEnable, OnDisable, OnCountNumber, Custom)
    /// The shortest gap between two ticks of a counting number, in seconds.
    static constexpr float COUNT_NUMBER_INV = 0.1f;

    const std::string& pID() const { return mID; }
    const std::shared_ptr<engine::AudioClip>& pAudioClip() const { return mAudioClip; }
    Trigger pTrigger() const { return mTrigger; }
    float pVolume() const { return mVolume; }
    float pPitch() const { return mPitch; }
    bool pIgnoreInteractable() const { return mIgnoreInteractable; }
    /// Enabled, and the object's control (if any) interactable unless that is ignored.
    bool pCanPlay() const;

    /// Play the clip now, without the pCanPlay test.
    void Play();
    /// One tick of a counting number: plays at most once per COUNT_NUMBER_INV.
    void OnCountNumber(float deltaTime);

    /// Enable the sounds of the node with the id and disable the others.
    static void SwitchPlaySound(engine::GameObject* node, const std::string& id);
    /// The first sound of the node with the id.
    static PlaySound* GetPlaySound(engine::GameObject* node, const std::string& id);

    /// The clip's resource path (the templates' form).
    std::string ClipResource() const;
    void SetClipResource(const std::string& path);
    /// Set the clip from code.
    void SetClip(std::shared_ptr<engine::AudioClip> clip) { mAudioClip = std::move(clip); }

    // UI events.
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnDeselect(engine::BaseEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename T>
    friend struct engine::ComponentDescription;
    engine::AudioSource* Atom_Play();

    std::string mID;
    std::shared_ptr<engine::AudioClip> mAudioClip;
    Trigger mTrigger = Trigger::OnPointerClick;
    float mVolume = 1.0f;
    float mPitch = 1.0f;
    bool mIgnoreInteractable = false;
    bool mIsOver = false;
    bool mIsPressed = false;
    float mCountNumberTime = COUNT_NUMBER_INV;
};
