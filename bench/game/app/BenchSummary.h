#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace kivo::bench {

/// One row of the summary table that `make bench` gathers: "summary: NAME: VALUE UNIT".
inline void PrintSummary(const std::string& name, double value, const std::string& unit) {
    std::printf("summary: %s: %.2f %s\n", name.c_str(), value, unit.c_str());
    std::fflush(stdout);
}

/// The value below which the given share (0 to 1) of the values lie (nearest rank); 0 for none.
inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    auto rank = static_cast<size_t>(share * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

}  // namespace kivo::bench
