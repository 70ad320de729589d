/*
 * Exercises the connection manager's host lookup with scripted answers and a clock the tests move
 * by hand. A lookup is begun with a callback, and its result is handed over in a later tick, which
 * also fills the cache that GetIPAddressByName reads. Callback and cache are checked apart,
 * because they can differ for repeated or late results. The last two tests use the system's own
 * lookup and a real loopback connection.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <stdexcept>

#include "NetTestSupport.h"
#include "ScriptedLookups.h"
#include "engine/core/Log.h"
#include "netpeer/FakePeer.h"

namespace {

using Entry = std::optional<DNSResolver::HostEntry>;

class DNSResolverTest : public NetFixture {
protected:
    DNSResolver& resolver() { return *mgr().pDNSResolver(); }
    DNSResolver::ResolveCallback Keep(std::vector<std::pair<std::string, Entry>>& into)
    {
        // Holds the vector by reference, so it must outlive every lookup begun with this callback.
        return [&into](const std::string& host, const Entry& entry) { into.emplace_back(host, entry); };
    }
    ScriptedLookups lookups;
    std::vector<std::pair<std::string, Entry>> got;
};

}  // namespace

TEST_F(DNSResolverTest, OneLookupPerFrameAndOrderedAddresses)
{
    lookups.Answer("dir.example", std::vector<std::string>{"::1", "10.0.0.2", "fe80::2", "10.0.0.1"});
    EXPECT_TRUE(resolver().BeginResolveDNS("dir.example", Keep(got)));
    // A second lookup in the same frame is refused outright and not queued: its callback never
    // runs, hence the single result below.
    EXPECT_FALSE(resolver().BeginResolveDNS("dir.example", Keep(got)));
    Tick();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, "dir.example");
    // IPv4 addresses move ahead of IPv6 ones, and each family keeps the order of the answer.
    EXPECT_EQ(got[0].second, (DNSResolver::HostEntry{"10.0.0.2", "10.0.0.1", "::1", "fe80::2"}));
    EXPECT_EQ(resolver().GetIPAddressByName("dir.example"), "10.0.0.2");
    EXPECT_EQ(resolver().GetIPAddressByName(""), std::nullopt);
    EXPECT_EQ(resolver().GetIPAddressByName("other"), std::nullopt);
    // The next frame may begin another.
    EXPECT_TRUE(resolver().BeginResolveDNS("dir.example", nullptr));
}

TEST_F(DNSResolverTest, FailedNamesComeAbsentAndSameNameTwiceKeepsTheFirstInTheCache)
{
    lookups.Answer("bad.example", std::nullopt);
    ASSERT_TRUE(resolver().BeginResolveDNS("bad.example", Keep(got)));
    Tick();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second, std::nullopt);
    EXPECT_EQ(resolver().GetIPAddressByName("bad.example"), std::nullopt);

    lookups.Answer("two.example", std::vector<std::string>{"10.0.0.1"});
    ASSERT_TRUE(resolver().BeginResolveDNS("two.example", Keep(got)));
    Tick();
    // The callback gets the new address while the cache keeps the old one until Clear.
    lookups.Answer("two.example", std::vector<std::string>{"10.0.0.9"});
    ASSERT_TRUE(resolver().BeginResolveDNS("two.example", Keep(got)));
    Tick();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].second->front(), "10.0.0.1");
    EXPECT_EQ(got[2].second->front(), "10.0.0.9");
    EXPECT_EQ(resolver().GetIPAddressByName("two.example"), "10.0.0.1");
    resolver().Clear();
    EXPECT_EQ(resolver().GetIPAddressByName("two.example"), std::nullopt);
}

TEST_F(DNSResolverTest, UnreachableHoldsResultsAndAThrowingCallbackStopsNoOther)
{
    lookups.Answer("a", std::vector<std::string>{"10.0.0.1"});
    lookups.Answer("b", std::vector<std::string>{"10.0.0.2"});
    NetSettings::instance().mReachability = "never";
    ASSERT_TRUE(resolver().BeginResolveDNS("a", [](const std::string&, const Entry&) { throw std::runtime_error("cb broke"); }));
    Tick();
    // Begun only after a tick, since a frame takes one lookup. Both results now wait for the
    // network to be reachable again.
    ASSERT_TRUE(resolver().BeginResolveDNS("b", Keep(got)));
    Tick();
    Tick();
    EXPECT_TRUE(got.empty());
    NetSettings::instance().mReachability = "always";
    engine::LogCapture log;
    // One tick delivers both held results. The first callback throws, which is logged, and the
    // second still runs.
    Tick();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, "b");
    EXPECT_TRUE(log.Has("cb broke"));
}

TEST_F(DNSResolverTest, ALookupHangingFifteenSecondsIsDeliveredAbsentAndItsLateResultOnlyCached)
{
    ASSERT_TRUE(resolver().BeginResolveDNS("slow.example", Keep(got)));
    // No answer is scripted, so the lookup hangs. At exactly 15 seconds it is still waited for;
    // 0.1 more ends it.
    realTime += 15.0;
    Tick();
    EXPECT_TRUE(got.empty());
    realTime += 0.1;
    Tick();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].second, std::nullopt);
    // The callback has already had its absent result and must not run twice, so the late address
    // goes to the cache alone.
    lookups.FinishHanging(std::vector<std::string>{"10.0.0.5"});
    Tick();
    Tick();
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(resolver().GetIPAddressByName("slow.example"), "10.0.0.5");
}

TEST_F(DNSResolverTest, LocalhostResolvesForReal)
{
    // Takes the scripted function away. The real lookup needs an unknown time, so the test pumps
    // instead of ticking once.
    engine::HostLookup::SetFunction(nullptr);
    ASSERT_TRUE(resolver().BeginResolveDNS("localhost", Keep(got)));
    ASSERT_TRUE(PumpUntil([&] { return !got.empty(); }));
    ASSERT_TRUE(got[0].second.has_value());
    EXPECT_TRUE(got[0].second->front() == "127.0.0.1" || got[0].second->front() == "::1") << got[0].second->front();
}

TEST_F(DNSResolverTest, HostConnectGoesThroughTheLookup)
{
    netpeer::FakePeer peer;
    // The IPv6 address is listed first although the connection asks for IPv4, so the address used
    // must not simply be the first one answered.
    lookups.Answer("game.example", std::vector<std::string>{"::1", "127.0.0.1"});
    lookups.Answer("nowhere.example", std::nullopt);
    uint32_t id = mgr().CreateTcpConnect("game.example", peer.Port(), AddressFamily::InterNetwork);
    uint32_t bad = mgr().CreateTcpConnect("nowhere.example", peer.Port(), AddressFamily::InterNetwork);
    // Both ids are handed out before the outcome is known. A failed lookup is reported as a
    // connect event too, with ok false, and leaves no connection state behind.
    ASSERT_TRUE(PumpUntil([&] { return recorder.Of("connect").size() == 2; }));
    for (const NetEvent& e : recorder.Of("connect")) EXPECT_EQ(e.ok, e.id == id) << e.id;
    EXPECT_EQ(mgr().GetConnState(id), ConnState::CONNECTED);
    EXPECT_EQ(mgr().GetConnState(bad), ConnState::NONE);
}
