#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "net/WireBytes.h"

/// Byte widths of the wire's value types.
class ByteCount {
public:
    static constexpr int32_t Bool = 1;
    static constexpr int32_t Byte = 1;
    static constexpr int32_t SByte = 1;
    static constexpr int32_t Char = 2;
    static constexpr int32_t Int16 = 2;
    static constexpr int32_t UInt16 = 2;
    static constexpr int32_t Int32 = 4;
    static constexpr int32_t UInt32 = 4;
    static constexpr int32_t Single = 4;
    static constexpr int32_t Double = 8;
    static constexpr int32_t Int64 = 8;
    static constexpr int32_t UInt64 = 8;

    /// The width of a value type; any other type logs the error and gives 0.
    template <typename T>
    static int32_t Get()
    {
        if constexpr (WireValue<T>) {
            return WireBytes::Width<T>();
        } else {
            LogNotValueType(typeid(T));
            return 0;
        }
    }

private:
    static void LogNotValueType(const std::type_info& type);
};
