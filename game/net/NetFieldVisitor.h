#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/WireBytes.h"

class NetData;

/// One walk over a request record's fields in wire order (the writer, the reader and the byte count are
/// walks). A field of a kind without an overload here (text, list, enumeration) does not compile.
class NetFieldVisitor {
public:
    virtual ~NetFieldVisitor() = default;

    virtual void operator()(bool& value) = 0;
    virtual void operator()(uint8_t& value) = 0;
    virtual void operator()(int8_t& value) = 0;
    virtual void operator()(uint16_t& value) = 0;
    virtual void operator()(int16_t& value) = 0;
    virtual void operator()(char16_t& value) = 0;
    virtual void operator()(uint32_t& value) = 0;
    virtual void operator()(int32_t& value) = 0;
    virtual void operator()(float& value) = 0;
    virtual void operator()(uint64_t& value) = 0;
    virtual void operator()(int64_t& value) = 0;
    virtual void operator()(double& value) = 0;
    /// A nested request record, whole and in place.
    virtual void operator()(NetData& record) = 0;

    /// A fixed array: its elements in order, no count.
    template <typename T, size_t N>
        requires WireValue<T> || std::derived_from<T, NetData>
    void operator()(std::array<T, N>& elements)
    {
        for (T& element : elements) (*this)(element);
    }
    /// An array at its allocated length (an empty one is nothing on the wire), no count.
    template <typename T>
        requires WireValue<T> || std::derived_from<T, NetData>
    void operator()(std::vector<T>& elements)
    {
        for (T& element : elements) (*this)(element);
    }
};
