/*
 * Keeps one process-wide table from method name to handlers and runs those that accept a given
 * component. Handlers are copied under the mutex and called after it is released, so a handler may
 * itself add handlers or deliver messages.
 */
#include "engine/core/MessageRegistry.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::map<std::string, std::vector<MessageRegistry::Invoker>, std::less<>>& Table() {
    static std::map<std::string, std::vector<MessageRegistry::Invoker>, std::less<>> table;
    return table;
}

std::mutex& TableMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

void MessageRegistry::Add(const std::string& method, Invoker invoker) {
    std::lock_guard lock(TableMutex());
    Table()[method].push_back(std::move(invoker));
}

bool MessageRegistry::Deliver(Component* component, std::string_view method, const std::optional<std::string>& argument) {
    std::vector<Invoker> invokers;
    {
        std::lock_guard lock(TableMutex());
        auto it = Table().find(method);
        if (it == Table().end()) return false;
        invokers = it->second;
    }
    bool delivered = false;
    // The call stands left of the ||, so later handlers still run after one has returned true.
    for (const auto& invoke : invokers) delivered = invoke(component, argument) || delivered;
    return delivered;
}

}  // namespace engine
