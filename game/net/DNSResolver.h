#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// Host-name lookups that never block the game: begun on the main thread, finished on the network worker,
/// handed back to their callbacks during the network tick. First results are cached for the process's life.
class DNSResolver : public std::enable_shared_from_this<DNSResolver> {
public:
    /// A host's addresses: IPv4 first, then IPv6, each in the platform's order.
    using HostEntry = std::vector<std::string>;
    /// Called on the main thread with the host name and its entry, or none when the lookup failed.
    using ResolveCallback = std::function<void(const std::string& hostName, const std::optional<HostEntry>& resolvedIPs)>;

    /// One lookup.
    class ResolveState {
    public:
        /// Remembers now (real time) as the start.
        void BeginResolve();
        /// Whether more than mTimeout seconds of real time passed since the start.
        bool IsTimeover() const;
        /// Calls the callback with the host name and result, when one is set.
        void InvokeCallback();
        void Lock() { mMutexLock.lock(); }
        void Unlock() { mMutexLock.unlock(); }

        const std::string& pHostName() const { return mHostName; }
        void pHostName(const std::string& value) { mHostName = value; }
        const std::optional<HostEntry>& pResolvedIPs() const { return mResolvedIPs; }
        void pResolvedIPs(std::optional<HostEntry> value) { mResolvedIPs = std::move(value); }
        void pCallback(ResolveCallback value) { mCallback = std::move(value); }
        bool pIsAsyncFinish() const { return mAsyncFinish; }
        void pIsAsyncFinish(bool value) { mAsyncFinish = value; }
        uint64_t pIAsyncResult() const { return mIAsyncResult; }
        void pIAsyncResult(uint64_t value) { mIAsyncResult = value; }

        std::recursive_mutex mMutexLock;
        std::string mHostName;
        float mBeginTimestamp = 0.0f;
        float mTimeout = 0.0f;
        bool mAsyncFinish = false;
        /// The pending lookup's number.
        uint64_t mIAsyncResult = 0;
        std::optional<HostEntry> mResolvedIPs;
        ResolveCallback mCallback;
        /// Given up after the time-out and delivered absent: a late result is only cached.
        bool mAbandoned = false;
    };

    static constexpr float RESOLVER_TIMEOUT = 15.0f;
    /// The frame in which the last lookup began.
    static inline int64_t CURR_FRAME = -1;

    /// Starts a lookup; false when one began in this frame already (the caller tries again later).
    bool BeginResolveDNS(const std::string& hostName, ResolveCallback callback);
    /// Hands finished lookups, and those past their time-out, to their callbacks (main thread).
    void DoUpdate(float deltaTime);
    /// The first cached address of the name; none for an empty or uncached name. Never starts a lookup.
    std::optional<std::string> GetIPAddressByName(const std::string& hostName);
    /// Empties the cache and the finished lookups.
    void Clear();

    void LockDNSCache() { mMutexLock_DNSCache.lock(); }
    void UnlockDNSCache() { mMutexLock_DNSCache.unlock(); }
    void LockNotify() { mMutexLock_Notify.lock(); }
    void UnlockNotify() { mMutexLock_Notify.unlock(); }

private:
    void TickNotify();
    void OnLookupDone(const std::shared_ptr<ResolveState>& state, std::optional<HostEntry> result);

    std::recursive_mutex mMutexLock_DNSCache;
    std::map<std::string, HostEntry> mDNSCacheDict;
    std::recursive_mutex mMutexLock_Notify;
    std::vector<std::shared_ptr<ResolveState>> mNotifyList;
    /// Begun and not yet delivered; main thread only.
    std::vector<std::shared_ptr<ResolveState>> mPendingList;
    uint64_t mLookupCount = 0;
};
