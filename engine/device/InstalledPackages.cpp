/*
 * Keeps one process-wide list of package names behind a mutex and splits text into such names.
 * Parse touches no shared state, so its result takes effect only once passed to Set.
 */
#include "engine/device/InstalledPackages.h"

#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
std::vector<std::string> gPackages;
}  // namespace

std::vector<std::string> InstalledPackages::List() {
    std::lock_guard lock(gMutex);
    // The copy is made under the lock, so a later Set cannot change what the caller holds.
    return gPackages;
}

void InstalledPackages::Set(std::vector<std::string> packages) {
    std::lock_guard lock(gMutex);
    gPackages = std::move(packages);
}

std::vector<std::string> InstalledPackages::Parse(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        // Without a further comma the rest becomes empty, which ends the loop: "a, ,b" gives "a"
        // and "b".
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
        if (!piece.empty()) names.emplace_back(piece);
    }
    return names;
}

}  // namespace engine
