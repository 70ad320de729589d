#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where resources live and how a resource path (relative, without extension) maps to a file.
class ResourcePath {
public:
    /// Set the resource root folder (default: $KIVO_RESOURCE_DIR, else the installed folder beside the program,
    /// else the source tree's resources/).
    static void SetRoot(const std::filesystem::path& root);
    /// The resource root folder.
    static const std::filesystem::path& Root();
    /// The folder of generated resources, searched after the root (default: $KIVO_GENERATED_RESOURCE_DIR, else
    /// none for an installed game, which has them in its root, else the build's resources/); empty for none.
    static void SetGeneratedRoot(const std::filesystem::path& root);
    static const std::filesystem::path& GeneratedRoot();
    /// The installed game's data folder, ../share/kivoracer from the running program's folder, when it exists.
    static std::optional<std::filesystem::path> InstalledRoot();
    /// Whether a resource path is acceptable: relative, not empty, no ".." step.
    static bool IsSafe(std::string_view path);
    /// The first existing file for the path with one of the extensions (".xml", ...), under the root and
    /// then under the generated root; none when unsafe or missing.
    static std::optional<std::filesystem::path> Resolve(std::string_view path, const std::vector<std::string>& extensions);
    /// Read a text resource (tried as .xml, .txt, then as given); none when unsafe or missing.
    static std::optional<std::string> ReadText(std::string_view path);
};

}  // namespace engine
