// A soak of the local server program: five rounds of 5,000 connections from 16 threads, half of them
// hostile (bad lengths, frames cut short or never finished, idle holders, garbage), against its descriptor
// count and resident memory after each round, and whether every well-formed client was answered.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/app/BenchSummary.h"
#include "netpeer/WireClient.h"
#include "netpeer/WireWriter.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using netpeer::Frame;
using netpeer::WireClient;
using netpeer::WireWriter;
using kivo::bench::PrintSummary;

constexpr uint8_t kMask = 0x5A;
constexpr int kConnections = 5000;
constexpr int kThreads = 16;
constexpr int kRounds = 5;

/// The local server as a child process on free ports, its log in a file of the scratch folder.
class Server {
public:
    explicit Server(const fs::path& folder) : mLog(folder / "server.log")
    {
        const std::string db = (folder / "server.db").string();
        mPid = fork();
        if (mPid == 0) {
            const int out = open(mLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(out, 2);
            setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
            setenv("XDG_DATA_HOME", folder.c_str(), 1);
            execl(KIVO_LOCAL_SERVER_BINARY, KIVO_LOCAL_SERVER_BINARY, "--dir-port", "0", "--game-port", "0", "--db", db.c_str(),
                  "--set", "net.mask=0x5A", "--idle-timeout", "1", "--frame-timeout", "0.5", nullptr);
            _exit(127);
        }
        static const std::regex ports("game server on 127\\.0\\.0\\.1:(\\d+)");
        for (int i = 0; i < 200 && mPort == 0; ++i) {
            std::this_thread::sleep_for(50ms);
            std::smatch found;
            const std::string log = Log();
            if (std::regex_search(log, found, ports)) mPort = static_cast<uint16_t>(std::stoi(found[1]));
        }
    }
    ~Server()
    {
        if (mPid <= 0) return;
        kill(mPid, SIGTERM);
        int status = 0;
        waitpid(mPid, &status, 0);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    uint16_t Port() const { return mPort; }
    std::string Log() const
    {
        std::ifstream in(mLog);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    size_t Descriptors() const
    {
        size_t n = 0;
        std::error_code ec;
        for (auto it = fs::directory_iterator("/proc/" + std::to_string(mPid) + "/fd", ec); it != fs::directory_iterator(); ++it)
            ++n;
        return n;
    }
    /// Resident memory in KiB.
    long Resident() const
    {
        std::ifstream status("/proc/" + std::to_string(mPid) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
        return -1;
    }
    /// Waits until the descriptor count stops falling to its idle level (the listeners, database and log).
    size_t SettledDescriptors(size_t idle) const
    {
        for (int i = 0; i < 600 && Descriptors() > idle; ++i) std::this_thread::sleep_for(10ms);
        return Descriptors();
    }

private:
    fs::path mLog;
    pid_t mPid = -1;
    uint16_t mPort = 0;
};

std::vector<uint8_t> Length(uint32_t length, size_t body = 0)
{
    std::vector<uint8_t> bytes{static_cast<uint8_t>(length >> 24), static_cast<uint8_t>(length >> 16),
                               static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
    bytes.resize(4 + body, 0x33);
    return bytes;
}

// The switch request of a known player: answered, and reads the database only.
Frame KnownPlayer() { return Frame{5002, 1000, 0, WireWriter().I32(20010001).U8(0).I32(1).Take()}; }

/// One connection of the soak, by its number: well-formed (answered) or one of the hostile kinds. Hostile
/// connections that the server must close itself are kept open in held until the end.
bool OneConnection(uint16_t port, int n, std::vector<std::unique_ptr<WireClient>>& held)
{
    auto client = std::make_unique<WireClient>(port, kMask);
    if (!client->Connected()) return false;
    switch (n % 12) {
        case 1: client->SendRaw(Length(0)); break;
        case 3: client->SendRaw(Length(0xFFFFFFFF)); break;
        case 5: client->SendRaw(Length(200, 40)); break;  // a frame cut short, then gone
        case 7: held.push_back(std::move(client)); break;  // idle until the server closes it
        case 9: {
            client->SendRaw(Length(64, 8));  // a frame never finished
            held.push_back(std::move(client));
            break;
        }
        case 11: client->SendRaw(std::vector<uint8_t>(300, 0xFF)); break;  // garbage
        default: {
            auto reply = client->Ask(KnownPlayer(), 10s);
            return reply && reply->msgId == 5002 && reply->playerId == 1000;
        }
    }
    return true;
}

struct Round {
    int wellFormed = 0;
    int answered = 0;
    int failedConnects = 0;
    size_t peakFds = 0;
    double seconds = 0.0;
};

/// kConnections connections from kThreads threads; the held ones are waited for until the server closed them.
Round Soak(const Server& server)
{
    std::atomic<int> wellFormed{0};
    std::atomic<int> answered{0};
    std::atomic<int> failedConnects{0};
    std::atomic<size_t> peakFds{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<std::unique_ptr<WireClient>> held;
            for (int n = t; n < kConnections; n += kThreads) {
                const bool ok = OneConnection(server.Port(), n, held);
                if (n % 2 == 0) {
                    ++wellFormed;
                    answered += ok ? 1 : 0;
                } else if (!ok) {
                    ++failedConnects;
                }
                if (t == 0 && n % 400 == 0) peakFds = std::max(peakFds.load(), server.Descriptors());
                if (held.size() > 20) held.erase(held.begin());
            }
            for (auto& client : held) client->WaitClosed(5s);
        });
    }
    for (std::thread& thread : threads) thread.join();
    return {wellFormed, answered, failedConnects, peakFds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

void BM_LocalServerSoak(benchmark::State& state)
{
    for (auto _ : state) {
        const fs::path folder = fs::temp_directory_path() / ("kivo-soak-" + std::to_string(getpid()));
        fs::create_directories(folder);
        {
            Server server(folder);
            if (server.Port() == 0) {
                state.SkipWithError("the local server did not start");
                break;
            }
            // The player the well-formed clients ask about, then the idle level of the descriptors.
            {
                WireClient first(server.Port(), kMask);
                first.Ask(Frame{5002, 0, 0, WireWriter().I32(20010001).U8(0).I32(1).Take()});
            }
            const size_t idleFds = server.SettledDescriptors(0);
            const long rssStart = server.Resident();
            PrintSummary("local server soak: descriptors at the start", static_cast<double>(idleFds), "");
            PrintSummary("local server soak: resident at the start", static_cast<double>(rssStart), "KiB");
            // The first round warms the allocator and the threads up; the later ones show whether anything grows.
            for (int round = 1; round <= kRounds; ++round) {
                const Round r = Soak(server);
                const size_t fdsAfter = server.SettledDescriptors(idleFds);
                const long rssAfter = server.Resident();
                const std::string name = "local server soak: round " + std::to_string(round) + ": ";
                PrintSummary(name + "well-formed answered", r.answered, "of " + std::to_string(r.wellFormed));
                PrintSummary(name + "descriptors at most during", static_cast<double>(r.peakFds), "");
                PrintSummary(name + "descriptors after", static_cast<double>(fdsAfter), "");
                PrintSummary(name + "resident after", static_cast<double>(rssAfter), "KiB");
                PrintSummary(name + "time", r.seconds, "s");
                state.SetIterationTime(r.seconds);
                if (r.answered != r.wellFormed) state.SkipWithError("a well-formed client was not answered");
                if (r.failedConnects > 0) state.SkipWithError("a connect failed");
                if (fdsAfter != idleFds) state.SkipWithError("descriptors were left open");
            }
        }
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
}

BENCHMARK(BM_LocalServerSoak)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
