#pragma once

// Resources by path without extension under the resource root ("QyxUI/Page/UIPLoading"). Absolute paths
// and ".." are refused. Each kind is a C++ type with a loader; text and template kinds are built in,
// the other services register theirs once at start-up (or at static initialisation):
//
//   engine::Resources::RegisterLoader<engine::Texture>([](const std::string& path) -> std::shared_ptr<engine::Texture> {
//       auto file = engine::ResourcePath::Resolve(path, {".png"});
//       return file ? LoadPng(*file) : nullptr;   // none: the resource is missing
//   });
//   std::shared_ptr<engine::Texture> t = engine::Resources::Load<engine::Texture>("UISprites/Logo");
//
// A loaded resource is cached by kind and path. A missing one gives none and logs once per path, so a
// missing effect never stops a race.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

/// The text kind: a file's whole content (".txt", ".xml", ".json" or as named).
struct TextAsset {
    std::string text;
};

class Resources {
public:
    /// A loader of one kind: gets a safe resource path, returns none when it cannot load it.
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;

    /// Register (or replace; an empty loader removes) the loader of kind T.
    template <typename T>
    static void RegisterLoader(Loader<T> loader) {
        if (!loader) return SetLoader(typeid(T), nullptr);
        SetLoader(typeid(T), [loader = std::move(loader)](const std::string& path) -> std::shared_ptr<void> { return loader(path); });
    }
    /// Whether kind T has a loader.
    template <typename T>
    static bool HasLoader() {
        return HasLoaderFor(typeid(T));
    }
    /// Load (or take from the cache) the resource of kind T at the path; none when refused or missing.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadAs(typeid(T), path));
    }
    /// Drop every cached resource and the memory of logged misses (tests, hot reload).
    static void ClearCache();

private:
    using AnyLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static void SetLoader(std::type_index kind, AnyLoader loader);
    static bool HasLoaderFor(std::type_index kind);
    static std::shared_ptr<void> LoadAs(std::type_index kind, std::string_view path);
};

}  // namespace engine
