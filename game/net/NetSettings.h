#pragma once

#include <cstdint>
#include <string>

/// The network client's settings, agreed with the server operator: where the directory server is and the
/// score salt. Filled from the game's settings at start-up; the defaults reach only this machine.
class NetSettings {
public:
    static NetSettings& instance();

    /// The directory server's host name, its fallback address and its port.
    std::string mDirHost = "localhost";
    std::string mDirFallback = "127.0.0.1";
    int32_t mDirPort = 35110;
    /// Whether the network counts as reachable: "system" (ask the device), "always" or "never"; a machine
    /// without a network still plays against a server of its own with "always".
    std::string mReachability = "system";
    /// The 16 characters behind the score upload's check value; never logged or shown.
    std::string mScoreSalt = "devsaltlocal0000";
};
