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
    /// Set the resource root folder (default: the source tree's resources/, or $KIVO_RESOURCE_DIR).
    static void SetRoot(const std::filesystem::path& root);
    /// The resource root folder.
    static const std::filesystem::path& Root();
    /// The folder of generated resources, searched after the root (default: the build's resources/, or
    /// $KIVO_GENERATED_RESOURCE_DIR); empty for none.
    static void SetGeneratedRoot(const std::filesystem::path& root);
    static const std::filesystem::path& GeneratedRoot();
    /// Whether a resource path is acceptable: relative, not empty, no ".." step.
    static bool IsSafe(std::string_view path);
    /// The first existing file for the path with one of the extensions (".xml", ...), under the root and
    /// then under the generated root; none when unsafe or missing.
    static std::optional<std::filesystem::path> Resolve(std::string_view path, const std::vector<std::string>& extensions);
    /// Read a text resource (tried as .xml, .txt, then as given); none when unsafe or missing.
    static std::optional<std::string> ReadText(std::string_view path);
};

}  // namespace engine
