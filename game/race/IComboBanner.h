#pragma once

#include <cstdint>
#include <string>

/// The combo banner as the race logic drives it (UIPCombo, in the race pages, implements it). The race
/// fetches the page by class name through the UI system ("QyxUI/Page/", "UIPCombo"), casts it to this and
/// hides it as a page when the chain ends.
class IComboBanner {
public:
    virtual ~IComboBanner() = default;

    /// The first action of a chain: the name alone.
    virtual void ShowAction(const std::string& actionName) = 0;
    /// A further action: the name with the chain's count.
    virtual void ShowCombo(const std::string& actionName, uint32_t combo) = 0;
};
