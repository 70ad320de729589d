#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class NetWorker;

/// Asynchronous host-name lookups. The lookup function is replaceable, so tests script failed or hanging
/// lookups and no name query leaves the machine.
class HostLookup {
public:
    /// The addresses of a host in the platform's order; none when the lookup failed.
    using Result = std::optional<std::vector<std::string>>;
    /// Called once with the result, on any thread.
    using Done = std::function<void(Result)>;
    /// Starts a lookup of the host and calls done once when it ends (or never, for a lookup that hangs).
    using Function = std::function<void(const std::string& host, Done done)>;

    /// Starts a lookup with the current function.
    static void Begin(const std::string& host, Done done);
    /// Uses this function from now on; an empty one goes back to the system's resolver.
    static void SetFunction(Function function);
    /// The system's resolver, completing on the worker.
    static Function SystemFunction(NetWorker& worker);
};

}  // namespace engine
