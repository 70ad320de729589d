/*
 * Pins the byte format of network messages: a 4-byte length that counts itself, then a 12-byte
 * head and the record, scrambled by position. The tests go both ways, from a record through the
 * builder and PackMessage() to bytes, and from a buffer through UnPackMessage() and
 * GetPacketHead() back to a head. The mask is shared by all messages and packing scrambles the
 * body in place, so the order of mask, pack and decode calls matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "SampleRecords.h"
#include "WireHex.h"
#include "engine/core/Log.h"
#include "net/NetMessage.h"
#include "net/NetMessageBuilder.h"
#include "net/PacketHead.h"

namespace {

std::shared_ptr<NetMessage> Pack5001(const NetData& record)
{
    return NetMessageBuilder::instance().PackageC2GNetData(5001, 0, &record);
}

SampleRequest ActivityLike()
{
    // On the wire these fields take 4 + 1 + 4 bytes. With the head that makes a body of 21 and a
    // frame of 25, the 0x19 in the golden frames.
    SampleRequest r;
    r.m_SpId = 20010001;
    r.m_Lang = 0;
    r.m_VersionCode = 7;
    return r;
}

// A frame of the given length field followed by the body bytes.
std::vector<uint8_t> Frame(int32_t length, std::vector<uint8_t> body)
{
    // The length is written as given, even where it does not match the body, because the cutting
    // table needs such frames. The cast turns -1 into ff ff ff ff.
    auto u = static_cast<uint32_t>(length);
    std::vector<uint8_t> bytes(4 + body.size());
    // The shifts run 24, 16, 8, 0, so the high byte comes first, unlike the numbers in the head
    // and the record.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(u >> (24 - 8 * i));
    std::copy(body.begin(), body.end(), bytes.begin() + 4);
    return bytes;
}

// Puts the default mask back when the test ends, also when a failed ASSERT leaves it early; a
// changed mask would otherwise carry over into later tests.
class MaskGuard {
public:
    ~MaskGuard() { NetMessage::SetMask(NetMessage::DEFAULT_MASK); }
};

}  // namespace

TEST(NetMessage, EmptyRecordFramesTheHeadOnly)
{
    class Empty : public NetData {} empty;
    auto msg = Pack5001(empty);
    ASSERT_TRUE(msg);
    EXPECT_FALSE(msg->encrypt());
    std::vector<uint8_t> frame = msg->PackMessage();
    // 4 bytes of length and 12 of head; the empty record adds nothing.
    ASSERT_EQ(frame.size(), 16u);
    EXPECT_EQ(ToHex({frame.begin(), frame.begin() + 4}), "00 00 00 10");
    std::vector<uint8_t> body(frame.begin() + 4, frame.end());
    // Scrambling is its own inverse, so a second pass gives back the plain bytes.
    NetMessage::Scramble(body, 0x5A);
    // 5001 is 0x1389 and is written low byte first, as 89 13.
    EXPECT_EQ(ToHex(body), "89 13 00 00 00 00 00 00 00 00 00 00");
    // No record gives no message, whereas an empty record gives a valid one.
    EXPECT_EQ(NetMessageBuilder::instance().PackageC2GNetData(5001, 0, nullptr), nullptr);
}

TEST(NetMessage, GoldenFrameUnderEachMask)
{
    MaskGuard guard;
    struct Case {
        uint8_t mask;
        const char* frame;
    };
    // Even positions are XORed with the mask and odd ones with their own position: under 0x5A, 89
    // at position 0 becomes d3, and 13 at position 1 becomes 12.
    for (const Case& c : {Case{0x5A, "00 00 00 19 d3 12 5a 03 5a 05 5a 07 5a 09 5a 0b 4b 59 6b 0e 5a 16 5a 13 5a"},
                          Case{0xA5, "00 00 00 19 2c 12 a5 03 a5 05 a5 07 a5 09 a5 0b b4 59 94 0e a5 16 a5 13 a5"}}) {
        // The mask has to be set before PackMessage(), which does the scrambling.
        NetMessage::SetMask(c.mask);
        SampleRequest record = ActivityLike();
        auto msg = Pack5001(record);
        std::vector<uint8_t> first = msg->PackMessage();
        EXPECT_EQ(ToHex(first), c.frame) << int(c.mask);
        // The body is now scrambled in place: packing again sends the same bytes and Encode refuses.
        EXPECT_TRUE(msg->encrypt());
        EXPECT_EQ(msg->PackMessage(), first);
        EXPECT_FALSE(msg->Encode());
        // Encode and Decode each refuse a body already in their target state, since a second pass
        // would silently undo the first.
        EXPECT_TRUE(msg->Decode());
        EXPECT_FALSE(msg->Decode());
        EXPECT_EQ(ToHex(*msg->pBackData()), "89 13 00 00 00 00 00 00 00 00 00 00 11 54 31 01 00 07 00 00 00");
        // And the frame cuts back to the same body.
        auto cut = NetMessage::UnPackMessage(first, 0, static_cast<int32_t>(first.size()));
        // The cut message has been unscrambled already, so it matches the first one only after
        // that one's Decode().
        ASSERT_TRUE(cut);
        EXPECT_EQ(*cut->pBackData(), *msg->pBackData());
    }
}

TEST(NetMessage, ScramblePositionsPastAByteTakeTheLowByte)
{
    // Zero bytes show the scrambling values themselves. Position 257 gives 257 & 255 = 1, while
    // the even position 256 still gives the mask.
    std::vector<uint8_t> body(260, 0);
    NetMessage::Scramble(body, 0x5A);
    EXPECT_EQ(body[255], 255);
    EXPECT_EQ(body[256], 0x5A);
    EXPECT_EQ(body[257], 1);
    EXPECT_EQ(body[259], 3);
    NetMessage::Scramble(body, 0x5A);
    EXPECT_EQ(body, std::vector<uint8_t>(260, 0));

    // A message without a body has nothing to scramble, yet it still packs to a frame that holds
    // only its own length.
    NetMessage none;
    EXPECT_FALSE(none.Encode());
    EXPECT_FALSE(none.Decode());
    EXPECT_EQ(none.pTotalMessageSize(), 4);
    EXPECT_EQ(none.PackMessage(), Hex("00 00 00 04"));
}

TEST(NetMessage, CuttingTable)
{
    // The body is a head for 5001, already scrambled under the default mask, so a right cut must
    // give that number back.
    const std::vector<uint8_t> whole = Frame(16, Hex("d3 12 5a 03 5a 05 5a 07 5a 09 5a 0b"));
    std::vector<uint8_t> oneAndAHalf = whole;
    oneAndAHalf.insert(oneAndAHalf.end(), whole.begin(), whole.begin() + 8);
    struct Case {
        const char* name;
        std::vector<uint8_t> buffer;
        int32_t start;
        int32_t available;
        std::optional<int32_t> total;  // none: nothing cut
        const char* log;               // the one logged line, or nullptr for none
    };
    // A frame that has not fully arrived gives nothing and logs nothing, as more bytes may follow.
    // A length below 4, or a range past the end of the buffer, is logged; 4 + 16 = 20 is past a
    // buffer of 16.
    const std::vector<Case> cases = {
        {"three bytes", Hex("00 00 00"), 0, 3, std::nullopt, nullptr},
        {"one and a half frames", oneAndAHalf, 0, static_cast<int32_t>(oneAndAHalf.size()), 16, nullptr},
        {"the half alone", oneAndAHalf, 16, 8, std::nullopt, nullptr},
        {"second frame at an offset", [&] { auto b = whole; b.insert(b.end(), whole.begin(), whole.end()); return b; }(),
         16, 16, 16, nullptr},
        {"length 4", Frame(4, {}), 0, 4, 4, nullptr},
        {"length 0", Frame(0, Hex("01 02")), 0, 6, std::nullopt, "totalDataSize <= 0 , totalDataSize=0"},
        {"length -1", Frame(-1, Hex("01 02")), 0, 6, std::nullopt, "totalDataSize <= 0 , totalDataSize=-1"},
        {"length 1", Frame(1, Hex("01 02")), 0, 6, std::nullopt, "totalDataSize < 4 , totalDataSize=1"},
        {"length 3", Frame(3, Hex("01 02")), 0, 6, std::nullopt, "totalDataSize < 4 , totalDataSize=3"},
        {"length 5", Frame(5, Hex("01")), 0, 5, 5, nullptr},
        {"length 15", Frame(15, std::vector<uint8_t>(11, 0)), 0, 15, 15, nullptr},
        {"incomplete", Frame(40, std::vector<uint8_t>(10, 0)), 0, 14, std::nullopt, nullptr},
        {"negative start", whole, -1, 16, std::nullopt, nullptr},
        {"buffer shorter than start + count", whole, 4, 16, std::nullopt, "Can't Unpack because overflow."},
        {"no buffer", {}, 0, 8, std::nullopt, "Can't Unpack because overflow."},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps one row's lines out of the next row's count.
        engine::LogCapture log;
        auto msg = NetMessage::UnPackMessage(c.buffer, c.start, c.available);
        EXPECT_EQ(msg ? std::optional<int32_t>(msg->pTotalMessageSize()) : std::nullopt, c.total) << c.name;
        if (c.log) {
            EXPECT_EQ(log.Texts(), std::vector<std::string>{c.log}) << c.name;
        } else {
            EXPECT_EQ(log.Count(), 0u) << c.name;
        }
        if (!msg) continue;
        EXPECT_FALSE(msg->encrypt()) << c.name;
        // A frame of length 4 is valid but has no body at all, which is not the same as an empty
        // one.
        EXPECT_EQ(msg->pBackData().has_value(), *c.total > 4) << c.name;
        // Heads need 12 bytes: bodies of 1 to 11 give none.
        auto head = NetMessageBuilder::instance().GetPacketHead(msg);
        EXPECT_EQ(head != nullptr, *c.total >= 16) << c.name;
        if (head) {
            EXPECT_EQ(head->pMsgId(), 5001u);
            EXPECT_EQ(head->pPlayerId(), 0u);
            EXPECT_EQ(head->pResultCode(), 0);
        }
    }
}

TEST(NetMessage, HeadOfAReplyReadsEveryField)
{
    PacketHead sent;
    sent.pMsgId(10002);
    // The top bit is set here and the result code is negative, so a field read with the wrong sign
    // or width would show.
    sent.pPlayerId(0xFEDCBA98);
    sent.pResultCode(-5);
    // The head's bytes go in unscrambled, because GetPacketHead() reads a plain body.
    auto msg = std::make_shared<NetMessage>(sent.GetBytes());
    auto head = NetMessageBuilder::instance().GetPacketHead(msg);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->mMsgId, 10002u);
    EXPECT_EQ(head->mPlayerId, 0xFEDCBA98u);
    EXPECT_EQ(head->mResultCode, -5);
    EXPECT_EQ(PacketHead::GetSize(), 12);
    EXPECT_EQ(sent.GetByteCount(), 12u);
    EXPECT_EQ(NetMessageBuilder::instance().GetPacketHead(nullptr), nullptr);
    EXPECT_EQ(NetMessageBuilder::instance().GetPacketHead(std::make_shared<NetMessage>()), nullptr);
}
