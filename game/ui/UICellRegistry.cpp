/*
 * Maps class names to cell entries in one ordered table, filled by Register and read by Entries
 * and Find.
 */
#include "ui/UICellRegistry.h"

#include <map>

namespace {

std::map<std::string, UICellRegistry::Entry>& Table() {
    // Built on first call, so registrations during static initialisation work in whatever order
    // they run.
    static std::map<std::string, UICellRegistry::Entry> table;
    return table;
}

}  // namespace

bool UICellRegistry::Register(const std::string& className, const std::string& templatePath, Binder bind) {
    // A repeated class name replaces the earlier entry.
    Table()[className] = Entry{className, templatePath, std::move(bind)};
    return true;
}

std::vector<UICellRegistry::Entry> UICellRegistry::Entries() {
    std::vector<Entry> entries;
    for (const auto& [name, entry] : Table()) entries.push_back(entry);
    return entries;
}

const UICellRegistry::Entry* UICellRegistry::Find(const std::string& className) {
    auto it = Table().find(className);
    return it == Table().end() ? nullptr : &it->second;
}
