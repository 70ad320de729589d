#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The calls to the host's utility class. On the desktop: a toast goes to the log (and to the float-tip hook
/// when one is set), an address opens in the desktop's browser, and today's date comes from the local clock.
class AndroidUtility {
public:
    /// The host class whose methods stand behind these calls.
    static constexpr std::string_view AndroidUtilityJavaClass = "com.kivo.androidutility.KivoAndroidUtility";

    /// The handle of the host class, opened on first use and kept.
    static const std::string& pJavaClassInstance();
    /// Show a short or long toast ("showToast").
    static void ShowToast(const std::string& msg, bool isLong);
    /// Open the address in the browser ("openWebSite"); only http and https addresses are opened.
    static void OpenWebSite(const std::string& url);
    /// Today's local date as "yyyy-MM-dd" ("getTodayDateTime").
    static std::string GetTodayDateTime();

    /// Where toasts are shown in the game (the float tips); an empty hook only logs them.
    static void SetFloatTipHook(std::function<void(const std::string&)> hook);

private:
    static std::optional<std::string> m_JavaClassInstance;
    static std::function<void(const std::string&)> mFloatTipHook;
};
