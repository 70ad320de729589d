/*
 * Draws random values of many types from one shared generator. Bounded draws go through Range,
 * while full-width ones assemble raw 32-bit words from NextWord. Every draw advances the same
 * state, so after Seed the results depend on the order and kind of all calls made since.
 */
#include "foundation/RandomHelper.h"

#include <bit>
#include <cmath>
#include <limits>

namespace KivoUtility {

// The function-local static is built on the first call, so even a Seed call first seeds from the
// random device and then replaces that state.
std::mt19937& RandomHelper::Generator()
{
    // Two starts in the same second still draw differently.
    static std::mt19937 sRandom{std::random_device{}()};
    return sRandom;
}

void RandomHelper::Seed(uint32_t seed) { Generator().seed(seed); }

uint32_t RandomHelper::NextWord() { return static_cast<uint32_t>(Generator()()); }

int64_t RandomHelper::Range(int64_t minValue, int64_t maxValue)
{
    // Returns without drawing, so an empty range does not advance the generator.
    if (maxValue <= minValue) return minValue;
    // The distribution includes both ends, hence the minus 1: Range(0, 3) draws 0, 1 or 2. In 64
    // bits no 32-bit bound can overflow here.
    std::uniform_int_distribution<int64_t> draw(minValue, maxValue - 1);
    return draw(Generator());
}

int32_t RandomHelper::NextInt(bool containNegative)
{
    return static_cast<int32_t>(Range(containNegative ? std::numeric_limits<int32_t>::min() : 0, std::numeric_limits<int32_t>::max()));
}

int32_t RandomHelper::NextInt(int32_t maxValue) { return static_cast<int32_t>(Range(0, maxValue)); }

int32_t RandomHelper::NextInt(int32_t minValue, int32_t maxValue) { return static_cast<int32_t>(Range(minValue, maxValue)); }

uint32_t RandomHelper::NextUInt()
{
    uint32_t value = 0;
    // The largest value is drawn again and not clamped, which keeps the remaining values equally
    // likely.
    do {
        value = NextWord();
    } while (value == std::numeric_limits<uint32_t>::max());
    return value;
}

int16_t RandomHelper::NextShort(bool containNegative)
{
    return static_cast<int16_t>(Range(containNegative ? std::numeric_limits<int16_t>::min() : 0, std::numeric_limits<int16_t>::max()));
}

int16_t RandomHelper::NextShort(int16_t maxValue) { return static_cast<int16_t>(Range(0, maxValue)); }

int16_t RandomHelper::NextShort(int16_t minValue, int16_t maxValue) { return static_cast<int16_t>(Range(minValue, maxValue)); }

uint16_t RandomHelper::NextUShort()
{
    uint16_t value = 0;
    do {
        value = static_cast<uint16_t>(NextWord() & 0xFFFF);
    } while (value == std::numeric_limits<uint16_t>::max());
    return value;
}

int64_t RandomHelper::NextLong()
{
    // Two separate statements fix the order, low word first, so a seed gives a repeatable result.
    // With low 2 and high 1 the value is 4294967298.
    uint64_t low = NextWord();
    uint64_t high = NextWord();
    return static_cast<int64_t>((high << 32) | low);
}

uint64_t RandomHelper::NextULong()
{
    uint64_t value = 0;
    do {
        value = static_cast<uint64_t>(NextLong());
    } while (value == std::numeric_limits<uint64_t>::max());
    return value;
}

bool RandomHelper::NextBool() { return NextInt(0, 2) == 0; }

uint8_t RandomHelper::NextByte() { return static_cast<uint8_t>(NextWord() & 0xFF); }

uint8_t RandomHelper::NextByte(uint8_t maxValue) { return static_cast<uint8_t>(Range(0, maxValue)); }

uint8_t RandomHelper::NextByte(uint8_t minValue, uint8_t maxValue) { return static_cast<uint8_t>(Range(minValue, maxValue)); }

void RandomHelper::NextBytes(std::span<uint8_t> buffer)
{
    // Each byte uses up a whole generator word, so filling 4 bytes advances the generator four
    // times.
    for (uint8_t& b : buffer) b = NextByte();
}

std::vector<uint8_t> RandomHelper::NextBytes(int32_t length)
{
    // A negative length gives an empty array, like 0.
    std::vector<uint8_t> bytes(length > 0 ? static_cast<size_t>(length) : 0);
    NextBytes(bytes);
    return bytes;
}

int8_t RandomHelper::NextSByte(bool containNegative)
{
    return static_cast<int8_t>(Range(containNegative ? std::numeric_limits<int8_t>::min() : 0, std::numeric_limits<int8_t>::max()));
}

int8_t RandomHelper::NextSByte(int8_t maxValue) { return static_cast<int8_t>(Range(0, maxValue)); }

int8_t RandomHelper::NextSByte(int8_t minValue, int8_t maxValue) { return static_cast<int8_t>(Range(minValue, maxValue)); }

float RandomHelper::NextFloat()
{
    float value = 0;
    do {
        // Any bit pattern may come up, so results span the float's whole range, negatives
        // included, and are not confined to 0 to 1; the word 0x3F800000 gives 1.0.
        value = std::bit_cast<float>(NextWord());
    } while (!std::isfinite(value) || value == std::numeric_limits<float>::max());
    return value;
}

double RandomHelper::NextDouble()
{
    double value = 0;
    do {
        value = std::bit_cast<double>(static_cast<uint64_t>(NextLong()));
    } while (!std::isfinite(value) || value == std::numeric_limits<double>::max());
    return value;
}

RandomDecimal RandomHelper::NextDecimal(bool containNegative)
{
    RandomDecimal d;
    d.lo = NextWord();
    d.mid = NextWord();
    d.hi = NextWord();
    // Without containNegative the sign draw is skipped, so the scale then comes from an earlier
    // point of the sequence.
    d.negative = containNegative && NextInt(0, 2) == 0;
    // The bound 29 is exclusive, giving 0 to 28 places; lo 12345 with mid and hi 0 and scale 2
    // stands for 123.45.
    d.scale = static_cast<uint8_t>(NextInt(0, 29));
    return d;
}

std::string RandomHelper::NextString(std::span<const std::string> strs)
{
    // Needed before indexing: NextInt(0, 0) would give index 0, which an empty list does not have.
    if (strs.empty()) return {};
    return strs[static_cast<size_t>(NextInt(0, static_cast<int32_t>(strs.size())))];
}

}  // namespace KivoUtility
