#pragma once

#include <cstdint>

class UIPageCore;
class UIPageInterface;

/// The page order: stage, layer, modality, always-on-top, then the order number.
class UIPageSortAscByOrder {
public:
    /// Negative when a belongs behind b.
    int32_t Compare(UIPageCore* a, UIPageCore* b) const;
    /// How a rect-tip page compares with another page.
    int32_t CompareTips(UIPageCore* tipsPage, UIPageCore* otherPage) const;
    /// The settings of what the current rect tip's control stands on; none for another page or while no rect
    /// tip is open.
    static UIPageInterface* DependSettings(UIPageCore* tipsPage);
};
