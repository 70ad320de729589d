/*
 * Pins down the byte layout of records and how reading fails. Generic records lay their fields end
 * to end, little-endian, with arrays at their length and no count, while reply records read lists
 * and strings behind one. Readers walk a cursor over the bytes and mark it failed at the first
 * value that does not fit. The message builder turns a failed read into a null result and one log
 * line giving the bytes needed and held. Both numbers count from where the reading began, so the
 * 12-byte head in front of a record is left out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SampleRecords.h"
#include "WireHex.h"
#include "engine/core/Log.h"
#include "foundation/StringEx.h"
#include "net/ByteCount.h"
#include "net/NetMessageBuilder.h"

using KivoUtility::StringEx;

namespace {

// A message whose body is a zeroed head followed by the payload.
std::shared_ptr<NetMessage> Body(const std::vector<uint8_t>& payload)
{
    // The record therefore starts at index 12, the position handed to the builder in the tests
    // below.
    std::vector<uint8_t> body(12, 0);
    body.insert(body.end(), payload.begin(), payload.end());
    return std::make_shared<NetMessage>(body);
}

}  // namespace

TEST(RecordWriter, FieldsInDeclarationOrderLittleEndian)
{
    SampleRequest r;
    r.m_SpId = 20010001;
    r.m_Lang = 0;
    r.m_VersionCode = 7;
    // 20010001 is 0x01315411, so its bytes run 11 54 31 01; the one-byte m_Lang and the four bytes
    // of m_VersionCode follow with no padding, 4 + 1 + 4 = 9.
    EXPECT_EQ(ToHex(r.GetBytes()), "11 54 31 01 00 07 00 00 00");
    EXPECT_EQ(r.GetByteCount(), 9u);
    EXPECT_EQ(NetData::GetByteCount<SampleRequest>(), 9u);
    EXPECT_EQ(r.GetThisType(), std::type_index(typeid(SampleRequest)));

    // Appending form adds to what the list holds.
    std::vector<uint8_t> list{0xEE};
    r.GetBytes(list);
    EXPECT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0], 0xEE);
}

TEST(RecordWriter, ArraysAreWrittenAtTheirLengthBaseFieldsFirst)
{
    SampleArrays r;
    r.m_SpId = -1;
    r.m_Inner.m_Lang = 3;
    // No optional array: nothing; the 16-byte check field: 16 zeros; the name: 34 bytes; the nested record: 9.
    std::vector<uint8_t> bytes = r.GetBytes();
    ASSERT_EQ(bytes.size(), 9u + 16u + 34u + 9u);
    EXPECT_EQ(ToHex({bytes.begin(), bytes.begin() + 4}), "ff ff ff ff");
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 9, bytes.begin() + 25), std::vector<uint8_t>(16, 0));
    // The nested record starts at 9 + 16 + 34 = 59 and its m_Lang comes after the four bytes of
    // its m_SpId, at 63.
    EXPECT_EQ(bytes[9 + 16 + 34 + 4], 3);

    r.m_Optional = {1, -2};
    // 34 bytes hold 17 two-byte characters, so the 20 letters are cut after Q, with no room kept
    // for a terminator.
    StringEx::ToUnicodeByte("ABCDEFGHIJKLMNOPQRST", r.m_Name);
    bytes = r.GetBytes();
    ASSERT_EQ(bytes.size(), 9u + 4u + 16u + 34u + 9u);
    // Two int16 values, right behind the 9 base bytes and with no count in front; that moves the
    // name to 9 + 4 + 16 = 29.
    EXPECT_EQ(ToHex({bytes.begin() + 9, bytes.begin() + 13}), "01 00 fe ff");
    std::vector<uint8_t> name(bytes.begin() + 29, bytes.begin() + 63);
    EXPECT_EQ(StringEx::FromUnicodeByte(name), "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(r.GetByteCount(), bytes.size());
}

TEST(RecordWriter, GenericReaderMirrorsTheWriter)
{
    SampleArrays sent;
    sent.m_SpId = 123456;
    sent.m_VersionCode = -9;
    sent.m_Optional = {7, 8, 9};
    sent.m_Check[15] = 0xAB;
    sent.m_Inner.m_VersionCode = 42;
    std::vector<uint8_t> bytes = sent.GetBytes();

    SampleArrays got;
    // The bytes do not say how many optional elements there are, so the array must be sized before
    // reading; left empty, the check field would be read from where the elements are.
    got.m_Optional.resize(3);
    ASSERT_TRUE(got.SetBytes(bytes));
    EXPECT_EQ(got.GetBytes(), bytes);

    // One byte short is refused; so is a negative start.
    bytes.pop_back();
    SampleArrays shortOne;
    shortOne.m_Optional.resize(3);
    EXPECT_FALSE(shortOne.SetBytes(bytes));
    EXPECT_FALSE(shortOne.SetBytes(bytes, -1));

    // Through the builder a short body is logged with the record's name.
    engine::LogCapture log;
    auto none = NetMessageBuilder::instance().UnPackageToNetData(12, Body(Hex("01 02 03 04 05 06 07 08")),
                                                                 std::make_shared<SampleRequest>());
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"record SampleRequest runs past the body (need 9, have 8)"});
    // A body longer than the record is accepted: SampleRequest takes the first 9 of the 74 bytes,
    // which are the base fields of SampleArrays.
    auto ok = NetMessageBuilder::instance().UnPackageToNetData(12, Body(sent.GetBytes()), std::make_shared<SampleRequest>());
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->m_SpId, 123456);
}

TEST(RecordReader, ValueHelpersReadLittleEndianAndRefuseOneByteShort)
{
    // The shorter types see only ff bytes; the 8-byte ones have 7f as their top byte, since it
    // comes last, which gives the int64 maximum.
    const std::vector<uint8_t> bytes = Hex("ff ff ff ff ff ff ff 7f");
    struct Case {
        const char* name;
        int32_t width;
        std::function<double(std::span<const uint8_t>, RawNetData::SetBytesParam&)> read;
        double expected;  // read from the bytes above
    };
    using R = RawNetData;
    // Results pass as double so that one table serves all the types. NaN is not equal to itself
    // and the int64 maximum is not exact in a double, so those lambdas compare inside and return
    // 1.
    const std::vector<Case> cases = {
        {"Byte", 1, [](auto d, auto& p) { return R::Raw_SetBytes_Byte(d, p); }, 255},
        {"Short", 2, [](auto d, auto& p) { return R::Raw_SetBytes_Short(d, p); }, -1},
        {"UShort", 2, [](auto d, auto& p) { return R::Raw_SetBytes_UShort(d, p); }, 65535},
        {"Char", 2, [](auto d, auto& p) { return R::Raw_SetBytes_Char(d, p); }, 65535},
        {"Int", 4, [](auto d, auto& p) { return R::Raw_SetBytes_Int(d, p); }, -1},
        {"UInt", 4, [](auto d, auto& p) { return R::Raw_SetBytes_UInt(d, p); }, 4294967295.0},
        {"Float", 4, [](auto d, auto& p) { return std::isnan(R::Raw_SetBytes_Float(d, p)) ? 1 : 0; }, 1},
        {"Double", 8, [](auto d, auto& p) { return std::isnan(R::Raw_SetBytes_Double(d, p)) ? 1 : 0; }, 1},
        {"Int64", 8, [](auto d, auto& p) { return R::Raw_SetBytes_Int64(d, p) == std::numeric_limits<int64_t>::max(); }, 1},
        {"UInt64", 8, [](auto d, auto& p) { return R::Raw_SetBytes_UInt64(d, p) == 0x7fffffffffffffffull; }, 1},
    };
    for (const Case& c : cases) {
        RawNetData::SetBytesParam at(0);
        EXPECT_EQ(c.read(bytes, at), c.expected) << c.name;
        EXPECT_FALSE(at.IsFailed()) << c.name;
        EXPECT_EQ(at.GetTotalSize(), c.width) << c.name;

        // One byte short, at a cursor past the start: refused, the cursor stays failed and does not move.
        RawNetData::SetBytesParam shortOne(1);
        // The span is as long as the value but the cursor starts at 1: for Int that leaves 3 of
        // the 4 bytes needed.
        std::span<const uint8_t> cut(bytes.data(), static_cast<size_t>(c.width));
        c.read(cut, shortOne);
        EXPECT_TRUE(shortOne.IsFailed()) << c.name;
        EXPECT_EQ(shortOne.mStart, 1) << c.name;
        EXPECT_EQ(shortOne.GetNeed(), c.width) << c.name;
        EXPECT_EQ(shortOne.GetHave(), c.width - 1) << c.name;
    }

    // The position form reports the size read.
    RawNetData::RtVal rt;
    EXPECT_EQ(RawNetData::Raw_SetBytes_Int64(bytes, 0, rt), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(rt.mSize, 8);
    // At 7 one byte is left for a two-byte value. The 0 returned could also be a real value, so a
    // caller has to look at mFailed.
    EXPECT_EQ(RawNetData::Raw_SetBytes_Short(bytes, 7, rt), 0);
    EXPECT_TRUE(rt.mFailed);
    EXPECT_EQ(RawNetData::Raw_SetBytes_Byte(bytes, -1, rt), 0);
    EXPECT_TRUE(rt.mFailed);
}

TEST(RecordReader, ArrayHelpersFillTheWholeArrayOrNothing)
{
    std::vector<uint8_t> bytes = Hex("01 00 02 00 03 00");
    // Four int16 values need 8 bytes and there are 6; the 9s would be gone if the first three had
    // been filled before the check.
    std::vector<int16_t> three(3), four(4, 9);
    RawNetData::SetBytesParam p(0);
    RawNetData::Raw_SetBytes(bytes, p, three);
    EXPECT_EQ(three, (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(p.GetTotalSize(), 6);
    RawNetData::SetBytesParam q(0);
    RawNetData::Raw_SetBytes(bytes, q, four);
    EXPECT_TRUE(q.IsFailed());
    EXPECT_EQ(four, std::vector<int16_t>(4, 9));

    // The writer and size helpers are their mirror; an empty array writes nothing.
    std::vector<uint8_t> out(6, 0);
    EXPECT_EQ(RawNetData::Raw_GetBytes(out, 0, three), 6);
    EXPECT_EQ(out, bytes);
    EXPECT_EQ(RawNetData::Raw_GetBytes(out, 0, std::vector<int16_t>{}), 0);
    // Writing 4 bytes at offset 4 would end at 8, past the 6 there are, so the result is 0, the
    // same as for an empty array.
    EXPECT_EQ(RawNetData::Raw_GetBytes(out, 4, uint32_t{1}), 0);
    EXPECT_EQ(RawNetData::Raw_GetSize(three), 6);
    EXPECT_EQ(RawNetData::Raw_GetSize(int64_t{0}), 8);
}

TEST(RecordReader, Str16KeepsTheDefaultForNoTextAndCutsAtNul)
{
    struct Case {
        const char* bytes;
        const char* text;
        int32_t consumed;
        bool failed;
    };
    // The text follows a two-byte length. Lengths 0 and -1 mean no text and use up just those 2
    // bytes; 5 uses up 2 + 5 = 7 although the text stops at the first NUL. The failing cases have
    // 4 of 5 text bytes and half a length.
    for (const Case& c : {Case{"00 00 41", "keep", 2, false}, Case{"ff ff 41", "keep", 2, false},
                          Case{"05 00 61 62 63 00 00", "abc", 7, false}, Case{"05 00 61 62 63 00", "keep", 0, true},
                          Case{"00", "keep", 0, true}}) {
        std::vector<uint8_t> data = Hex(c.bytes);
        std::string field = "keep";
        RawNetData::SetBytesParam p(0);
        RawNetData::Raw_SetBytes_Str16(data, p, field);
        EXPECT_EQ(field, c.text) << c.bytes;
        EXPECT_EQ(p.IsFailed(), c.failed) << c.bytes;
        if (!c.failed) {
            EXPECT_EQ(p.GetTotalSize(), c.consumed) << c.bytes;
        }
    }
}

TEST(RecordReader, ReplyRecordReadsNestedListsAndRefusesEveryShortBody)
{
    // flag 2 (true), i64 max, two units {5, "ab"} and {6, no text}, three i32, a 2-byte tail.
    const std::vector<uint8_t> payload = Hex(
        "02  ff ff ff ff ff ff ff 7f  02 00  05 00 02 00 61 62  06 00 00 00  "
        "03  01 00 00 00 02 00 00 00 03 00 00 00  02 aa bb");
    auto got = NetMessageBuilder::instance().UnPackageToRawNetData(12, Body(payload), std::make_shared<SampleReply>());
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->m_Flag);
    EXPECT_EQ(got->m_Big, std::numeric_limits<int64_t>::max());
    ASSERT_EQ(got->m_Units.size(), 2u);
    EXPECT_EQ(got->m_Units[0].m_Id, 5);
    EXPECT_EQ(got->m_Units[0].m_Name, "ab");
    EXPECT_EQ(got->m_Units[1].m_Id, 6);
    // A zero-length string leaves the field's default, which is "none" in this record.
    EXPECT_EQ(got->m_Units[1].m_Name, "none");
    EXPECT_EQ(got->m_Values, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(got->m_Tail, Hex("aa bb"));
    SampleReply direct;
    std::vector<uint8_t> body = *Body(payload)->pBackData();
    // The result is the count of bytes read, 37, not the end position 49.
    EXPECT_EQ(direct.SetBytes(body, 12), static_cast<int32_t>(payload.size()));

    // Every cut of the body is refused with one log line naming the record.
    for (size_t n = 0; n < payload.size(); ++n) {
        engine::LogCapture log;
        std::vector<uint8_t> cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(NetMessageBuilder::instance().UnPackageToRawNetData(12, Body(cut), std::make_shared<SampleReply>()), nullptr)
            << n;
        ASSERT_EQ(log.Count(), 1u) << n;
        EXPECT_TRUE(log.Texts()[0].starts_with("record SampleReply runs past the body (need ")) << log.Texts()[0];
        EXPECT_TRUE(log.Texts()[0].ends_with(", have " + std::to_string(n) + ")")) << log.Texts()[0];
    }
}

TEST(RecordReader, CountsBeyondTheBodyAreRefusedBeforeAllocating)
{
    struct Case {
        const char* name;
        const char* payload;
        const char* log;
    };
    // Each count claims more than the bytes left; a huge claim must not be allocated.
    const std::vector<Case> cases = {
        {"list16 of units", "00 00000000 00000000  ff 7f", "need 32778, have 11"},
        {"list8 of i32", "00 00000000 00000000  00 00  ff", "need 1032, have 12"},
        {"length field", "00 00000000 00000000  00 00  00  c8 01", "need 213, have 14"},
        {"str16 in a unit", "00 00000000 00000000  01 00  05 00 ff 7f 61", "need 32782, have 16"},
    };
    // The need is the bytes before the elements plus the least they could take: 11 + 32767 units
    // at 1 byte each = 32778, 12 + 255 * 4 = 1032, 12 + 1 + 200 = 213, and 15 + 32767 = 32782.
    for (const Case& c : cases) {
        engine::LogCapture log;
        auto msg = Body(Hex(c.payload));
        EXPECT_EQ(NetMessageBuilder::instance().UnPackageToRawNetData(12, msg, std::make_shared<SampleReply>()), nullptr)
            << c.name;
        EXPECT_EQ(log.Texts(), std::vector<std::string>{std::string("record SampleReply runs past the body (") + c.log + ")"})
            << c.name;
    }
}

TEST(RecordReader, GuardsOfTheBuilderReadNothing)
{
    engine::LogCapture log;
    auto& builder = NetMessageBuilder::instance();
    auto body = Body(Hex("01"));
    // A negative position, a missing message, a missing record and a message without a body each
    // give null without a log line.
    EXPECT_EQ(builder.UnPackageToRawNetData(-1, body, std::make_shared<SampleReply>()), nullptr);
    EXPECT_EQ(builder.UnPackageToRawNetData(12, nullptr, std::make_shared<SampleReply>()), nullptr);
    EXPECT_EQ(builder.UnPackageToRawNetData<SampleReply>(12, body, nullptr), nullptr);
    EXPECT_EQ(builder.UnPackageToRawNetData(12, std::make_shared<NetMessage>(), std::make_shared<SampleReply>()), nullptr);
    EXPECT_EQ(log.Count(), 0u);
    // A body that holds less than its head is still only a record running past it.
    EXPECT_EQ(builder.UnPackageToRawNetData(12, std::make_shared<NetMessage>(Hex("01 02")), std::make_shared<SampleReply>()),
              nullptr);
    // The start at 12 is past the 2 bytes, yet have is given as 0 and not as -10; need 1 is the
    // flag byte, the first field.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"record SampleReply runs past the body (need 1, have 0)"});
}

TEST(RecordReader, BaseOperationsMustBeOverridden)
{
    engine::LogCapture log;
    RawNetData base;
    std::vector<uint8_t> data(4, 0);
    // Each of the three logs once and returns 0, so a derived record that misses one shows up in
    // the log and counts as empty.
    EXPECT_EQ(base.GetSize(), 0);
    EXPECT_EQ(base.GetBytes(data, 0), 0);
    EXPECT_EQ(base.SetBytes(data, 0), 0);
    EXPECT_EQ(log.Texts(), std::vector<std::string>(3, "Must Be Override!!!!"));
}

TEST(ByteCount, WidthsOfTheValueTypes)
{
    EXPECT_EQ(ByteCount::Get<bool>(), ByteCount::Bool);
    EXPECT_EQ(ByteCount::Get<int8_t>(), ByteCount::SByte);
    EXPECT_EQ(ByteCount::Get<char16_t>(), ByteCount::Char);
    EXPECT_EQ(ByteCount::Get<uint16_t>(), 2);
    EXPECT_EQ(ByteCount::Get<float>(), ByteCount::Single);
    EXPECT_EQ(ByteCount::Get<uint64_t>(), 8);
    EXPECT_EQ(ByteCount::Get<double>(), ByteCount::Double);
    engine::LogCapture log;
    EXPECT_EQ(ByteCount::Get<std::string>(), 0);
    ASSERT_EQ(log.Count(), 1u);
    // Only the start is compared, since the full name behind std::string differs between standard
    // libraries.
    EXPECT_TRUE(log.Texts()[0].starts_with("ByteCount.Get must be a value type! CurType: std::"));
}
