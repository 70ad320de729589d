/*
 * Runs a real LocalServer on loopback and plays its peers with WireClient, either through
 * well-formed requests or through raw bytes that break the framing. A test first calls the
 * fixture's Serve, which creates the server; the port and connection helpers dereference it and
 * must not run earlier. The server works in the background, so its effects are read from outside:
 * replies at the client, the counters of EchoService, captured log lines and the open-connection
 * count. Since these may lag behind the client's action, WaitUntil polls for them.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "localserver/LocalServer.h"
#include "netpeer/WireClient.h"
#include "netpeer/WireReader.h"

// The local server's connections against hostile and many clients: the frame rules, the time-outs, the
// connection limit, failed accepts, and nothing kept of a connection once it closed.
namespace {

using localserver::LocalServer;
using localserver::LocalService;
using netpeer::Frame;
using netpeer::WireClient;
using namespace std::chrono_literals;

constexpr uint8_t kMask = 0x5A;
// Asks for a reply of 120,000 bytes.
constexpr uint32_t kBigReply = 7;
// Asks for no reply.
constexpr uint32_t kNoReply = 8;

/// Answers every request with its own frame, counting what it serves and the connections that closed.
class EchoService : public LocalService {
public:
    Answer Serve(uint32_t, const Frame& request) override
    {
        ++served;
        // The request still counts as served; the empty optional means that no frame goes back.
        if (request.msgId == kNoReply) return {std::nullopt, "no reply"};
        Frame reply = request;
        if (request.msgId == kBigReply) reply.payload.assign(120000, 7);
        return {std::move(reply), "echo " + std::to_string(request.msgId)};
    }
    void Closed(uint32_t) override { ++closed; }

    // Atomic because the server calls the service while the test thread reads the counts.
    std::atomic<int> served{0};
    std::atomic<int> closed{0};
};

size_t OpenDescriptors()
{
    // The iterator holds a descriptor of its own on the directory while it runs, so the result is
    // one higher than without it. Both sides of a comparison carry that extra one, and it cancels
    // out.
    size_t n = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd"); it != std::filesystem::directory_iterator(); ++it) ++n;
    return n;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s)
{
    // A steady clock keeps the deadline right when the wall clock is set. The condition is tested
    // before the deadline, so one that already holds returns true without sleeping.
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

/// The big-endian length field of a frame and as many body bytes as given.
std::vector<uint8_t> LengthAnd(uint32_t length, size_t bodyBytes = 0)
{
    // A length of 40 becomes 00 00 00 28. It is independent of bodyBytes, so LengthAnd(40, 10)
    // announces 40 and sends just 10 zero bytes after the field, leaving the server waiting for
    // the rest.
    std::vector<uint8_t> bytes{static_cast<uint8_t>(length >> 24), static_cast<uint8_t>(length >> 16),
                               static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
    bytes.resize(4 + bodyBytes, 0);
    return bytes;
}

Frame Ask(uint32_t msgId, size_t payload = 4) { return Frame{msgId, 1000, 0, std::vector<uint8_t>(payload, 1)}; }

class LocalServerConnections : public ::testing::Test {
protected:
    void Serve(LocalServer::Limits limits = {})
    {
        mServer.emplace(kMask, limits);
        // Port 0 lets the system pick a free port, which Port() reads back by the name "echo". A
        // value returned by Listen counts as a failure.
        ASSERT_FALSE(mServer->Listen("echo", 0, mService));
    }
    uint16_t Port() const { return mServer->Port("echo"); }
    // Counts the server's ends, which can outlive the client's by a moment; hence the wait instead
    // of a single look.
    bool AllClosed() { return WaitUntil([this] { return mServer->OpenConnections() == 0; }); }

    engine::LogCapture mLog;
    EchoService mService;
    // Declared last and so destroyed first: the service and the log capture outlive the server
    // that uses them.
    std::optional<LocalServer> mServer;
};

TEST_F(LocalServerConnections, FiveThousandConnectionsOpenedAndClosedGiveBackEveryDescriptor)
{
    Serve();
    {
        // One full exchange before the baseline, so descriptors opened on first use are already in
        // the count taken below.
        WireClient warmUp(Port(), kMask);
        ASSERT_TRUE(warmUp.Ask(Ask(1)));
    }
    ASSERT_TRUE(AllClosed());
    const size_t before = OpenDescriptors();
    int answered = 0;
    for (int i = 0; i < 5000; ++i) {
        WireClient client(Port(), kMask);
        ASSERT_TRUE(client.Connected()) << i;
        // Four ways to leave, in turn: after a reply, without a byte sent, in the middle of a
        // frame, and after a length over the limit. None of them may leave a descriptor behind.
        switch (i % 4) {
            case 0: answered += client.Ask(Ask(1)) ? 1 : 0; break;
            case 1: break;
            case 2: client.SendRaw(LengthAnd(40, 10)); break;
            default: client.SendRaw(LengthAnd(0xFFFFFFFF)); break;
        }
    }
    // A quarter of the 5000 connections ask properly: those with i = 0, 4, 8 and so on.
    EXPECT_EQ(answered, 1250);
    ASSERT_TRUE(AllClosed());
    EXPECT_EQ(OpenDescriptors(), before);
    // 5000 from the loop and one from the warm-up; Closed must come once per connection, whichever
    // way it ended.
    EXPECT_TRUE(WaitUntil([this] { return mService.closed == 5001; })) << mService.closed;
}

TEST_F(LocalServerConnections, AFrameLengthBelowFourOrAboveTheLimitOrAHeadCutShortClosesTheConnection)
{
    Serve();
    // The length counts its own four bytes, and a head brings it to 16. So 0 and 3 are too short
    // for the field itself, 5 and 15 cut the head, and the last two are over the limit. Except for
    // 5, no body byte is sent, so the server has to refuse on the length field alone.
    for (uint32_t length : {0u, 3u, 5u, 15u, 131073u, 0xFFFFFFFFu}) {
        WireClient client(Port(), kMask);
        client.SendRaw(LengthAnd(length, length == 5 ? 1 : 0));
        EXPECT_TRUE(client.WaitClosed()) << length;
        EXPECT_TRUE(WaitUntil([&] { return mLog.Contains("closed: frame length " + std::to_string(length) + " breaks"); }))
            << length;
    }
    // An empty frame, a bare head and the longest frame are all within the rules; the empty one has no head
    // to serve.
    WireClient client(Port(), kMask);
    // The same connection carries the next two requests, which shows that the empty frame did not
    // close it.
    client.SendRaw(LengthAnd(4));
    auto bare = client.Ask(Frame{3, 1000, 0, {}});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->msgId, 3u);
    // Length field and head take 16 bytes, so this payload makes the frame exactly MAX_FRAME long.
    auto longest = client.Ask(Ask(4, netpeer::WireReader::MAX_FRAME - 16));
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->payload.size(), netpeer::WireReader::MAX_FRAME - 16);
    EXPECT_EQ(mService.served, 2);
}

TEST_F(LocalServerConnections, AnIdleConnectionAndAFrameNotWholeInTimeAreClosedWhileABusyOneStays)
{
    LocalServer::Limits limits;
    // The two limits differ so that the log lines at the end tell which clock closed a connection.
    limits.idle = 400ms;
    limits.wholeFrame = 300ms;
    Serve(limits);
    WireClient idle(Port(), kMask);
    WireClient begun(Port(), kMask);
    // Announces 40 bytes, sends five with the length field, then falls silent: the whole-frame
    // clock must end it.
    begun.SendRaw(LengthAnd(40, 1));
    WireClient dribbling(Port(), kMask);
    WireClient busy(Port(), kMask);
    // One byte every 50 ms keeps bytes coming, but the frame's clock runs from its first byte.
    std::thread dribble([&dribbling] {
        // The frame is 16 + 24 = 40 bytes and the loop sends 30, so it never becomes whole,
        // however long the server waits. The results of SendRaw are ignored because the server is
        // expected to close midway.
        const std::vector<uint8_t> frame = netpeer::WireWriter::FrameBytes(Ask(5, 24), kMask);
        for (size_t i = 0; i < 30; ++i) {
            dribbling.SendRaw(std::span(frame).subspan(i, 1));
            std::this_thread::sleep_for(50ms);
        }
    });
    int answered = 0;
    // Ten rounds with pauses of 150 ms last at least 1.5 s, far past both limits, while no single
    // pause reaches the idle limit of 400 ms.
    for (int i = 0; i < 10; ++i) {
        answered += busy.Ask(Ask(2)) ? 1 : 0;
        std::this_thread::sleep_for(150ms);
    }
    dribble.join();
    EXPECT_EQ(answered, 10);
    EXPECT_TRUE(idle.WaitClosed());
    EXPECT_TRUE(begun.WaitClosed());
    EXPECT_TRUE(dribbling.WaitClosed());
    EXPECT_TRUE(mLog.Contains("closed: idle for 400 ms"));
    EXPECT_TRUE(mLog.Contains("closed: no whole frame within 300 ms"));
    EXPECT_EQ(mService.served, 10) << "neither slow frame was served";
    // A frame in three pieces within its time is served.
    WireClient pieces(Port(), kMask);
    const std::vector<uint8_t> frame = netpeer::WireWriter::FrameBytes(Ask(6, 20), kMask);
    const size_t third = frame.size() / 3;
    for (size_t piece = 0; piece < 3; ++piece) {
        // 16 + 20 = 36 bytes go out as three pieces of 12; the last piece takes whatever the
        // division leaves over. The pauses before it add up to about 120 ms, below the 300 ms
        // allowed.
        pieces.SendRaw(std::span(frame).subspan(piece * third, piece == 2 ? frame.size() - 2 * third : third));
        std::this_thread::sleep_for(60ms);
    }
    EXPECT_TRUE(pieces.Receive());
}

TEST_F(LocalServerConnections, AThousandConcurrentClientsAreAllAnswered)
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Both ends of a connection live in this process, so 1000 clients take 2000 descriptors; the
    // rest is slack for what else is open.
    const rlim_t needed = 2400;
    if (files.rlim_cur < needed) {
        // A process may raise its soft limit up to the hard one without privileges, but not beyond
        // it.
        if (files.rlim_max < needed) GTEST_SKIP() << "the descriptor limit is below " << needed;
        rlimit raised = files;
        raised.rlim_cur = needed;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
    }
    LocalServer::Limits limits;
    limits.maxConnections = 1024;
    Serve(limits);
    constexpr int kThreads = 8;
    constexpr int kEach = 125;
    std::atomic<int> connected{0};
    std::atomic<int> answered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<std::unique_ptr<WireClient>> clients;
            for (int i = 0; i < kEach; ++i) {
                clients.push_back(std::make_unique<WireClient>(Port(), kMask));
                connected += clients.back()->Connected() ? 1 : 0;
            }
            // Every client holds its connection until all of them are open.
            while (connected < kThreads * kEach) std::this_thread::sleep_for(1ms);
            // The ids run from 10 to 1009, unique across the threads and clear of the special ids
            // 7 and 8. A reply delivered to the wrong client therefore shows up as a mismatch. All
            // 125 requests of a thread are out before it reads its first reply.
            for (int i = 0; i < kEach; ++i) clients[i]->Send(Ask(static_cast<uint32_t>(t * kEach + i + 10)));
            for (int i = 0; i < kEach; ++i) {
                auto reply = clients[i]->Receive(20s);
                answered += reply && reply->msgId == static_cast<uint32_t>(t * kEach + i + 10) ? 1 : 0;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(connected, 1000);
    EXPECT_EQ(answered, 1000);
    EXPECT_TRUE(AllClosed());
    setrlimit(RLIMIT_NOFILE, &files);
}

TEST_F(LocalServerConnections, AConnectionPastTheLimitIsRefusedWithALogLineAndTheNextIsServedOnceOneCloses)
{
    LocalServer::Limits limits;
    limits.maxConnections = 3;
    Serve(limits);
    std::vector<std::unique_ptr<WireClient>> open;
    for (int i = 0; i < 3; ++i) {
        open.push_back(std::make_unique<WireClient>(Port(), kMask));
        // The reply proves that the server has taken this connection in; a mere connect could
        // still be waiting to be accepted when the fourth arrives.
        ASSERT_TRUE(open.back()->Ask(Ask(1)));
    }
    WireClient refused(Port(), kMask);
    EXPECT_TRUE(refused.WaitClosed());
    EXPECT_TRUE(WaitUntil([this] { return mLog.Contains("echo: connection 4 refused, 3 open already"); }));
    open.erase(open.begin());
    // Without this wait the next client could arrive while the server still counts three and be
    // refused.
    ASSERT_TRUE(WaitUntil([this] { return mServer->OpenConnections() == 2; }));
    WireClient next(Port(), kMask);
    EXPECT_TRUE(next.Ask(Ask(1)));
}

TEST_F(LocalServerConnections, AnAcceptThatFailsForWantOfDescriptorsIsLoggedAndTriedAgainUntilItGoesThrough)
{
    LocalServer::Limits limits;
    limits.acceptRetry = 50ms;
    Serve(limits);
    {
        WireClient warmUp(Port(), kMask);
        ASSERT_TRUE(warmUp.Ask(Ask(1)));
    }
    // The server's end of it must be gone too, or its descriptor would come free under the cap.
    ASSERT_TRUE(WaitUntil([this] { return mServer->OpenConnections() == 0; }));
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    // Two descriptors past the ones open now, and every free one taken: one is let go for the client.
    // The slack is fixed, so the test does not hang on which lower descriptors happen to be free.
    rlimit capped = files;
    // The limit is one above the highest number allowed: with 20 as the highest open descriptor it
    // becomes 23, and 21 and 22 can still be opened. Descriptors already open stay valid.
    capped.rlim_cur = static_cast<rlim_t>(highest + 3);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &capped), 0);
    std::vector<int> fillers;
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(fd);
    ASSERT_GE(fillers.size(), 2u);
    // The client's socket takes this one descriptor, and none is left for the server's accept.
    close(fillers.back());
    fillers.pop_back();
    WireClient client(Port(), kMask);
    // The kernel completes the connection from the listen queue before accept is called, so the
    // client can connect and send although the server cannot take it yet.
    ASSERT_TRUE(client.Connected());
    ASSERT_TRUE(client.Send(Ask(9)));
    // Kept in a variable and checked later, so the fillers are closed and the limit is restored
    // even when the line never came.
    const bool logged = WaitUntil([this] { return mLog.Contains("echo: accept failed (Too many open files), trying again in 50 ms"); });
    for (int fd : fillers) close(fd);
    setrlimit(RLIMIT_NOFILE, &files);
    EXPECT_TRUE(logged);
    // The request was sent before the accept succeeded; it waited in the socket and is answered
    // after a retry.
    auto reply = client.Receive();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->msgId, 9u);
}

TEST_F(LocalServerConnections, AClientThatAsksMuchAndNeverReadsIsClosedWithoutTheRestBeingServed)
{
    LocalServer::Limits limits;
    limits.idle = 500ms;
    Serve(limits);
    WireClient greedy(Port(), kMask);
    std::vector<uint8_t> requests;
    // The 2000 requests are only 16 bytes each, 32,000 in all, but ask for 240 MB of replies, far
    // more than socket buffers hold.
    for (int i = 0; i < 2000; ++i) {
        std::vector<uint8_t> one = netpeer::WireWriter::FrameBytes(Ask(kBigReply, 0), kMask);
        requests.insert(requests.end(), one.begin(), one.end());
    }
    ASSERT_TRUE(greedy.SendRaw(requests));
    EXPECT_TRUE(WaitUntil([this] { return mLog.Contains("closed: reply not taken within 500 ms"); }));
    EXPECT_TRUE(AllClosed());
    // Each reply waits for the one before it to be taken: only what the socket buffers hold was served.
    EXPECT_LT(mService.served, 1000);
}

}  // namespace
