/*
 * Forwards typed reads and writes to the SimpleLSManager singleton and lets another store take its
 * place. Current() picks the store on each call, so a change by Install() shows at the next call,
 * while a reference fetched earlier still points to the old store.
 */
#include "data/archive/ArchiveStore.h"

#include "foundation/SimpleLSManager.h"

namespace {

ArchiveStore gLocalStore;
// Not owned; null selects gLocalStore, so Current() has a store to return even before any
// Install().
ArchiveStore* gInstalled = nullptr;

SimpleLSManager& Ls() { return SimpleLSManager::instance(); }

}  // namespace

ArchiveStore& ArchiveStore::Current() { return gInstalled ? *gInstalled : gLocalStore; }

void ArchiveStore::Install(ArchiveStore* store) { gInstalled = store; }

uint32_t ArchiveStore::GetUInt(std::string_view key, uint32_t defaultValue) { return Ls().GetUInt(key, defaultValue); }
void ArchiveStore::SetUInt(std::string_view key, uint32_t value) { Ls().SetUInt(key, value); }
int32_t ArchiveStore::GetInt(std::string_view key, int32_t defaultValue) { return Ls().GetInt(key, defaultValue); }
void ArchiveStore::SetInt(std::string_view key, int32_t value) { Ls().SetInt(key, value); }
bool ArchiveStore::GetBoolean(std::string_view key, bool defaultValue) { return Ls().GetBoolean(key, defaultValue); }
void ArchiveStore::SetBoolean(std::string_view key, bool value) { Ls().SetBoolean(key, value); }
std::string ArchiveStore::GetString(std::string_view key) { return Ls().GetString(key, ""); }
void ArchiveStore::SetString(std::string_view key, std::string_view value) { Ls().SetString(key, value); }
void ArchiveStore::Save() { Ls().Save(); }
