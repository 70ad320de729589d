#pragma once

#include <cstdint>
#include <string>

#include "engine/settings/Settings.h"

/// The game's settings: the keys it declares (each once, with its kind, default and whether it is a secret)
/// and where their values go at start-up. Values are agreed with the server operator and never committed;
/// the defaults only reach a server on this machine.
class GameSettings {
public:
    /// The folder under the user's config home that holds settings.ini.
    static constexpr const char* APP_FOLDER = "kivoracer";

    static GameSettings& instance();
    /// Declares every key of the game at its default.
    static void Declare(engine::Settings& settings);
    /// Hands the values to the network client, the system parameters (the package signature), the advertising
    /// settings and the main object.
    static void Apply(const engine::Settings& settings);

private:
    /// The advertising keys: network ids, the stand-ins' behaviour, video and download limits, packages.
    static void DeclareAds(engine::Settings& settings);
    static void ApplyAds(const engine::Settings& settings);

public:
    /// MainObj::VERSION_CODE.
    int32_t mVersionCode = 1;
};
