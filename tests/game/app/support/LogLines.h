#pragma once

// Reading a scripted game run: its taps as arguments, and its log's lines in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kivo::testing {

/// A tap at the pixel (from the bottom left of the 1600 x 740 screen) at that second, as run arguments.
inline std::vector<std::string> TapAt(int x, int y, double at) {
    return {"--tap", std::to_string(x) + "," + std::to_string(y) + "@" + std::to_string(at)};
}

/// Whether the lines stand in the output in this order; the failure names the first one missing.
inline ::testing::AssertionResult LinesInOrder(const std::string& output, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = output.find(line, at);
        if (found == std::string::npos) return ::testing::AssertionFailure() << "missing, or out of order: " << line;
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

/// The same as an expectation that shows the whole output when it fails.
inline void ExpectInOrder(const std::string& output, const std::vector<std::string>& lines) {
    EXPECT_TRUE(LinesInOrder(output, lines)) << output;
}

}  // namespace kivo::testing
