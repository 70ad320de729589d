#pragma once

#include <cstdint>

class UIPageCore;

/// The page order: stage, layer, modality, always-on-top, then the order number.
class UIPageSortAscByOrder {
public:
    /// Negative when a belongs behind b.
    int32_t Compare(UIPageCore* a, UIPageCore* b) const;
    /// How a rect-tip page compares with another page.
    int32_t CompareTips(UIPageCore* tipsPage, UIPageCore* otherPage) const;
    /// The page the tip page belongs to (its settings decide); none while no rect tip exists.
    static UIPageCore* DependPage(UIPageCore* tipsPage);
};
