#pragma once

#include <cstdint>
#include <functional>

/// The mode tip card before the first race of a mode (UIPMissionTip, in the race pages, implements it).
/// The race fetches the page by class name ("QyxUI/Page/", "UIPMissionTip"), hands it the step to run
/// when the card closes, and shows it with its animation.
class IMissionTip {
public:
    virtual ~IMissionTip() = default;

    /// Run when the card hides (its result is not used); none closes without starting anything.
    virtual void pHideFun(std::function<int32_t()> hideFun) = 0;
};
