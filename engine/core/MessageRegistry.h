#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Component;

/// Handlers reachable by method name (send-message), registered per component class:
///   MessageRegistry::Register<LogicRpcCollector>("RealFinish", &LogicRpcCollector::RealFinish);
class MessageRegistry {
public:
    using Invoker = std::function<bool(Component*, const std::optional<std::string>&)>;

    /// A handler without argument.
    template <typename T>
    static void Register(const std::string& method, void (T::*fn)()) {
        Add(method, [fn](Component* c, const std::optional<std::string>&) {
            auto* t = dynamic_cast<T*>(c);
            if (t) (t->*fn)();
            return t != nullptr;
        });
    }
    /// A handler with one string argument (empty when the sender gave none).
    template <typename T>
    static void Register(const std::string& method, void (T::*fn)(const std::string&)) {
        Add(method, [fn](Component* c, const std::optional<std::string>& arg) {
            auto* t = dynamic_cast<T*>(c);
            if (t) (t->*fn)(arg.value_or(std::string()));
            return t != nullptr;
        });
    }
    /// Call every handler of the method that fits the component; true when one did.
    static bool Deliver(Component* component, std::string_view method, const std::optional<std::string>& argument);

private:
    static void Add(const std::string& method, Invoker invoker);
};

}  // namespace engine
