#pragma once

#include <concepts>
#include <ranges>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "net/WireBytes.h"

/// Base of every record the client receives. A reply record reads itself field by field with the reader
/// helpers below. Every read checks the bytes left: a read past the end marks the cursor failed, later reads
/// on it give defaults and read nothing, and the record's SetBytes then returns -1 (the record is refused).
class RawNetData {
public:
    /// The size of the last read.
    struct RtVal {
        int32_t mSize = 0;
        /// Set when the read did not fit in the data.
        bool mFailed = false;
    };

    /// The read cursor of one record.
    class SetBytesParam {
    public:
        explicit SetBytesParam(int32_t start) : mOldStart(start), mStart(start) {}
        /// Bytes read so far.
        int32_t GetTotalSize() const { return mStart - mOldStart; }
        /// Moves past the last read.
        void EndSetBytes();
        /// Whether some read did not fit; every later read is then refused.
        bool IsFailed() const { return mFailed; }
        /// Marks the cursor failed: a read needed the data up to needEnd and the data holds dataSize bytes.
        void Fail(int64_t needEnd, size_t dataSize);
        /// Bytes from the record's start up to the end of the read that did not fit.
        int32_t GetNeed() const { return mNeed; }
        /// Bytes the data holds from the record's start.
        int32_t GetHave() const { return mHave; }

        int32_t mOldStart;
        int32_t mStart;
        RtVal mRtVal;

    private:
        bool mFailed = false;
        int32_t mNeed = 0;
        int32_t mHave = 0;
    };

    virtual ~RawNetData() = default;

    /// The record's size on the wire where a record computes it; the base logs and gives 0.
    virtual int32_t GetSize();
    /// Writes the record into data at start and gives the bytes written; the base logs and gives 0.
    virtual int32_t GetBytes(std::span<uint8_t> data, int32_t start);
    /// Reads the record from data at start and gives the bytes it consumed, or -1 when the data ends first.
    /// The base logs and gives 0.
    virtual int32_t SetBytes(std::span<const uint8_t> data, int32_t start);

    /// A new array of GetSize bytes filled by GetBytes.
    std::vector<uint8_t> GetBytes();
    /// Reads this record as a field nested at the cursor and moves the cursor past it.
    void Raw_SetBytes(std::span<const uint8_t> data, SetBytesParam& param);
    /// From the last refused SetBytes: bytes needed and held from the record's start.
    int32_t GetOverrunNeed() const { return mOverrunNeed; }
    int32_t GetOverrunHave() const { return mOverrunHave; }

