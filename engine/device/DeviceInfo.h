#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What the game asks of the device: language, screen, model, network reachability, vibration.
class DeviceInfo {
public:
    enum class Language { ChineseSimplified, ChineseTraditional, English };
    enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

    /// The system language from the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), unless overridden.
    static Language SystemLanguage();
    /// Language of a locale name: zh, zh-CN, zh-SG, zh-Hans Simplified; zh-TW, zh-HK, zh-MO, zh-Hant
    /// Traditional; anything else English. "_" and "-" both separate; encodings (".UTF-8") are ignored.
    static Language LanguageFromLocale(std::string_view locale);
    /// The command-line codes CHS, ZHT and ENG (any case); none for anything else.
    static std::optional<Language> LanguageFromCode(std::string_view code);
    static void SetLanguageOverride(std::optional<Language> language);

    /// Screen size in pixels (the window's drawable size; 1600 x 740 before a window exists).
    static int32_t ScreenWidth();
    static int32_t ScreenHeight();
    static void SetScreenSize(int32_t width, int32_t height);

    /// A model name for logs and reports ("Desktop Linux x86_64").
    static std::string Model();

    /// Whether a network is there: a non-loopback interface that is up (looked up at most once a second:
    /// the game asks every frame), unless a probe is set.
    static Reachability InternetReachability();
    /// Replace the probe (tests); an empty one restores the system check.
    static void SetReachabilityProbe(std::function<Reachability()> probe);

    /// Vibrate the device: the desktop has nothing to shake.
    static void Vibrate() {}
};

}  // namespace engine
