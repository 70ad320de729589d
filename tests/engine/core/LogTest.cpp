/*
 * Shows that nested log captures stack: a line reaches only the innermost live one, and its
 * destruction hands logging back to the outer.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;

TEST(Log, CaptureSeesLinesAndRestoresPreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        engine::Log::Error("inner");
        EXPECT_TRUE(inner.Has("inner"));
        EXPECT_EQ(inner.Entries()[0].level, engine::LogLevel::Error);
    }
    engine::Log::Warning("outer");
    EXPECT_FALSE(outer.Has("inner"));
    EXPECT_TRUE(outer.Has("outer"));
}
