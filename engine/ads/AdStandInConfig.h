#pragma once

#include <map>
#include <string>

#include "engine/ads/AdStandInBehaviour.h"

namespace engine {

/// What the program tells the desktop ad stand-in: whether anything fills, the behaviour of ids not named,
/// and the behaviour per placement or ad unit id.
struct AdStandInConfig {
    /// false: no load fills, whatever the ids say.
    bool fill = true;
    AdStandInBehaviour defaults;
    std::map<std::string, AdStandInBehaviour> ids;
};

}  // namespace engine
