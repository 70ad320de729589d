#pragma once

#include <cstdint>

#include "ui/PageEnums.h"

/// The on-screen order of the page stages (a higher index is drawn in front).
class PageStageHelper {
public:
    static int32_t PageStage2SortIndex(EPageStage stage);
};
