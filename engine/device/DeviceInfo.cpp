/*
 * Answers questions about the device from environment variables, uname and the kernel's interface
 * list, with overrides kept in one process-wide state. An override or probe that has been set wins
 * over the system's answer. The mutex covers only the cached interface scan; the other state is
 * plain shared data, to be set while no other thread reads it.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct State {
    std::optional<DeviceInfo::Language> language;
    int32_t width = 1600;
    int32_t height = 740;
    std::function<DeviceInfo::Reachability()> probe;
};

// Built on first use, so static initializers in other files can already call in.
State& S() {
    static State state;
    return state;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which bytes above 0x7f would become where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

DeviceInfo::Reachability ProbeInterfaces() {
    // With an error code, a directory that cannot be opened gives an empty loop and so
    // NotReachable, not an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", ec)) {
        if (entry.path().filename() == "lo") continue;
        std::ifstream state(entry.path() / "operstate");
        std::string s;
        // Some drivers report no link state and read "unknown", so that counts as up. The scan
        // does not tell kinds of network apart: any hit is reported as local area.
        if (state >> s && (s == "up" || s == "unknown")) return DeviceInfo::Reachability::ViaLocalAreaNetwork;
    }
    return DeviceInfo::Reachability::NotReachable;
}

}  // namespace

DeviceInfo::Language DeviceInfo::LanguageFromLocale(std::string_view locale) {
    // Cuts off encoding, modifier and further list entries: "zh_TW.UTF-8" becomes "zh_tw", then
    // "zh-tw" below, which leaves "tw" as the rest.
    std::string l = Lower(locale.substr(0, locale.find_first_of(".@:")));
    std::replace(l.begin(), l.end(), '_', '-');
    // Asking for the separator keeps out longer codes that merely begin with the same letters,
    // such as "zha".
    if (l != "zh" && !l.starts_with("zh-")) return Language::English;
    std::string rest = l.size() > 3 ? l.substr(3) : "";
    // Script before region: zh-Hant-CN is Traditional, zh-Hans-TW Simplified.
    if (rest.starts_with("hant")) return Language::ChineseTraditional;
    if (rest.starts_with("hans")) return Language::ChineseSimplified;
    if (rest == "tw" || rest == "hk" || rest == "mo") return Language::ChineseTraditional;
    if (rest.empty() || rest == "cn" || rest == "sg") return Language::ChineseSimplified;
    // Chinese with a region not listed above, such as "zh-MY", ends here as well.
    return Language::English;
}

std::optional<DeviceInfo::Language> DeviceInfo::LanguageFromCode(std::string_view code) {
    std::string c = Lower(code);
    if (c == "chs") return Language::ChineseSimplified;
    if (c == "zht") return Language::ChineseTraditional;
    if (c == "eng") return Language::English;
    return std::nullopt;
}

void DeviceInfo::SetLanguageOverride(std::optional<Language> language) { S().language = language; }

DeviceInfo::Language DeviceInfo::SystemLanguage() {
    if (S().language) return *S().language;
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string_view first(v);
        first = first.substr(0, first.find(':'));  // LANGUAGE lists several
        // These two name no language, so the search moves on to the next variable.
        if (first == "C" || first == "POSIX") continue;
        return LanguageFromLocale(first);
    }
    return Language::English;
}

int32_t DeviceInfo::ScreenWidth() { return S().width; }
int32_t DeviceInfo::ScreenHeight() { return S().height; }

void DeviceInfo::SetScreenSize(int32_t width, int32_t height) {
    S().width = width;
    S().height = height;
}

std::string DeviceInfo::Model() {
    utsname u{};
    if (uname(&u) != 0) return "Desktop";
    return std::string("Desktop ") + u.sysname + " " + u.machine;
}

DeviceInfo::Reachability DeviceInfo::InternetReachability() {
    // A set probe is asked on every call, past both the cache and its lock.
    if (S().probe) return S().probe();
    // Reading the interfaces' states costs a directory walk and a file per interface.
    static std::mutex mutex;
    // Empty until the first scan, so the first call always looks. The steady clock keeps changes
    // of the system time from stretching or cutting the one-second interval.
    static std::optional<std::chrono::steady_clock::time_point> probedAt;
    static Reachability last = Reachability::NotReachable;
    std::lock_guard lock(mutex);
    auto now = std::chrono::steady_clock::now();
    if (!probedAt || now - *probedAt >= std::chrono::seconds(1)) {
        last = ProbeInterfaces();
        probedAt = now;
    }
    return last;
}

void DeviceInfo::SetReachabilityProbe(std::function<Reachability()> probe) { S().probe = std::move(probe); }

}  // namespace engine
