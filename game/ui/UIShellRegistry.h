#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <typeinfo>

namespace engine {
class Component;
class RectTransform;
}  // namespace engine

/// The static creation operation CreateNew (parent node) of each shell class, looked up by class;
/// UIComponent::CreateNewShell builds child controls through it.
class UIShellRegistry {
public:
    struct Shell {
        /// The class's CreateNew.
        std::function<engine::Component*(engine::RectTransform* parentNode)> createNew;
        /// Whether a component is of the class (or derived from it).
        std::function<bool(const engine::Component*)> isA;
    };

    /// Register the CreateNew of class T (KIVO_REGISTER_SHELL does it at start-up).
    template <typename T>
    static bool Register() {
        Table()[typeid(T)] = Shell{[](engine::RectTransform* parent) -> engine::Component* { return T::CreateNew(parent); },
                                   [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; }};
        return true;
    }
    /// The shell of the class, or none.
    static const Shell* Find(const std::type_info& cls);

private:
    static std::map<std::type_index, Shell>& Table();
};

/// Register a class with a static `CreateNew(engine::RectTransform* parentNode)` as a shell.
#define KIVO_REGISTER_SHELL(Type) static const bool kivoShellRegistered_##Type = UIShellRegistry::Register<Type>()
