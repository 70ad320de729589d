/*
 * Checks the ad records down to their bytes, with no window or server involved. Requests are
 * filled field by field and compared with what WireWriter builds in the expected order. Replies go
 * the other way: AdWire builds them and Decode reads them back, and its result is asserted before
 * its fields are used. Both kinds of reply are also cut short, because a truncated one must give
 * no record at all. File names derived from addresses are tested alone first and then again inside
 * a decoded list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/A2C_GetAds.h"
#include "ads/A2C_GetServerAddr.h"
#include "ads/AdStatusUnit.h"
#include "ads/C2A_GetAds.h"
#include "ads/C2A_GetServerAddr.h"
#include "ads/C2A_UploadAdsStatus.h"
#include "game/net/ReplyDecode.h"
#include "netpeer/AdWire.h"
#include "netpeer/WireWriter.h"

using netpeer::AdWire;
using netpeer::WireWriter;

namespace {

TEST(KivoAdsRecords, FileNamesTakeTheLastSegmentOfTheAddressBeforeItsQuery)
{
    // The name is type, id and last segment joined by underscores: type 0, id 12 and promo.mp4?v=3
    // give 0_12_promo.mp4. A backslash separates segments too. An address ending in a slash leaves
    // an empty segment, hence 0_3_, while an empty address gives an empty name without the prefix.
    struct Case {
        int32_t type, id;
        std::string url, name;
    } cases[] = {
        {0, 12, "https://cdn.example/media/promo.mp4?v=3", "0_12_promo.mp4"},
        {1, 7, "http://cdn.example\\ads\\banner.png", "1_7_banner.png"},
        {0, 3, "https://cdn.example/media/", "0_3_"},
        {0, 5, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AdUnit::MakeFileName(c.type, c.id, c.url), c.name) << c.url;
    for (const char* plain : {"0_12_promo.mp4", "0_3_", "a..b"}) EXPECT_TRUE(AdUnit::IsPlainFileName(plain)) << plain;
    // The explicit length 3 keeps the zero byte inside the string; built from the literal alone it
    // would end after the a and test a plain name instead.
    for (std::string bad : {std::string(), std::string("."), std::string(".."), std::string("../x"), std::string("a\\b"),
                            std::string("a\0b", 3)})
        EXPECT_FALSE(AdUnit::IsPlainFileName(bad)) << bad;
}

TEST(KivoAdsRecords, TheThreeRequestsCarryTheirFieldsInOrder)
{
    // Without a KivoAds the ids are 0; the fields are written as the records list them.
    C2A_GetServerAddr addr;
    addr.m_SpId = 20010001;
    addr.m_GameId = 7;
    // The single byte between m_SpId and m_GameId shifts all that follows: 4 + 1 + 4 + 4 gives the
    // 13 bytes expected below.
    EXPECT_EQ(addr.GetBytes(), WireWriter().I32(20010001).U8(0).I32(7).I32(0).Take());
    EXPECT_EQ(addr.GetByteCount(), 13u);

    C2A_GetAds ads;
    ads.m_SpId = 20010001;
    ads.m_GameId = 7;
    ads.m_InstanceId = 0x0102030405060708ull;
    EXPECT_EQ(ads.GetBytes(), WireWriter().I32(20010001).I32(7).U64(0x0102030405060708ull).Take());
    EXPECT_EQ(ads.GetByteCount(), 16u);

    AdStatusUnit unit;
    unit.m_Id = 12;
    unit.m_ShowCnt = 3;
    unit.m_ClickCnt = 1;
    unit.m_ShowTotalCnt = 9;
    C2A_UploadAdsStatus status(unit);
    status.m_SpId = 20010001;
    status.m_GameId = 7;
    status.m_InstanceId = 42;
    // m_ShowTotalCnt is set to 9 above but is not sent, so the size stays 4 + 4 + 8 + 4 + 4 + 4 =
    // 28.
    EXPECT_EQ(status.GetBytes(), WireWriter().I32(20010001).I32(7).U64(42).I32(12).I32(3).I32(1).Take());
    EXPECT_EQ(status.GetByteCount(), 28u);
}

TEST(KivoAdsRecords, TheDirectoryReplyReadsAddressPortFlagAndTexts)
{
    const std::vector<uint8_t> empty = AdWire::ServerAddrReply({127, 0, 0, 1}, 13802, false, "", "");
    ASSERT_EQ(empty.size(), 11u);
    auto reply = Decode<A2C_GetServerAddr>(empty);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->GetIPText(), "127.0.0.1");
    EXPECT_EQ(reply->m_Port, 13802);
    EXPECT_FALSE(reply->m_IsThisConnect);
    EXPECT_EQ(reply->m_Host, "");
    EXPECT_EQ(reply->m_IPv6, "");
    // Consumed equals the size of the reply, so the read ends exactly at its last byte.
    EXPECT_EQ(Consumed<A2C_GetServerAddr>(empty), 11);

    auto full = Decode<A2C_GetServerAddr>(AdWire::ServerAddrReply({10, 1, 2, 3}, 80, true, "ads.example", "::1"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->GetIPText(), "10.1.2.3");
    EXPECT_TRUE(full->m_IsThisConnect);
    EXPECT_EQ(full->m_Host, "ads.example");
    EXPECT_EQ(full->m_IPv6, "::1");
    // Ten bytes are one short of the empty reply.
    EXPECT_FALSE(Decode<A2C_GetServerAddr>(std::vector<uint8_t>(empty.begin(), empty.end() - 1)));
}

TEST(KivoAdsRecords, TwoHundredAdsOfAnyTextLengthDecodeWithTheirFileNames)
{
    std::vector<AdWire::Ad> ads;
    for (int32_t i = 0; i < 200; ++i) {
        AdWire::Ad ad;
        ad.id = 1000 + i;
        ad.version = i % 5;
        ad.type = static_cast<uint8_t>(i % 3);
        // Lengths run from 0 up to 297 (i = 171: 1197 % 300), past the 255 that a one-byte length
        // could hold.
        ad.name = std::string(static_cast<size_t>(i * 7 % 300), 'n');
        ad.packageName = "com.kivo.game" + std::to_string(i);
        ad.addr = i % 4 == 0 ? "" : "https://store.example/" + std::to_string(i);
        ad.url = i % 10 == 0 ? "" : "https://cdn.example/v/clip" + std::to_string(i) + ".mp4?s=" + std::string(static_cast<size_t>(i), 'q');
        ads.push_back(ad);
    }
    auto reply = Decode<A2C_GetAds>(AdWire::AdsReply(0xFFFFFFFFFFFFFFFEull, ads));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->m_InstanceId, 0xFFFFFFFFFFFFFFFEull);
    ASSERT_EQ(reply->m_AdsList.size(), 200u);
    for (size_t i = 0; i < ads.size(); ++i) {
        const AdUnit& got = reply->m_AdsList[i];
        EXPECT_EQ(got.m_Id, ads[i].id);
        EXPECT_EQ(got.m_Version, ads[i].version);
        EXPECT_EQ(got.m_Type, ads[i].type);
        EXPECT_EQ(got.m_Name, ads[i].name);
        EXPECT_EQ(got.m_PackageName, ads[i].packageName);
        EXPECT_EQ(got.m_Addr, ads[i].addr);
        EXPECT_EQ(got.m_Url, ads[i].url);
        // For i = 7 this is 1_1007_clip7.mp4: the query with its seven q's is gone. Every tenth ad
        // has no address and therefore no name.
        EXPECT_EQ(got.m_FileName, ads[i].url.empty() ? "" : std::to_string(i % 3) + "_" + std::to_string(1000 + i) + "_clip" +
                                                                 std::to_string(i) + ".mp4");
    }
    // A list that ends inside its last ad is refused whole.
    std::vector<uint8_t> cut = AdWire::AdsReply(1, ads);
    cut.resize(cut.size() - 3);
    EXPECT_FALSE(Decode<A2C_GetAds>(cut));
}

}  // namespace
