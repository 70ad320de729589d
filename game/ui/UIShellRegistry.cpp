/*
 * The class-to-shell map is a function-local static, so registrations made during static
 * initialisation find it already built.
 */
#include "ui/UIShellRegistry.h"

std::map<std::type_index, UIShellRegistry::Shell>& UIShellRegistry::Table() {
    static std::map<std::type_index, Shell> table;
    return table;
}

const UIShellRegistry::Shell* UIShellRegistry::Find(const std::type_info& cls) {
    auto it = Table().find(cls);
    return it == Table().end() ? nullptr : &it->second;
}
