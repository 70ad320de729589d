/*
 * Loads resources through per-type loaders and remembers both hits and misses. A mutex guards the
 * one shared Store: LoadAs takes it to look up, releases it while the loader runs, and takes it
 * again to record the result. Kinds are told apart by std::type_index, and results are held as
 * shared_ptr<void> until Load casts them back.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    std::map<std::type_index, Resources::Loader<void>> loaders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    // Failed requests, kept so that a repeat neither runs the loader nor logs again.
    std::set<std::pair<std::type_index, std::string>> missing;
};

std::shared_ptr<TextAsset> LoadText(const std::string& path) {
    auto file = ResourcePath::Resolve(path, {".txt", ".xml", ".json", ""});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<TextAsset>(TextAsset{text.str()});
}

// The built-in loaders are set in a function-local static, so they are in place before any caller
// gets the store, even during static initialisation.
Store& TheStore() {
    static Store store;
    static const bool builtIn = [] {
        store.loaders[typeid(TextAsset)] = [](const std::string& p) -> std::shared_ptr<void> { return LoadText(p); };
        store.loaders[typeid(Template)] = [](const std::string& p) -> std::shared_ptr<void> { return Template::LoadResource(p); };
        return true;
    }();
    (void)builtIn;
    return store;
}

}  // namespace

// Cached resources and remembered misses outlive a loader change: a path that failed before its
// loader was registered keeps failing until ClearCache.
void Resources::SetLoader(std::type_index kind, AnyLoader loader) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (loader)
        s.loaders[kind] = std::move(loader);
    else
        s.loaders.erase(kind);
}

bool Resources::HasLoaderFor(std::type_index kind) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.loaders.count(kind) != 0;
}

std::shared_ptr<void> Resources::LoadAs(std::type_index kind, std::string_view path) {
    Store& s = TheStore();
    std::string key(path);
    AnyLoader loader;
    {
        std::lock_guard lock(s.mutex);
        auto cached = s.cache.find({kind, key});
        if (cached != s.cache.end()) return cached->second;
        if (s.missing.count({kind, key})) return nullptr;
        if (!ResourcePath::IsSafe(path)) {
            s.missing.insert({kind, key});
            Log::Error("Resource path refused: " + key);
            return nullptr;
        }
        auto it = s.loaders.find(kind);
        // Copied so that it can be called after unlocking, even if SetLoader replaces it
        // meanwhile.
        if (it != s.loaders.end()) loader = it->second;
    }
    // The loader runs unlocked: a template loads the templates it includes.
    std::shared_ptr<void> loaded = loader ? loader(key) : nullptr;
    std::lock_guard lock(s.mutex);
    if (!loaded) {
        if (s.missing.insert({kind, key}).second) Log::Warning("Resource not found: " + key);
        return nullptr;
    }
    // Two threads may load the same key at once; emplace keeps an entry that is already there, so
    // the later one gets the first one's object.
    return s.cache.emplace(std::pair{kind, key}, loaded).first->second;
}

// Resources already handed out stay alive through their shared pointers.
void Resources::ClearCache() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.cache.clear();
    s.missing.clear();
}

}  // namespace engine
