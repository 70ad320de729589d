/*
 * Stands in for the host's utility class on the desktop. The calls first touch the class handle,
 * then do their work through the engine's log, URL opener and clock. The handle and the toast hook
 * are static and shared by all callers.
 */
#include "foundation/AndroidUtility.h"

#include <cmath>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/UrlOpener.h"

std::optional<std::string> AndroidUtility::m_JavaClassInstance;
std::function<void(const std::string&)> AndroidUtility::mFloatTipHook;

const std::string& AndroidUtility::pJavaClassInstance() {
    // Having no value marks the handle as not yet opened; afterwards callers get a reference to
    // the same stored string.
    if (!m_JavaClassInstance) m_JavaClassInstance = std::string(AndroidUtilityJavaClass);
    return *m_JavaClassInstance;
}

void AndroidUtility::ShowToast(const std::string& msg, bool isLong) {
    pJavaClassInstance();
    // The length only changes the log prefix; the hook receives the bare message and cannot tell
    // long from short.
    engine::Log::Info(std::string(isLong ? "Toast (long): " : "Toast: ") + msg);
    if (mFloatTipHook) mFloatTipHook(msg);
}

void AndroidUtility::OpenWebSite(const std::string& url) {
    pJavaClassInstance();
    engine::UrlOpener::Open(url);
}

std::string AndroidUtility::GetTodayDateTime() {
    pJavaClassInstance();
    // The engine's wall clock, like every other "now" of the game, so tests can fix it.
    std::time_t now = static_cast<std::time_t>(std::floor(engine::Time::WallClock()));
    std::tm local{};
    localtime_r(&now, &local);
    // The date takes 10 characters and a terminator, as in "2024-03-09", so 16 bytes leave some
    // room.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void AndroidUtility::SetFloatTipHook(std::function<void(const std::string&)> hook) { mFloatTipHook = std::move(hook); }
