#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on/off switch; its graphic (the check mark) shows while on. In a group, one toggle is on at a time.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return mIsOn; }
    /// Set the value and tell the listeners when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    /// The graphic shown while on.
    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();
    void InternalToggle();

    bool mIsOn = false;
    Handle<ToggleGroup> mGroup;
    Handle<Graphic> mGraphic;
};

}  // namespace engine
