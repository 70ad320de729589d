#pragma once

#include <stdexcept>
#include <string>

/// Raised by GetChildCtrl<T> for a path that names no child; page creation catches it.
class UIChildPathError : public std::runtime_error {
public:
    explicit UIChildPathError(const std::string& path) : std::runtime_error("no child at " + path), mPath(path) {}
    /// The child path that was asked for.
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};
