#pragma once

#include <stdexcept>
#include <string>

/// Raised by GetChildCtrl<T> for a path that names no child, but only while a page is being created, so the
/// creation can refuse a half-built page. Everywhere else a missing child is logged and reads as none.
class UIChildPathError : public std::runtime_error {
public:
    explicit UIChildPathError(const std::string& path) : std::runtime_error("no child at " + path), mPath(path) {}
    /// The child path that was asked for.
    const std::string& Path() const { return mPath; }

    /// Marks a page's creation step for as long as it lives (nested scopes count).
    class CreationScope {
    public:
        CreationScope() { ++sDepth; }
        ~CreationScope() { --sDepth; }
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;
    };
    /// Whether a page's creation step is running.
    static bool InCreation() { return sDepth > 0; }

private:
    static inline int sDepth = 0;
    std::string mPath;
};
