/*
 * Checks an address, then hands it as a single argument of xdg-open to a replaceable launcher. The
 * default launcher forks twice, so the opener runs on its own and only a short-lived child is
 * waited for. A true result does not tell whether a page was shown.
 */
#include "engine/device/UrlOpener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool StartDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The grandchild runs the opener; the child exits at once so nothing is left to reap.
        if (fork() == 0) {
            // Returns only on failure; _exit then leaves without running the exit handlers or
            // flushing the buffers copied from the parent.
            execvp(args[0], args.data());
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // A signal can interrupt the wait; without the retry the child would stay unreaped.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

UrlOpener::Launcher& CurrentLauncher() {
    static UrlOpener::Launcher launcher = StartDetached;
    return launcher;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix must be given in lower case.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;
    // Unsigned, since bytes above 0x7f would otherwise count as negative where char is signed and
    // be refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open address: " + std::string(url));
        return false;
    }
    if (!CurrentLauncher()({"xdg-open", std::string(url)})) {
        Log::Error("Could not start xdg-open for " + std::string(url));
        return false;
    }
    return true;
}

// Calling an empty std::function throws, so the default is stored in its place.
void UrlOpener::SetLauncher(Launcher launcher) { CurrentLauncher() = launcher ? std::move(launcher) : Launcher(StartDetached); }

}  // namespace engine
