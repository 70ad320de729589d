/*
 * Tests conversions between text and byte buffers, mostly fields of a fixed size, together with
 * display widths, hex text, checked buffer copies and a few general helpers. The writers cut text
 * to fit at a character boundary and zero the rest of the field. Readers and parsers report bad
 * input through an empty result and in places a log entry, which the tests count. The device ID
 * test supplies its own load and save callbacks to follow when an ID is made and kept.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Log.h"
#include "foundation/BufferHelper.h"
#include "foundation/Common.h"
#include "foundation/StringEx.h"
#include "foundation/StringHelper.h"

using namespace KivoUtility;

namespace {

// The view carries its length, so zero bytes inside a std::string are kept. A bare literal would
// end at its first zero.
std::vector<uint8_t> Bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

}  // namespace

TEST(StringEx, UnicodeFieldKeepsWhatFits)
{
    // 34 bytes hold 17 UTF-16 units, so 17 of the 20 letters fit and fill the field without a
    // terminator.
    std::array<uint8_t, 34> field{};
    StringEx::ToUnicodeByte("ABCDEFGHIJKLMNOPQRST", field);
    EXPECT_EQ(StringEx::FromUnicodeByte(field), "ABCDEFGHIJKLMNOPQ");
    // The low byte of each unit comes first.
    EXPECT_EQ(field[0], 'A');
    EXPECT_EQ(field[1], 0);

    // A shorter name zeroes what a longer one left behind.
    StringEx::ToUnicodeByte("xy", field);
    EXPECT_EQ(StringEx::FromUnicodeByte(field), "xy");
    // The two letters take 4 bytes, and the remaining 30 must not show any part of the earlier
    // name.
    EXPECT_TRUE(BufferHelper::IsZero(std::span(field).subspan(4)));
}

TEST(StringEx, WritersNeverSplitACharacter)
{
    // "天" is 3 UTF-8 bytes; "😀" is a surrogate pair in UTF-16.
    std::array<uint8_t, 5> utf8{1, 1, 1, 1, 1};
    StringEx::ToUTF8Byte("a天天", utf8);
    // The letter and the first 天 take 4 of the 5 bytes. The second one needs 3 more, so it is left
    // out whole and the last byte is zeroed.
    EXPECT_EQ(utf8, (std::array<uint8_t, 5>{'a', 0xE5, 0xA4, 0xA9, 0}));
    std::array<uint8_t, 7> utf16{9, 9, 9, 9, 9, 9, 9};
    StringEx::ToUnicodeByte("ab😀", utf16);
    // After "ab" 3 bytes are left, but the pair needs 4. Writing half of it would leave a lone
    // surrogate. With 8 bytes it fits exactly.
    EXPECT_EQ(utf16, (std::array<uint8_t, 7>{'a', 0, 'b', 0, 0, 0, 0}));
    std::array<uint8_t, 8> pair{};
    StringEx::ToUnicodeByte("ab😀", pair);
    EXPECT_EQ(StringEx::FromUnicodeByte(pair), "ab😀");
}

TEST(StringEx, ReadersStopAtTheFirstNul)
{
    std::vector<uint8_t> bytes = Bytes(std::string("abc\0xyz", 7));
    EXPECT_EQ(StringEx::FromUTF8Byte(bytes), "abc");
    // StringHelper keeps zeros inside the text and drops only those at its end, while StringEx
    // cuts at the first one.
    EXPECT_EQ(StringHelper::FromUTF8Byte(bytes), std::string("abc\0xyz", 7));
    EXPECT_EQ(StringHelper::FromUTF8Byte(Bytes(std::string("abc\0\0\0", 6))), "abc");
    // 0xFF cannot occur in UTF-8 and is replaced by U+FFFD, which is EF BF BD. The literal is
    // split because the letter a would otherwise be read as part of the hex escape.
    EXPECT_EQ(StringEx::FromUTF8Byte(Bytes("\xFF" "a")), "\xEF\xBF\xBD" "a");
    EXPECT_EQ(StringEx::FromUnicodeByte({}), "");
}

TEST(StringEx, DisplayWidth)
{
    // A wide character counts as 2 columns and a narrow one as 1, so this is 2 + 2 + 1 + 1 = 6.
    EXPECT_EQ(StringEx::GetAnsiByteCount("天天ab"), 6);
    EXPECT_EQ(StringEx::GetAnsiByteCount(std::string("ab\0cd", 5)), 2);
    EXPECT_EQ(StringEx::GetAnsiByteCount("é"), 1);
    EXPECT_EQ(StringEx::LimitString("天天ab", 5), "天天a");
    // The second 天 would bring the width to 4, so the result stays at width 2 and does not fill
    // the limit.
    EXPECT_EQ(StringEx::LimitString("天天ab", 3), "天");
    EXPECT_EQ(StringEx::LimitString("abc", 0), "");
    EXPECT_EQ(StringEx::LimitString("abc", -2), "");
    // The dots are added on top of the limit: the text is cut to width 5 and then grows by three.
    // Text that fits gets none.
    EXPECT_EQ(StringEx::EllipsisString("天天ab", 5), "天天a...");
    EXPECT_EQ(StringEx::EllipsisString("ab", 5), "ab");
}

TEST(StringEx, HexNumberToByte)
{
    engine::LogCapture cap;
    // Digits are read in pairs, and the single 1 left at the end is dropped without a log entry.
    EXPECT_EQ(StringEx::HexNumberToByte("0aFf1"), (std::vector<uint8_t>{10, 255}));
    // The blanks are part of the pairs and are not trimmed first: " F" reads as 15 and "0 " as 0.
    EXPECT_EQ(StringEx::HexNumberToByte(" F0 "), (std::vector<uint8_t>{15, 0}));
    // Empty input gives no array but is not treated as an error, unlike the bad digit below, which
    // is logged.
    EXPECT_EQ(StringEx::HexNumberToByte(""), std::nullopt);
    EXPECT_EQ(cap.Count(), 0u);
    EXPECT_EQ(StringEx::HexNumberToByte("0G"), std::nullopt);
    EXPECT_EQ(cap.Count(), 1u);
}

TEST(StringEx, FormatString)
{
    const FormatArg args[] = {1.5f, true, "x"};
    EXPECT_EQ(StringEx::FormatString("{0}|{1}|{2}", args), "1.5|True|x");
    engine::LogCapture cap;
    // An index beyond the arguments gives an empty text and one log entry, not a partly filled
    // result.
    EXPECT_EQ(StringEx::FormatString("{3}", args), "");
    EXPECT_EQ(cap.Count(), 1u);
}

TEST(StringHelper, FieldsWithEndAndAscii)
{
    std::array<uint8_t, 4> field{7, 7, 7, 7};
    // The last byte is reserved for the terminator, so a field of 4 takes 3 letters.
    StringHelper::ToUTF8ByteWithEnd("abcdef", field);
    EXPECT_EQ(field, (std::array<uint8_t, 4>{'a', 'b', 'c', 0}));
    field.fill(7);
    StringHelper::ToUTF8ByteWithEnd("abcdef", field, true);
    EXPECT_EQ(field, (std::array<uint8_t, 4>{'a', 'b', 'c', 0}));
    // An empty field has no room even for the terminator, so the call must return without writing.
    StringHelper::ToUTF8ByteWithEnd("abcdef", std::span<uint8_t>());

    EXPECT_EQ(StringHelper::ToUTF8Byte("天"), (std::vector<uint8_t>{0xE5, 0xA4, 0xA9}));
    // A character outside ASCII becomes one question mark, not one for each of its three UTF-8
    // bytes.
    EXPECT_EQ(StringHelper::ToASCIIByte("a天b"), (std::vector<uint8_t>{'a', '?', 'b'}));
    std::array<uint8_t, 3> ascii{5, 5, 5};
    StringHelper::ToASCIIByte("ab", ascii);
    EXPECT_EQ(ascii, (std::array<uint8_t, 3>{'a', 'b', 0}));
    EXPECT_EQ(StringHelper::FromASCIIByte(std::vector<uint8_t>{'h', 'i', 0xC8}), "hi?");
}

TEST(StringHelper, HexTexts)
{
    EXPECT_EQ(StringHelper::ByteToHex(std::vector<uint8_t>{10, 255}), "0AFF");
    EXPECT_EQ(StringHelper::ByteToHex({}), "");
    engine::LogCapture cap;
    EXPECT_EQ(StringHelper::HexToByte("0aFF"), (std::vector<uint8_t>{10, 255}));
    EXPECT_EQ(StringHelper::HexToByte(""), std::nullopt);
    EXPECT_EQ(cap.Count(), 0u);
    // An odd number of digits is refused with a log entry here, whereas StringEx::HexNumberToByte
    // drops the last digit.
    EXPECT_EQ(StringHelper::HexToByte("0aF"), std::nullopt);
    EXPECT_TRUE(cap.Has("HexToByte string length must 2 times."));
    EXPECT_EQ(StringHelper::HexToByte("zz"), std::nullopt);
    EXPECT_EQ(cap.Count(), 2u);
}

TEST(BufferHelper, RangedCopyChecks)
{
    struct Case {
        int32_t srcIndex;
        int32_t destIndex;
        int32_t length;
        const char* log;  // nullptr: copied
    };
    // Both buffers hold 8 bytes, so 8 is the first index out of range. A copy may end exactly at
    // the buffer's end, as 5 + 3 = 8 does, but 6 + 3 = 9 is refused.
    const Case cases[] = {
        {6, 0, 3, "the length is bigger than srcBuffer copy"},
        {8, 0, 1, "srcIndex is overflow"},
        {0, 8, 1, "destIndex is overflow"},
        {0, 6, 3, "the length is bigger than destBuffer copy"},
        {-1, 0, 1, "Non-negative number required."},
        {0, 0, -1, "Non-negative number required."},
        {7, 0, 1, nullptr},
        {2, 5, 3, nullptr},
    };
    for (const Case& c : cases) {
        std::array<uint8_t, 8> src{1, 2, 3, 4, 5, 6, 7, 8};
        std::array<uint8_t, 8> dest{};
        engine::LogCapture cap;
        bool copied = BufferHelper::Copy(src, c.srcIndex, dest, c.destIndex, c.length);
        EXPECT_EQ(copied, c.log == nullptr) << c.srcIndex << "," << c.destIndex << "," << c.length;
        if (c.log) {
            // A refused copy logs exactly one reason and leaves the destination untouched.
            EXPECT_EQ(cap.Texts(), std::vector<std::string>{c.log});
            EXPECT_TRUE(BufferHelper::IsZero(dest));
        } else {
            EXPECT_EQ(dest[static_cast<size_t>(c.destIndex)], src[static_cast<size_t>(c.srcIndex)]);
        }
    }
}

TEST(BufferHelper, PlainCopyClearAndEqual)
{
    std::array<uint8_t, 3> a{1, 2, 3};
    std::array<uint8_t, 2> b{};
    // Without a length the copy stops at the shorter buffer and still reports success, so a true
    // result does not mean that all of the source was copied.
    EXPECT_TRUE(BufferHelper::Copy(a, b));
    EXPECT_EQ(b, (std::array<uint8_t, 2>{1, 2}));
    BufferHelper::Clear(a, 9);
    EXPECT_EQ(a, (std::array<uint8_t, 3>{9, 9, 9}));
    EXPECT_TRUE(BufferHelper::Equal(a, a));
    EXPECT_FALSE(BufferHelper::Equal(a, b));
    EXPECT_TRUE(BufferHelper::Equal(std::vector<uint8_t>{9, 9, 9}, a));
    EXPECT_FALSE(BufferHelper::Equal(std::vector<uint8_t>{9, 8, 9}, a));
}

TEST(Common, DeviceIdIsMadeOnceKeptAndCutTo20Units)
{
    std::string stored;
    int32_t saves = 0;
    // These callbacks refer to locals of this test, so they must be replaced before it returns.
    // The later calls do that.
    Common::SetDeviceIdStore([&] { return stored; }, [&](const std::string& id) { stored = id; ++saves; });
    const std::string& first = Common::GetIMEICode();
    EXPECT_EQ(first.size(), 20u);
    EXPECT_EQ(stored, first);
    // The same address shows that the second call returns the cached string without loading or
    // saving again.
    EXPECT_EQ(&Common::GetIMEICode(), &first);
    EXPECT_EQ(saves, 1);

    // A fresh run reads the kept id back instead of making a new one.
    Common::SetDeviceIdStore([&] { return stored; }, [&](const std::string&) { ++saves; });
    EXPECT_EQ(Common::GetIMEICode(), stored);
    EXPECT_EQ(saves, 1);

    Common::SetDeviceIdStore([] { return std::string("0123456789abcdefghijklmnopqrstuv"); }, [](const std::string&) {});
    // The kept text has 32 characters and is cut to its first 20. Seeing it at all requires that
    // setting a store drops the ID cached before.
    EXPECT_EQ(Common::GetIMEICode(), "0123456789abcdefghij");
    Common::SetDeviceIdStore([] { return std::string(); }, [](const std::string&) {});
}

TEST(Common, DigitCountAndCatmullRom)
{
    EXPECT_EQ(Common::GetNumberDigitCnt(0), 1);
    // The sign is not counted as a digit.
    EXPECT_EQ(Common::GetNumberDigitCnt(-123), 3);
    // The smallest int cannot be negated within 32 bits, so its 10 digits have to be counted
    // without a plain change of sign.
    EXPECT_EQ(Common::GetNumberDigitCnt(std::numeric_limits<int32_t>::min()), 10);
    EXPECT_EQ(Common::GetNumberDigitCnt(9), 1);
    EXPECT_EQ(Common::GetNumberDigitCnt(10), 2);
    engine::Vector3 p0{0, 0, 0}, p1{1, 2, 3}, p2{4, 5, 6}, p3{9, 9, 9};
    engine::Vector3 a = Common::CatmullRomPoint(p0, p1, p2, p3, 0);
    engine::Vector3 b = Common::CatmullRomPoint(p0, p1, p2, p3, 1);
    // The curve runs from p1 at 0 to p2 at 1. The outer points p0 and p3 only shape the path
    // between them.
    EXPECT_FLOAT_EQ(a.y, 2);
    EXPECT_FLOAT_EQ(b.x, 4);
    EXPECT_FLOAT_EQ(b.z, 6);
    engine::Vector3 m = Common::CatmullRomPoint({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f);
    // Evenly spaced points on a line give a straight curve, so halfway between 1 and 2 is 1.5.
    EXPECT_FLOAT_EQ(m.x, 1.5f);
}
