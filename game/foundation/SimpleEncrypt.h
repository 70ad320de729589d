#pragma once

#include <cstdint>

namespace KivoUtility {

/// Draws the masks of the masked integers.
class SimpleEncrypt {
public:
    /// A mask for SE::Int32: 0 up to 2147483647 (exclusive).
    static int32_t GenRandomKeyXORInt32();
    /// A mask for SE::UInt32: 0 to 4294967294.
    static uint32_t GenRandomKeyXORUInt32();
};

namespace SE {

/// A signed integer never held in memory as its plain value: it is kept XOR-ed with a mask drawn per instance.
class Int32 {
public:
    explicit Int32(int32_t val = 0);

    /// The plain value.
    int32_t pValue() const { return mValue ^ mKey; }
    /// Stores a new value under the same mask.
    void pValue(int32_t val) { mValue = val ^ mKey; }

private:
    int32_t mKey;
    int32_t mValue;
};

/// An unsigned integer never held in memory as its plain value: it is kept XOR-ed with a mask drawn per instance.
class UInt32 {
public:
    explicit UInt32(uint32_t val = 0);

    /// The plain value.
    uint32_t pValue() const { return mValue ^ mKey; }
    /// Stores a new value under the same mask.
    void pValue(uint32_t val) { mValue = val ^ mKey; }

private:
    uint32_t mKey;
    uint32_t mValue;
};

}  // namespace SE

}  // namespace KivoUtility
