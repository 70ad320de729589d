#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/EnumReflection.h"

namespace KivoUtility {

/// A decimal number: a 96-bit magnitude (low, middle, high words), a sign and a scale of 0 to 28 decimal places.
struct RandomDecimal {
    uint32_t lo = 0;
    uint32_t mid = 0;
    uint32_t hi = 0;
    bool negative = false;
    uint8_t scale = 0;
};

/// The shared pseudo-random generator of the game's own code. Upper bounds are exclusive; a range whose bounds
/// are equal gives its lower bound, and one whose lower bound exceeds the upper also gives the lower bound.
class RandomHelper {
public:
    /// Restarts the generator from a seed (tests). Otherwise it is seeded once, on first use, from the
    /// system's random device (std::random_device), not from the clock.
    static void Seed(uint32_t seed);

    /// true: -2147483648 up to 2147483647 (exclusive); false: 0 up to 2147483647 (exclusive).
    static int32_t NextInt(bool containNegative);
    /// 0 to maxValue - 1; 0 when maxValue is 0 or less.
    static int32_t NextInt(int32_t maxValue);
    /// minValue to maxValue - 1.
    static int32_t NextInt(int32_t minValue, int32_t maxValue);
    /// 0 to 4294967294.
    static uint32_t NextUInt();
    /// true: -32768 to 32766; false: 0 to 32766.
    static int16_t NextShort(bool containNegative);
    static int16_t NextShort(int16_t maxValue);
    static int16_t NextShort(int16_t minValue, int16_t maxValue);
    /// 0 to 65534.
    static uint16_t NextUShort();
    /// Any 64-bit signed value.
    static int64_t NextLong();
    /// Any 64-bit unsigned value but the one with every bit set.
    static uint64_t NextULong();
    /// true or false, even odds.
    static bool NextBool();
    /// 0 to 255.
    static uint8_t NextByte();
    static uint8_t NextByte(uint8_t maxValue);
    static uint8_t NextByte(uint8_t minValue, uint8_t maxValue);
    /// Fills the buffer with random bytes.
    static void NextBytes(std::span<uint8_t> buffer);
    /// A new array of length random bytes.
    static std::vector<uint8_t> NextBytes(int32_t length);
    /// true: -128 to 126; false: 0 to 126.
    static int8_t NextSByte(bool containNegative);
    static int8_t NextSByte(int8_t maxValue);
    static int8_t NextSByte(int8_t minValue, int8_t maxValue);
    /// Four random bytes as a float, drawn again for NaN, infinities and the largest finite float.
    static float NextFloat();
    /// Eight random bytes as a double, with the rule of NextFloat.
    static double NextDouble();
    /// A random decimal; negative only when containNegative and an even draw says so.
    static RandomDecimal NextDecimal(bool containNegative);
    /// One element, uniformly; the empty string for an empty list.
    static std::string NextString(std::span<const std::string> strs);

    /// One declared member of T, uniformly.
    template <typename T>
    static T NextEnum()
    {
        static_assert(std::is_enum_v<T>, "NextEnum needs an enumeration (T 不可枚举)");
        const auto& members = EnumDeclarationOf<T>().members;
        if (members.empty()) return T{};
        return static_cast<T>(members[static_cast<size_t>(NextInt(0, static_cast<int32_t>(members.size())))].value);
    }

private:
    static std::mt19937& Generator();
    static uint32_t NextWord();
    static int64_t Range(int64_t minValue, int64_t maxValue);
};

}  // namespace KivoUtility
