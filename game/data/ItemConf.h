#pragma once

#include <cstdint>

/// Item ids with a meaning of their own.
class ItemConf {
public:
    /// No item; no row is ever registered under it.
    static constexpr uint32_t NONE = 0;
};
