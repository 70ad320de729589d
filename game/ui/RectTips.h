/*
 * Holds the settings of one tip and receives the events that may open or close it. The setters
 * just store their value and raise nothing, so a change counts from the next event on. Side,
 * wrapping, delay and time-out are kept here for whoever displays the tip; this class itself acts
 * on the triggers, the desktop-only flag and the delegate. The platform flag is static and
 * therefore shared by every tip.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/EnumReflection.h"

namespace engine {
// Declared here so that the friend declaration below can name the template without the registry
// header.
template <typename T>
struct ComponentDescription;
}

/// A pop-up explanation attached to a control: which events open and close it, after what delay and
/// time-out, and on which side of the control it should stand. The one open tip is kept by TipsData.
class RectTips : public engine::Component,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::ISelectHandler,
                 public engine::IDeselectHandler {
public:
    // The values are explicit because the component registration pairs the same numbers with
    // names. OnHideTimeover and Custom have no handler in this class, so a tip whose hide trigger
    // is one of them is not closed by any event handled here.
    KIVO_CLASS_ENUM(Trigger, int32_t, OnPointerClick = 0, OnPointerEnter = 1, OnPointerExit = 2, OnPointerDown = 3,
                    OnPointerUp = 4, OnSelect = 5, OnDeselect = 6, OnEnable = 7, OnDisable = 8,
                    OnHideTimeover = 9, Custom = 10)
    KIVO_CLASS_ENUM(Dir, int32_t, Left = 0, Right = 1, Top = 2, Bottom = 3)
    /// True when the tip was handled elsewhere.
    using OnShowTipsDelegate = std::function<bool(RectTips*)>;

    /// Whether the game runs on a phone (Android or iPhone); the desktop build never does.
    static bool IsMobilePlatform();
    // Affects later triggers of desktop-only tips; a tip that is already open is not closed by
    // this call.
    static void SetMobilePlatform(bool mobile);

    // Null before Start unless the template or the setter supplied a target.
    engine::RectTransform* pTarget() const { return mTarget.Get(); }
    // Passing null before Start makes Start fall back to the own rect; after Start the target
    // simply stays empty.
    void pTarget(engine::RectTransform* target) { mTarget = engine::Handle<engine::RectTransform>(target); }
    Dir pDir() const { return mDir; }
    void pDir(Dir dir) { mDir = dir; }
    const std::string& pContent() const { return mContent; }
    void pContent(std::string content) { mContent = std::move(content); }
    engine::Text::WrapMode pHorizontalWrapMode() const { return mHorizontalWrapMode; }
    void pHorizontalWrapMode(engine::Text::WrapMode mode) { mHorizontalWrapMode = mode; }
    float pWrapModeMaxWidth() const { return mWrapModeMaxWidth; }
    void pWrapModeMaxWidth(float width) { mWrapModeMaxWidth = width; }
    bool pDesktopOnly() const { return mDesktopOnly; }
    void pDesktopOnly(bool desktopOnly) { mDesktopOnly = desktopOnly; }
    bool pOverrideTrigger() const { return mOverrideTrigger; }
    // Switches the show and hide triggers together, so overriding one means that the other must
    // hold the wanted value too.
    void pOverrideTrigger(bool override) { mOverrideTrigger = override; }
    Trigger pShowTrigger() const { return mShowTrigger; }
    // Has no effect on events while the override flag is off; the same goes for the hide trigger.
    void pShowTrigger(Trigger trigger) { mShowTrigger = trigger; }
    float pShowTrigger_Delay() const { return mShowTrigger_Delay; }
    void pShowTrigger_Delay(float delay) { mShowTrigger_Delay = delay; }
    Trigger pHideTrigger() const { return mHideTrigger; }
    void pHideTrigger(Trigger trigger) { mHideTrigger = trigger; }
    float pHideTrigger_Timeover() const { return mHideTrigger_Timeover; }
    void pHideTrigger_Timeover(float seconds) { mHideTrigger_Timeover = seconds; }
    const OnShowTipsDelegate& pOnShowTipsDelegate() const { return mOnShowTipsDelegate; }
    // Replaces the previous delegate; an empty function sends the tip to TipsData again.
    void pOnShowTipsDelegate(OnShowTipsDelegate d) { mOnShowTipsDelegate = std::move(d); }

    /// The overriding triggers when set, else the defaults.
    Trigger GetFinalShowTrigger() const;
    Trigger GetFinalHideTrigger() const;
    /// False for a desktop-only tip on a phone.
    bool CanTrigger() const;
    /// True when the delegate handled the tip; else asks TipsData to open it.
    bool RaiseOnShowTips();
    // Skips both CanTrigger and the delegate, so a direct call goes straight to TipsData.
    void RaiseOnHideTips();

    // The handlers ignore the event data: only the kind of event matters.
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnDeselect(engine::BaseEventData& data) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Showing and hiding are driven by events, so there is no per-frame work to call back for.
    bool WantsFrameCallbacks() const override { return false; }

private:
    template <typename T>
    friend struct engine::ComponentDescription;
    void OnEvent(Trigger trigger);

    engine::Handle<engine::RectTransform> mTarget;
    Dir mDir = Dir::Left;
    std::string mContent;
    engine::Text::WrapMode mHorizontalWrapMode = engine::Text::WrapMode::Overflow;
    float mWrapModeMaxWidth = 150.0f;
    bool mDesktopOnly = false;
    bool mOverrideTrigger = false;
    // This pair starts out equal to the default pair below, so turning the override on without
    // setting a trigger changes nothing.
    Trigger mShowTrigger = Trigger::OnPointerClick;
    float mShowTrigger_Delay = 0.0f;
    Trigger mHideTrigger = Trigger::OnHideTimeover;
    float mHideTrigger_Timeover = 3.0f;
    // Not among the registered fields, so it has to be set from code.
    OnShowTipsDelegate mOnShowTipsDelegate;
    // Used while the override is off; neither a setter nor the registration changes this pair.
    Trigger mDefaultShowTrigger = Trigger::OnPointerClick;
    Trigger mDefaultHideTrigger = Trigger::OnHideTimeover;
};
