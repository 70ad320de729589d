#pragma once

#include <string>

/// The meta-game's settings, filled from the game's settings at start-up.
class MetaSettings {
public:
    static MetaSettings& instance();

    /// The game's store listing that the rating page opens (http or https); empty opens nothing.
    std::string mRatingUrl;
};
