#pragma once

#include <string>

#include "net/NetCodeServices.h"

/// The shell's part of what the start-up exchange asks: KivoGame's counters and rating answer, whether the
/// boot page shows and the current game state's name. Installed at start-up.
class AppNetCodeServices : public NetCodeServices {
public:
    PlayCounters GetPlayCounters() override;
    bool IsBootPageVisible() override;
    std::string GetTopGameStateName() override;
};
