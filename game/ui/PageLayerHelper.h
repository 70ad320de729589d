#pragma once

#include <cstdint>

#include "ui/PageEnums.h"

/// The on-screen order of the page layers within a stage (a higher index is drawn in front).
class PageLayerHelper {
public:
    static int32_t PageLayer2SortIndex(EPageLayer layer);
};
