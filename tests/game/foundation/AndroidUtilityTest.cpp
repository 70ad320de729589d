/*
 * Checks toasts, opening of web addresses, today's date and MD5 digests. The helpers pass their
 * effects to the log, a float tip hook or a launcher; the tests plug in lambdas there and compare
 * what arrived. Hook, launcher and the TZ variable outlive a single test, so a test that sets one
 * puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/UrlOpener.h"
#include "foundation/AndroidUtility.h"
#include "foundation/MD5Create.h"

TEST(AndroidUtility, ToastReachesTheLogAndTheFloatTipHook) {
    engine::LogCapture cap;
    AndroidUtility::ShowToast("before hook", false);
    std::vector<std::string> tips;
    AndroidUtility::SetFloatTipHook([&](const std::string& text) { tips.push_back(text); });
    AndroidUtility::ShowToast("你好", true);
    // The hook holds a reference to the local tips, so it must be cleared before the test returns.
    AndroidUtility::SetFloatTipHook({});
    EXPECT_TRUE(cap.Has("Toast: before hook"));
    EXPECT_TRUE(cap.Has("Toast (long): 你好"));
    EXPECT_EQ(tips, std::vector<std::string>{"你好"});
    EXPECT_EQ(AndroidUtility::pJavaClassInstance(), "com.kivo.androidutility.KivoAndroidUtility");
}

TEST(AndroidUtility, OpenWebSiteOpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.at(1));
        return true;
    });
    AndroidUtility::OpenWebSite("https://kivo.example/game");
    AndroidUtility::OpenWebSite("file:///etc/passwd");
    engine::UrlOpener::SetLauncher({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://kivo.example/game"});
}

TEST(AndroidUtility, TodayIsTheLocalDateOfTheEnginesWallClock) {
    engine::Runtime runtime;
    runtime.SetWallClock([] { return 1720000000.0; });  // 2024-07-03 09:46:40 UTC
    const char* old = std::getenv("TZ");
    // Copied, because the setenv calls below may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    struct Case {
        const char* zone;
        const char* date;
    };
    // POSIX zones invert the sign: EAST-14 is UTC+14, giving 23:46:40 on the same day, while
    // WEST+10 is UTC-10, giving 23:46:40 on the day before.
    for (const Case& c : {Case{"UTC0", "2024-07-03"}, Case{"EAST-14", "2024-07-03"}, Case{"WEST+10", "2024-07-02"},
                          Case{"CST-8", "2024-07-03"}}) {
        setenv("TZ", c.zone, 1);
        tzset();
        EXPECT_EQ(AndroidUtility::GetTodayDateTime(), c.date) << c.zone;
    }
    runtime.SetWallClock([] { return 1720040000.0; });  // 20:53:20 UTC: already the next day at UTC+14
    setenv("TZ", "EAST-14", 1);
    tzset();
    EXPECT_EQ(AndroidUtility::GetTodayDateTime(), "2024-07-04");
    if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
}

TEST(MD5Create, DigestsAndCaseInsensitiveVerify) {
    auto& md5 = MD5Create::instance();
    EXPECT_TRUE(MD5Create::isInstanceExist());
    EXPECT_EQ(&md5, &MD5Create::instance());
    EXPECT_EQ(md5.GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5.GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // UTF-8 bytes of "中文" (e4 b8 ad e6 96 87).
    EXPECT_EQ(md5.GetMD5Hash("中文"), "a7bac2239fcdcb3a067903d8077c4a07");
    EXPECT_TRUE(md5.VerifyMD5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(md5.VerifyMD5Hash("abd", "900150983cd24fb0d6963f7d28e17f72"));
    // One digit short (31 instead of 32), so a matching prefix is not enough.
    EXPECT_FALSE(md5.VerifyMD5Hash("abc", "900150983cd24fb0d6963f7d28e17f7"));
}
