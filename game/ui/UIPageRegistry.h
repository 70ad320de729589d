#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class GameObject;
}
class UIPageCore;

/// Page classes by their simple class name: the name a page asset and its table entry go by.
class UIPageRegistry {
public:
    using Factory = std::function<UIPageCore*(engine::GameObject*)>;

    /// Register a page class under its name (KIVO_REGISTER_PAGE does it at start-up).
    static bool Register(const std::string& name, Factory factory);
    /// Add a page of the class registered under the name; none when the name is unknown.
    static UIPageCore* Create(std::string_view name, engine::GameObject* go);
    static bool Has(std::string_view name);
    /// Declare that the page's close runs an action after its hide animation (KIVO_PAGE_HIDES_WITH_ACTION),
    /// so its template must carry a hide group: without one the page hides at once and the action is lost.
    static bool DeclareHidesWithAction(const std::string& name);
    static bool HidesWithAction(std::string_view name);
    /// Every registered name, sorted.
    static std::vector<std::string> Names();
    /// The simple class name of T ("UIPLoading"), without namespaces.
    template <typename T>
    static std::string NameOf() {
        return SimpleName(typeid(T));
    }
    static std::string SimpleName(const std::type_info& type);

private:
    static std::map<std::string, Factory, std::less<>>& Table();
    static std::set<std::string, std::less<>>& HideActionTable();
};

/// Register a page class by its own name at static initialisation; the lint then checks that its
/// template has every child its OnCreateChild binds.
#define KIVO_REGISTER_PAGE(Type)                                                                   \
    static const bool kivoPageRegistered_##Type = UIPageRegistry::Register(                       \
        #Type, [](engine::GameObject* go) -> UIPageCore* { return go->AddComponent<Type>(); })

/// Declare at static initialisation that the page runs an action once its hide animation has ended; the
/// lint then checks that its template carries "AnimationHide" or "AnimationShowOrHide".
#define KIVO_PAGE_HIDES_WITH_ACTION(Type) \
    static const bool kivoPageHidesWithAction_##Type = UIPageRegistry::DeclareHidesWithAction(#Type)
