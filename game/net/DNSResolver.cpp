/*
 * Runs host lookups in the background and delivers their results from the tick. BeginResolveDNS
 * puts a state on the pending list; OnLookupDone fills it and moves it to the notify list, and
 * TickNotify empties that list and calls the callbacks. A state's own mutex settles whether it
 * finished or was abandoned, so it is queued once. The cache and the notify list each have a lock
 * of their own.
 */
#include "net/DNSResolver.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HostLookup.h"

namespace {

// IPv4 before IPv6, each keeping the platform's order.
DNSResolver::HostEntry Ordered(std::vector<std::string> addresses)
{
    // Only IPv6 text contains a colon. Addresses v6a, v4a, v6b, v4b become v4a, v4b, v6a, v6b, so
    // the first entry is IPv4 whenever the host has one.
    std::stable_partition(addresses.begin(), addresses.end(),
                          [](const std::string& a) { return a.find(':') == std::string::npos; });
    return addresses;
}

}  // namespace

void DNSResolver::ResolveState::BeginResolve() { mBeginTimestamp = engine::Time::RealtimeSinceStartup(); }

bool DNSResolver::ResolveState::IsTimeover() const
{
    return engine::Time::RealtimeSinceStartup() - mBeginTimestamp > mTimeout;
}

void DNSResolver::ResolveState::InvokeCallback()
{
    if (mCallback) mCallback(mHostName, mResolvedIPs);
}

bool DNSResolver::BeginResolveDNS(const std::string& hostName, ResolveCallback callback)
{
    const auto frame = static_cast<int64_t>(engine::Time::FrameCount());
    // CURR_FRAME is static, so the limit of one lookup a frame is shared by all resolvers.
    if (frame == CURR_FRAME) return false;
    CURR_FRAME = frame;
    auto state = std::make_shared<ResolveState>();
    state->mHostName = hostName;
    state->mTimeout = RESOLVER_TIMEOUT;
    state->mCallback = std::move(callback);
    state->BeginResolve();
    state->mIAsyncResult = ++mLookupCount;
    mPendingList.push_back(state);
    // The lookup may outlive the resolver, so it holds a weak reference and drops its result once
    // the resolver is gone. This needs the resolver to be owned by a shared_ptr.
    std::weak_ptr<DNSResolver> self = weak_from_this();
    engine::HostLookup::Begin(hostName, [self, state](engine::HostLookup::Result result) {
        if (auto resolver = self.lock())
            resolver->OnLookupDone(state, result ? std::optional<HostEntry>(Ordered(std::move(*result))) : std::nullopt);
    });
    return true;
}

void DNSResolver::OnLookupDone(const std::shared_ptr<ResolveState>& state, std::optional<HostEntry> result)
{
    bool abandoned = false;
    {
        // The result is stored and the abandoned flag read under one lock, so TickNotify cannot
        // time the state out in between and queue it a second time.
        std::lock_guard lock(state->mMutexLock);
        state->mResolvedIPs = result;
        state->mAsyncFinish = true;
        abandoned = state->mAbandoned;
    }
    if (result) {
        std::lock_guard lock(mMutexLock_DNSCache);
        // An existing entry is kept, so a later lookup of the same name does not change the cached
        // addresses.
        mDNSCacheDict.try_emplace(state->mHostName, *result);
    }
    if (abandoned) return;
    std::lock_guard lock(mMutexLock_Notify);
    mNotifyList.push_back(state);
}

void DNSResolver::DoUpdate(float) { TickNotify(); }

void DNSResolver::TickNotify()
{
    // Lookups past their time-out are given up and delivered absent now.
    for (const auto& state : mPendingList) {
        std::lock_guard lock(state->mMutexLock);
        if (!state->mAsyncFinish && !state->mAbandoned && state->IsTimeover()) {
            state->mAbandoned = true;
            std::lock_guard notify(mMutexLock_Notify);
            mNotifyList.push_back(state);
        }
    }
    std::vector<std::shared_ptr<ResolveState>> ready;
    {
        // Swapping the list out lets the callbacks run without the notify lock, so the worker can
        // queue results meanwhile; those are delivered in the next tick.
        std::lock_guard lock(mMutexLock_Notify);
        ready.swap(mNotifyList);
    }
    for (const auto& state : ready) {
        std::erase(mPendingList, state);
        std::optional<HostEntry> result;
        {
            std::lock_guard lock(state->mMutexLock);
            // An abandoned lookup is delivered as absent even if its result arrived just before
            // this point.
            if (!state->mAbandoned) result = state->mResolvedIPs;
        }
        if (!state->mCallback) continue;
        // A throwing callback is logged here so that the remaining ready lookups are still
        // delivered.
        try {
            state->mCallback(state->mHostName, result);
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        } catch (...) {
            engine::Log::Error("DNSResolver callback threw");
        }
    }
}

std::optional<std::string> DNSResolver::GetIPAddressByName(const std::string& hostName)
{
    if (hostName.empty()) return std::nullopt;
    std::lock_guard lock(mMutexLock_DNSCache);
    auto it = mDNSCacheDict.find(hostName);
    if (it == mDNSCacheDict.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
}

void DNSResolver::Clear()
{
    {
        std::lock_guard lock(mMutexLock_DNSCache);
        mDNSCacheDict.clear();
    }
    std::lock_guard lock(mMutexLock_Notify);
    mNotifyList.clear();
}
