/*
 * Turns records into bytes and back by walking their field list with one of three visitors: a
 * writer that appends, a reader that consumes from an offset, and a counter that sums widths.
 * FieldWalk funnels the typed virtual calls into one Value template per visitor, so the three
 * differ only in that body and their state. A vector field is walked at its current length, so it
 * must be sized before the reader reaches it.
 */
#include "net/NetData.h"

#include <algorithm>
#include <limits>

#include "foundation/StringHelper.h"
#include "net/WireBytes.h"

namespace {

// Routes every value overload to one template of Impl.
template <typename Impl>
class FieldWalk : public NetFieldVisitor {
public:
    void operator()(bool& v) override { Self().Value(v); }
    void operator()(uint8_t& v) override { Self().Value(v); }
    void operator()(int8_t& v) override { Self().Value(v); }
    void operator()(uint16_t& v) override { Self().Value(v); }
    void operator()(int16_t& v) override { Self().Value(v); }
    void operator()(char16_t& v) override { Self().Value(v); }
    void operator()(uint32_t& v) override { Self().Value(v); }
    void operator()(int32_t& v) override { Self().Value(v); }
    void operator()(float& v) override { Self().Value(v); }
    void operator()(uint64_t& v) override { Self().Value(v); }
    void operator()(int64_t& v) override { Self().Value(v); }
    void operator()(double& v) override { Self().Value(v); }
    // The nested record gets this same visitor, so the output list, read position, failure flag or
    // sum carries straight on.
    void operator()(NetData& record) override { record.Fields(*this); }

private:
    Impl& Self() { return static_cast<Impl&>(*this); }
};

class FieldWriter : public FieldWalk<FieldWriter> {
public:
    explicit FieldWriter(std::vector<uint8_t>& out) : mOut(out) {}
    template <typename T>
    void Value(T& v)
    {
        WireBytes::Append(mOut, v);
    }

private:
    std::vector<uint8_t>& mOut;
};

class FieldReader : public FieldWalk<FieldReader> {
public:
    FieldReader(std::span<const uint8_t> data, size_t at) : mData(data), mAt(at) {}
    template <typename T>
    void Value(T& v)
    {
        constexpr size_t width = sizeof(T);
        // The position is tested before the subtraction, which would otherwise wrap around for an
        // offset past the end. With 5 bytes for an int32_t and then an int16_t, the first is
        // filled, one byte remains and the walk fails. Failure sticks, so later fields keep their
        // old values, even ones that would fit.
        if (mFailed || mAt > mData.size() || mData.size() - mAt < width) {
            mFailed = true;
            return;
        }
        v = WireBytes::Get<T>(mData.data() + mAt);
        mAt += width;
    }
    bool Failed() const { return mFailed; }

private:
    std::span<const uint8_t> mData;
    size_t mAt;
    bool mFailed = false;
};

class FieldCounter : public FieldWalk<FieldCounter> {
public:
    template <typename T>
    void Value(T&)
    {
        mCount += static_cast<uint32_t>(sizeof(T));
    }
    uint32_t Count() const { return mCount; }

private:
    uint32_t mCount = 0;
};

}  // namespace

void NetData::Fields(NetFieldVisitor&) {}

std::vector<uint8_t> NetData::GetBytes() const
{
    std::vector<uint8_t> out;
    GetBytes(out);
    return out;
}

void NetData::GetBytes(std::vector<uint8_t>& list) const
{
    FieldWriter writer(list);
    // The walk only reads through the references it is handed.
    const_cast<NetData*>(this)->Fields(writer);
}

bool NetData::SetBytes(std::span<const uint8_t> data) { return SetBytes(data, 0); }

bool NetData::SetBytes(const std::vector<uint8_t>& list) { return SetBytes(std::span<const uint8_t>(list), 0); }

bool NetData::SetBytes(std::span<const uint8_t> data, int32_t beginIndex)
{
    if (beginIndex < 0) return false;
    FieldReader reader(data, static_cast<size_t>(beginIndex));
    Fields(reader);
    // Bytes left over after the last field do not count as failure.
    return !reader.Failed();
}

uint32_t NetData::GetByteCount() const
{
    FieldCounter counter;
    const_cast<NetData*>(this)->Fields(counter);
    return counter.Count();
}

void NetData::SetStr16z(const std::string& text, int16_t& count, std::vector<uint8_t>& bytes)
{
    count = static_cast<int16_t>(FillStr16z(text, std::numeric_limits<int16_t>::max(), bytes));
}

void NetData::SetStr16z(const std::string& text, uint16_t& count, std::vector<uint8_t>& bytes)
{
    count = static_cast<uint16_t>(FillStr16z(text, std::numeric_limits<uint16_t>::max(), bytes));
}

size_t NetData::FillStr16z(const std::string& text, size_t maxCount, std::vector<uint8_t>& bytes)
{
    // Clipping counts bytes and leaves room for the NUL: the signed overload passes 32767, so at
    // most 32766 text bytes are allotted and the count still fits int16_t.
    size_t length = std::min(text.size(), maxCount - 1);
    bytes.assign(length + 1, 0);
    KivoUtility::StringHelper::ToUTF8ByteWithEnd(text, bytes);
    return bytes.size();
}