    // Readers at a position, reporting the size read in rtVal; and at a cursor, moving it on.
    static uint8_t Raw_SetBytes_Byte(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static uint8_t Raw_SetBytes_Byte(std::span<const uint8_t> data, SetBytesParam& param);
    static int16_t Raw_SetBytes_Short(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static int16_t Raw_SetBytes_Short(std::span<const uint8_t> data, SetBytesParam& param);
    static uint16_t Raw_SetBytes_UShort(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static uint16_t Raw_SetBytes_UShort(std::span<const uint8_t> data, SetBytesParam& param);
    static char16_t Raw_SetBytes_Char(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static char16_t Raw_SetBytes_Char(std::span<const uint8_t> data, SetBytesParam& param);
    static int32_t Raw_SetBytes_Int(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static int32_t Raw_SetBytes_Int(std::span<const uint8_t> data, SetBytesParam& param);
    static uint32_t Raw_SetBytes_UInt(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static uint32_t Raw_SetBytes_UInt(std::span<const uint8_t> data, SetBytesParam& param);
    static float Raw_SetBytes_Float(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static float Raw_SetBytes_Float(std::span<const uint8_t> data, SetBytesParam& param);
    static double Raw_SetBytes_Double(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static double Raw_SetBytes_Double(std::span<const uint8_t> data, SetBytesParam& param);
    static int64_t Raw_SetBytes_Int64(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static int64_t Raw_SetBytes_Int64(std::span<const uint8_t> data, SetBytesParam& param);
    static uint64_t Raw_SetBytes_UInt64(std::span<const uint8_t> data, int32_t start, RtVal& rtVal);
    static uint64_t Raw_SetBytes_UInt64(std::span<const uint8_t> data, SetBytesParam& param);

    /// Fills the whole array (a vector, std::array or span of wire values), element after element; nothing is
    /// changed when it does not fit.
    template <typename Array>
        requires WireArray<Array>
    static void Raw_SetBytes(std::span<const uint8_t> data, int32_t start, Array&& array, RtVal& rtVal)
    {
        using T = WireElement<Array>;
        const int64_t width = static_cast<int64_t>(sizeof(T)) * static_cast<int64_t>(std::ranges::size(array));
        if (!Fits(data, start, width, rtVal)) return;
        T* out = std::ranges::data(array);
        for (size_t i = 0; i < std::ranges::size(array); ++i) out[i] = WireBytes::Get<T>(data.data() + start + i * sizeof(T));
        rtVal.mSize = static_cast<int32_t>(width);
    }
    template <typename Array>
        requires WireArray<Array>
    static void Raw_SetBytes(std::span<const uint8_t> data, SetBytesParam& param, Array&& array)
    {
        if (param.IsFailed()) return;
        Raw_SetBytes(data, param.mStart, array, param.mRtVal);
        Advance(data, param, static_cast<int64_t>(sizeof(WireElement<Array>)) * static_cast<int64_t>(std::ranges::size(array)));
    }

    /// A str16 text: an i16 byte count, then that many UTF-8 bytes cut at the first NUL. A count of 0 or
    /// less reads nothing more and leaves the field as it was; a count beyond the data fails the cursor.
    static void Raw_SetBytes_Str16(std::span<const uint8_t> data, SetBytesParam& param, std::string& field);
    /// The same for a text that may be absent: it is set only when the count is above 0.
    static void Raw_SetBytes_Str16(std::span<const uint8_t> data, SetBytesParam& param, std::optional<std::string>& field);
    /// A count of a list8 (u8) or list16 (i16, 0 for a negative count), checked against the bytes left with
    /// at least elementSize bytes per element before anything is allocated; 0 when the cursor fails.
    static int32_t Raw_SetBytes_Count8(std::span<const uint8_t> data, SetBytesParam& param, int32_t elementSize = 1);
    static int32_t Raw_SetBytes_Count16(std::span<const uint8_t> data, SetBytesParam& param, int32_t elementSize = 1);
    /// Whether count elements of elementSize bytes can still follow at the cursor; fails it when not.
    static bool Raw_CheckCount(std::span<const uint8_t> data, SetBytesParam& param, int64_t count, int32_t elementSize);

    /// A list16 of values or of nested records, read in order into a new list.
    template <typename T>
    static void Raw_SetBytes_List16(std::span<const uint8_t> data, SetBytesParam& param, std::vector<T>& list)
    {
        ReadList(data, param, list, Raw_SetBytes_Count16(data, param, MinWidth<T>()));
    }
    /// A list8 of values or of nested records.
    template <typename T>
    static void Raw_SetBytes_List8(std::span<const uint8_t> data, SetBytesParam& param, std::vector<T>& list)
    {
        ReadList(data, param, list, Raw_SetBytes_Count8(data, param, MinWidth<T>()));
    }

    /// Writes a value or an array at start; gives the bytes written (an empty array writes nothing and gives 0),
    /// 0 when it does not fit.
    template <typename T>
        requires WireValue<T>
    static int32_t Raw_GetBytes(std::span<uint8_t> data, int32_t start, T value)
    {
        RtVal rtVal;
        if (!Fits(data, start, sizeof(T), rtVal)) return 0;
        WireBytes::Put(data.data() + start, value);
        return static_cast<int32_t>(sizeof(T));
    }
    template <typename Array>
        requires WireArray<Array>
    static int32_t Raw_GetBytes(std::span<uint8_t> data, int32_t start, const Array& array)
    {
        using T = WireElement<Array>;
        RtVal rtVal;
        const int64_t width = Raw_GetSize(array);
        if (!Fits(data, start, width, rtVal)) return 0;
        size_t i = 0;
        for (const T& element : array) WireBytes::Put(data.data() + start + sizeof(T) * i++, element);
        return static_cast<int32_t>(width);
    }
    /// The width of a value, or length × width of an array.
    template <typename T>
        requires WireValue<T>
    static int32_t Raw_GetSize(T)
    {
        return static_cast<int32_t>(sizeof(T));
    }
    template <typename Array>
        requires WireArray<Array>
    static int32_t Raw_GetSize(const Array& array)
    {
        return static_cast<int32_t>(sizeof(WireElement<Array>) * std::ranges::size(array));
    }

protected:
    /// The end of a record's SetBytes: the bytes read, or -1 (remembering the overrun) when the cursor failed.
    int32_t Finish(const SetBytesParam& param);

private:
    template <typename T>
    static T ReadValue(std::span<const uint8_t> data, int32_t start, RtVal& rtVal)
    {
        if (!Fits(data, start, sizeof(T), rtVal)) return T{};
        rtVal.mSize = static_cast<int32_t>(sizeof(T));
        return WireBytes::Get<T>(data.data() + start);
    }
    template <typename T>
    static T ReadValue(std::span<const uint8_t> data, SetBytesParam& param)
    {
        if (param.IsFailed()) return T{};
        T value = ReadValue<T>(data, param.mStart, param.mRtVal);
        Advance(data, param, sizeof(T));
        return value;
    }
    template <typename T>
    static constexpr int32_t MinWidth()
    {
        if constexpr (WireValue<T>) return static_cast<int32_t>(sizeof(T));
        else return 1;
    }
    template <typename T>
    static void ReadList(std::span<const uint8_t> data, SetBytesParam& param, std::vector<T>& list, int32_t count)
    {
        std::vector<T> read;
        read.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count && !param.IsFailed(); ++i) {
            if constexpr (WireValue<T>) {
                read.push_back(ReadValue<T>(data, param));
            } else {
                static_assert(std::derived_from<T, RawNetData>, "a list holds wire values or reply records");
                read.emplace_back().Raw_SetBytes(data, param);
            }
        }
        if (!param.IsFailed()) list = std::move(read);
    }
    /// Whether width bytes at start lie inside data; marks rtVal failed (size 0) when not.
    static bool Fits(std::span<const uint8_t> data, int64_t start, int64_t width, RtVal& rtVal)
    {
        rtVal.mSize = 0;
        rtVal.mFailed = start < 0 || width < 0 || start + width > static_cast<int64_t>(data.size());
        return !rtVal.mFailed;
    }
    /// After a read of width bytes at the cursor: moves on, or fails the cursor when the read did not fit.
    static void Advance(std::span<const uint8_t> data, SetBytesParam& param, int64_t width);

    int32_t mOverrunNeed = 0;
    int32_t mOverrunHave = 0;
};
