/*
 * Checks which addresses are passed on for opening, with a launcher that records its arguments
 * instead of starting a program.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"

using engine::UrlOpener;

TEST(UrlOpener, OnlyHttpAndHttpsReachTheOpenerAsOneArgument) {
    std::vector<std::vector<std::string>> started;
    // The launcher holds a reference to a local vector, so it has to be replaced before the test
    // returns.
    UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    engine::LogCapture cap;
    EXPECT_TRUE(UrlOpener::Open("https://example.com/a?b=1&c=$(id);`x`|y"));
    EXPECT_TRUE(UrlOpener::Open("HTTP://example.com"));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "http://",
                                "https:///local", "-https://x", "http://a b", "http://a\nb", ""}) {
        EXPECT_FALSE(UrlOpener::Open(refused)) << refused;
    }
    ASSERT_EQ(started.size(), 2u);
    // Shell characters arrive unchanged, inside a single argument.
    EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", "https://example.com/a?b=1&c=$(id);`x`|y"}));
    EXPECT_TRUE(cap.Has("Refused to open address: file:///etc/passwd"));
    UrlOpener::SetLauncher({});
}
