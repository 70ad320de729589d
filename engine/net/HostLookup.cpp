/*
 * Resolves host names through a replaceable function, falling back to an asio resolver on the
 * network worker. The replacement is shared by the process and guarded by a mutex.
 */
#include "engine/net/HostLookup.h"

#include <memory>
#include <mutex>

#include "engine/net/NetWorkerImpl.h"

namespace engine {
namespace {

std::mutex gMutex;
HostLookup::Function gFunction;

}  // namespace

void HostLookup::Begin(const std::string& host, Done done) {
    Function function;
    {
        // The function is copied under the lock and called after it is released, so a lookup may
        // call SetFunction or finish at once without deadlocking.
        std::lock_guard lock(gMutex);
        function = gFunction ? gFunction : SystemFunction(NetWorker::Instance());
    }
    function(host, std::move(done));
}

void HostLookup::SetFunction(Function function) {
    std::lock_guard lock(gMutex);
    gFunction = std::move(function);
}

HostLookup::Function HostLookup::SystemFunction(NetWorker& worker) {
    return [&worker](const std::string& host, Done done) {
        auto resolver = std::make_shared<asio::ip::tcp::resolver>(worker.GetImpl().context);
        // The handler holds the resolver, because destroying it would cancel the lookup.
        resolver->async_resolve(host, "", [resolver, done = std::move(done)](const std::error_code& error,
                                                                            asio::ip::tcp::resolver::results_type results) {
            if (error) {
                done(std::nullopt);
                return;
            }
            std::vector<std::string> addresses;
            for (const auto& entry : results) {
                std::string address = entry.endpoint().address().to_string();
                // Drops repeats while keeping the first position of each address.
                if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
            }
            done(addresses.empty() ? HostLookup::Result() : HostLookup::Result(std::move(addresses)));
        });
    };
}

}  // namespace engine
