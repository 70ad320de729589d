#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "game/app/support/GameProcess.h"

namespace localserver::testing {

/// The local server as a child process on free ports of 127.0.0.1 (it picks them; the game's default ports
/// are never used), with its database and the extra options given.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& database, const std::vector<std::string>& extra = {})
        : mProcess(KIVO_LOCAL_SERVER_BINARY, Arguments(database, extra), database.parent_path())
    {
        if (!mProcess.WaitForOutput("local-server: directory on", std::chrono::seconds(20))) return;
        mProcess.WaitForOutput("\n", std::chrono::seconds(5));
        std::smatch found;
        const std::string& output = mProcess.Output();
        static const std::regex ports("directory on 127\\.0\\.0\\.1:(\\d+), game server on 127\\.0\\.0\\.1:(\\d+)");
        if (std::regex_search(output, found, ports)) {
            mDirPort = static_cast<uint16_t>(std::stoi(found[1]));
            mGamePort = static_cast<uint16_t>(std::stoi(found[2]));
        }
        static const std::regex ads("ad directory on 127\\.0\\.0\\.1:(\\d+)");
        if (std::regex_search(output, found, ads)) mAdsDirPort = static_cast<uint16_t>(std::stoi(found[1]));
    }

    /// Whether it serves (both ports known).
    bool Serving() const { return mDirPort != 0 && mGamePort != 0; }
    uint16_t DirPort() const { return mDirPort; }
    uint16_t GamePort() const { return mGamePort; }
    /// The ad directory's port under --with-ads; 0 without.
    uint16_t AdsDirPort() const { return mAdsDirPort; }
    kivo::testing::GameProcess& Process() { return mProcess; }
    /// Waits for the text in its log.
    bool WaitForLog(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        return mProcess.WaitForOutput(text, timeout);
    }
    /// Stops it with SIGTERM and gives its exit.
    kivo::testing::GameExit Stop()
    {
        mProcess.Signal(SIGTERM);
        return mProcess.Wait(std::chrono::seconds(20));
    }

private:
    static std::vector<std::string> Arguments(const std::filesystem::path& database, const std::vector<std::string>& extra)
    {
        std::vector<std::string> args{"--dir-port", "0", "--game-port", "0", "--db", database.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    kivo::testing::GameProcess mProcess;
    uint16_t mDirPort = 0;
    uint16_t mGamePort = 0;
    uint16_t mAdsDirPort = 0;
};

/// A run of the local server that ends by itself (a refused start).
inline kivo::testing::GameExit RunServer(const std::vector<std::string>& args, const std::filesystem::path& workDir)
{
    kivo::testing::GameProcess server(KIVO_LOCAL_SERVER_BINARY, args, workDir);
    return server.Wait(std::chrono::seconds(20));
}

}  // namespace localserver::testing
