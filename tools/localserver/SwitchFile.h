#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace localserver {

/// The feature switches the local server hands out with every switch reply (5002), from a file of lines
/// "bool.N = on|off" (N 1 to 64) and "number.N = WHOLE NUMBER" (N 1 to 17); '#' starts a comment.
class SwitchFile {
public:
    static constexpr size_t NUMBER_COUNT = 18;
    /// The lottery's big-prize weight: the big prize has no item, so it always goes out as 0.
    static constexpr size_t FIXED_NUMBER = 18;

    /// All bools off; numbers 7 to 10 at 40, 45, 40, 45 (the ad networks' shares), the rest 0.
    SwitchFile();

    /// Reads the file over the defaults; the message naming the file (and line) when it cannot.
    static std::variant<SwitchFile, std::string> Load(const std::filesystem::path& file);
    /// Reads the text of the file named where.
    static std::variant<SwitchFile, std::string> Parse(const std::string& text, const std::string& where);

    /// Bool switch t in bit t - 1.
    uint64_t mBools = 0;
    /// Number switch t at index t - 1.
    std::array<int32_t, NUMBER_COUNT> mNumbers{};
};

}  // namespace localserver
