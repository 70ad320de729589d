/*
 * Keeps two tables keyed by simple class name: the factories that create pages, and the names of
 * pages that run an action after hiding. The registration macros fill both during static
 * initialisation, and lookups read them later.
 */
#include "ui/UIPageRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

// A function-local static is built on first use, so registrations from other source files work
// whatever order their statics are initialised in.
std::map<std::string, UIPageRegistry::Factory, std::less<>>& UIPageRegistry::Table() {
    static std::map<std::string, Factory, std::less<>> table;
    return table;
}

bool UIPageRegistry::Register(const std::string& name, Factory factory) {
    // A second registration under the same name replaces the first factory.
    Table()[name] = std::move(factory);
    return true;
}

UIPageCore* UIPageRegistry::Create(std::string_view name, engine::GameObject* go) {
    auto it = Table().find(name);
    return it != Table().end() && go ? it->second(go) : nullptr;
}

bool UIPageRegistry::Has(std::string_view name) { return Table().find(name) != Table().end(); }

std::set<std::string, std::less<>>& UIPageRegistry::HideActionTable() {
    static std::set<std::string, std::less<>> table;
    return table;
}

bool UIPageRegistry::DeclareHidesWithAction(const std::string& name) {
    HideActionTable().insert(name);
    return true;
}

bool UIPageRegistry::HidesWithAction(std::string_view name) {
    return HideActionTable().find(name) != HideActionTable().end();
}

std::vector<std::string> UIPageRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Table()) names.push_back(name);
    return names;
}

std::string UIPageRegistry::SimpleName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangled text is malloc'ed and has been copied into name by now; free accepts the null
    // of a failed call.
    std::free(demangled);
    // Keeps what follows the last "::": "game::UIPLoading" has it at 4, so substr(6) gives
    // "UIPLoading".
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
