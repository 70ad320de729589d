/*
 * Turns relative resource paths into files on disk. Two folders, the root and the generated root,
 * are worked out on first use from environment variables, the install location or build-time
 * defaults, and stay until a setter replaces them. Resolve checks a path with IsSafe before
 * probing both folders, and ReadText builds on Resolve.
 */
#include "engine/resources/ResourcePath.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path& RootStorage() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("KIVO_RESOURCE_DIR"); env && *env) return std::filesystem::path(env);
        if (auto installed = ResourcePath::InstalledRoot()) return *installed;
        return std::filesystem::path(KIVO_DEFAULT_RESOURCE_DIR);
    }();
    return root;
}

std::filesystem::path& GeneratedStorage() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("KIVO_GENERATED_RESOURCE_DIR"); env && *env) return std::filesystem::path(env);
        // The install puts the generated files beside the others; a moved or deleted build is not looked for.
        const char* env = std::getenv("KIVO_RESOURCE_DIR");
        // An explicit KIVO_RESOURCE_DIR keeps the build's generated folder in the search even when
        // an install exists. An empty variable counts as unset.
        if ((!env || !*env) && ResourcePath::InstalledRoot()) return std::filesystem::path();
        return std::filesystem::path(KIVO_GENERATED_RESOURCE_DIR);
    }();
    return root;
}

}  // namespace

// Relies on Linux's /proc; where the link cannot be read the answer is none. A program at
// /opt/game/bin/run gives /opt/game/share/kivoracer, as lexically_normal folds the ".." without
// touching the disk.
std::optional<std::filesystem::path> ResourcePath::InstalledRoot() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) return std::nullopt;
    std::filesystem::path folder = (program.parent_path() / ".." / "share" / "kivoracer").lexically_normal();
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

void ResourcePath::SetRoot(const std::filesystem::path& root) { RootStorage() = root; }

const std::filesystem::path& ResourcePath::Root() { return RootStorage(); }

void ResourcePath::SetGeneratedRoot(const std::filesystem::path& root) { GeneratedStorage() = root; }

const std::filesystem::path& ResourcePath::GeneratedRoot() { return GeneratedStorage(); }

bool ResourcePath::IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    // Refuses drive prefixes such as "C:" also where std::filesystem does not treat them as root
    // names.
    if (path.size() > 1 && path[1] == ':') return false;
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute() || p.has_root_name()) return false;
    // Compares whole steps, so "a/../b" is refused while "a..b" passes.
    for (const auto& step : p)
        if (step == "..") return false;
    return path.find('\\') == std::string_view::npos;
}

std::optional<std::filesystem::path> ResourcePath::Resolve(std::string_view path, const std::vector<std::string>& extensions) {
    if (!IsSafe(path)) return std::nullopt;
    // The folder outranks the extension: with {".txt", ".xml"}, a.xml in the root wins over a.txt
    // in the generated folder. The extension is appended, so dots in the path survive.
    for (const std::filesystem::path* root : {&Root(), &GeneratedRoot()}) {
        if (root->empty()) continue;
        for (const auto& ext : extensions) {
            std::filesystem::path candidate = *root / (std::string(path) + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ResourcePath::ReadText(std::string_view path) {
    auto file = Resolve(path, {".xml", ".txt", ""});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gives an empty string, not none.
    return ss.str();
}

}  // namespace engine
