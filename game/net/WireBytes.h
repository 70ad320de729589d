#pragma once

#include <bit>
#include <cstdint>
#include <ranges>
#include <type_traits>
#include <vector>

/// The value types a record may hold on the wire: integers of 1 to 8 bytes, bool, char16_t, float and double.
template <typename T>
concept WireValue = std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t> ||
                    std::is_same_v<T, uint16_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, char16_t> ||
                    std::is_same_v<T, uint32_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                    std::is_same_v<T, uint64_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, double>;

/// A contiguous array of wire values (vector, std::array, span), as a type or a reference to one.
template <typename A>
concept WireArray = std::ranges::contiguous_range<std::remove_cvref_t<A>> &&
                    std::ranges::sized_range<std::remove_cvref_t<A>> &&
                    WireValue<std::remove_cv_t<std::ranges::range_value_t<std::remove_cvref_t<A>>>>;
/// The element type of a wire array.
template <typename A>
using WireElement = std::remove_cv_t<std::ranges::range_value_t<std::remove_cvref_t<A>>>;

/// Little-endian encoding of wire values, whatever the host's byte order.
class WireBytes {
public:
    /// Bytes of one value on the wire.
    template <WireValue T>
    static constexpr int32_t Width()
    {
        return static_cast<int32_t>(sizeof(T));
    }

    /// Writes the value's little-endian bytes at out (Width<T>() bytes); bool as 1 or 0.
    template <WireValue T>
    static void Put(uint8_t* out, T value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            out[0] = value ? 1 : 0;
        } else {
            auto bits = ToBits(value);
            for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
        }
    }

    /// Appends the value's little-endian bytes.
    template <WireValue T>
    static void Append(std::vector<uint8_t>& out, T value)
    {
        size_t at = out.size();
        out.resize(at + sizeof(T));
        Put(out.data() + at, value);
    }

    /// The value of the little-endian bytes at in (Width<T>() bytes); for bool any non-zero byte is true.
    template <WireValue T>
    static T Get(const uint8_t* in)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return in[0] != 0;
        } else {
            using Bits = decltype(ToBits(T{}));
            Bits bits = 0;
            for (size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(static_cast<Bits>(in[i]) << (8 * i));
            return std::bit_cast<T>(bits);
        }
    }

private:
    template <typename T>
    static auto ToBits(T value)
    {
        if constexpr (sizeof(T) == 1) return std::bit_cast<uint8_t>(value);
        else if constexpr (sizeof(T) == 2) return std::bit_cast<uint16_t>(value);
        else if constexpr (sizeof(T) == 4) return std::bit_cast<uint32_t>(value);
        else return std::bit_cast<uint64_t>(value);
    }
};
