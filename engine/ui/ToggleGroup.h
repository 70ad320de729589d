#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on; unless switching off is allowed, the one on stays on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return mAllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { mAllowSwitchOff = on; }
    /// Turn every other toggle of the group off (with notification).
    void NotifyToggleOn(Toggle* toggle);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Whether a toggle of the group is on.
    bool AnyTogglesOn() const;
    /// Turn every toggle off, when switching off is allowed.
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const { return mToggles; }

protected:
    bool WantsFrameCallbacks() const override { return false; }

private:
    bool mAllowSwitchOff = false;
    std::vector<Toggle*> mToggles;
};

}  // namespace engine
