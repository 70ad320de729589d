/*
 * Checks the values the remote switches hand to the rest of the game, first as built-in defaults,
 * then after fields are set directly, and last after a reply from a fake server. Raw bytes are
 * turned into pack ids, factors and flags when they are read. Most switches follow the reply of
 * request 5006, while the lucky chest follows a bit set that NetCodeMgr holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerServiceFixture.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Log.h"

class LogicSwitchTest : public ServerServiceTest {
protected:
    static LogicSwitch& Switch() { return LogicSwitch::instance(); }
};

TEST_F(LogicSwitchTest, WithoutAReplyEveryReaderSeesTheBuiltInDefaults) {
    const LogicSwitch& s = Switch();
    EXPECT_EQ(s.pGiftPurchaseBtnTxtKey(), "Gift.Button.Buy");
    EXPECT_FALSE(s.pSecondConfirmShow()) << "fee tips hidden";
    EXPECT_FALSE(s.pCoinDiamonPayConfirmDlgHide()) << "the recharge prompt shows";
    EXPECT_EQ(s.GetPopGiftPageId(), 0u);
    EXPECT_EQ(s.pExitPopGift(), 0);
    EXPECT_TRUE(s.pActivityBtnShow());
    EXPECT_FALSE(s.pCSBtnShow());
    EXPECT_FALSE(s.pExchangeBtnShow());
    EXPECT_FALSE(s.pShowPet());
    EXPECT_FALSE(s.pEndlessBtnShow());
    EXPECT_FALSE(s.pShowLuckyChest());
    EXPECT_TRUE(s.pForceUseGiftRelive());
    EXPECT_EQ(s.IfShowRandomReward(), 1);
    EXPECT_EQ(s.pRatingReward(), 0);
    EXPECT_EQ(s.pAdType1B1(), 1000);
    EXPECT_EQ(s.pAdType2B3(), 10);
    EXPECT_FLOAT_EQ(s.pCloseBtnAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(s.pPriceScaleSize(), 1.0f);
    EXPECT_FLOAT_EQ(s.GetEnemyHPMulByMissionId(12), 1.0f);
    EXPECT_FALSE(s.IfShowGiftPageWhenGetChest(10));
}

TEST_F(LogicSwitchTest, PopAndExitGiftsMapTheirBytesToPacks) {
    // 0 means no pack and 1 the first one; 2 and 255 both give 10016, so large bytes do not run
    // past the known packs.
    for (const auto& [value, pack] : std::vector<std::pair<uint8_t, uint32_t>>{{0, 0}, {1, 10010}, {2, 10016}, {255, 10016}}) {
        Switch().mPopGiftPage = value;
        EXPECT_EQ(Switch().GetPopGiftPageId(), pack) << int(value);
    }
    EXPECT_EQ(LogicSwitch::TransToGiftID("1"), 10010);
    // The number is added to 10009, so 16 gives 10025; 17 lies outside the range and gives 0.
    EXPECT_EQ(LogicSwitch::TransToGiftID("16"), 10025);
    {
        // The capture lives in its own block, so it counts only the message of this one
        // conversion.
        engine::LogCapture log;
        EXPECT_EQ(LogicSwitch::TransToGiftID("17"), 0);
        EXPECT_EQ(log.Count(), 1u) << "the conversion's error";
    }
    Switch().mExitPopGift = 7;
    // Here 7 gives 10015, which is 10008 + 7 and not the offset of the text conversion above.
    EXPECT_EQ(Switch().pExitPopGift(), 10015);
}

TEST_F(LogicSwitchTest, TheChestGiftChanceCountsOnlyInsideTheMissionRange) {
    // The chance is in millionths, so this value makes every roll succeed and leaves the mission
    // range, 4 to 30 with both ends included, as the only condition.
    Switch().mShowGiftPageWhenGetChestPro = 1000000;
    for (uint32_t mission : {4u, 17u, 30u}) EXPECT_TRUE(Switch().IfShowGiftPageWhenGetChest(mission)) << mission;
    for (uint32_t mission : {3u, 31u}) EXPECT_FALSE(Switch().IfShowGiftPageWhenGetChest(mission)) << mission;
    Switch().mShowGiftPageWhenGetChestPro = 1;
    int shown = 0;
    for (int i = 0; i < 1000; ++i) shown += Switch().IfShowGiftPageWhenGetChest(10);
    // A thousand rolls give 0.001 hits on average; the margin up to 4 keeps the random test
    // steady.
    EXPECT_LT(shown, 5) << "one in a million";
}

TEST_F(LogicSwitchTest, ASwitchReplyOverridesByItsBytes) {
    SysParamMgr::instance().pSwitchId(77);
    netpeer::WireWriter w;
    // The fields have no names on the wire, so their order counts. 1000000 makes the chest gift
    // certain, and 1 and 2 are the first and last mission it applies to.
    w.U32(20010001).I32(1000000).U32(1).U32(2);
    std::vector<uint8_t> bytes(50, 0);
    // Bytes 10 and 11 bound the missions 5 to 9, and bytes 12 and 13 are the whole part and the
    // hundredths of the enemy factor: 2 + 50 / 100 = 2.5.
    bytes[10] = 5;
    bytes[11] = 9;
    bytes[12] = 2;
    bytes[13] = 50;
    bytes[19] = 60;
    bytes[27] = 1;
    bytes[28] = 0;
    bytes[29] = 99;
    bytes[30] = 7;
    w.Bytes(bytes);
    Answer(5006, {Reply(10006, 0, w.Take())});
    Switch().BeginGetClientSwitch();
    // Until this flag is set the readers still return the defaults, so the checks must wait for
    // it.
    ASSERT_TRUE(Pump([] { return Switch().isAlreadyGetRemoteData; }));
    const auto requests = Received(5006);
    ASSERT_EQ(requests.size(), 1u);
    // The switch id travels as four bytes, lowest first.
    EXPECT_EQ(requests[0].payload, (std::vector<uint8_t>{77, 0, 0, 0}));
    EXPECT_FLOAT_EQ(Switch().GetEnemyHPMulByMissionId(7), 2.5f);
    EXPECT_FLOAT_EQ(Switch().GetEnemyHPMulByMissionId(10), 1.0f) << "outside 5 to 9";
    EXPECT_FLOAT_EQ(Switch().pCloseBtnAlpha(), 0.6f);
    EXPECT_TRUE(Switch().pCSBtnShow());
    // A zero in the reply counts as a value: the button is shown by default and is now hidden.
    EXPECT_FALSE(Switch().pActivityBtnShow());
    EXPECT_EQ(Switch().pAdType1B1(), 70);
    EXPECT_TRUE(Switch().IfShowGiftPageWhenGetChest(2));
    EXPECT_FALSE(Switch().IfShowGiftPageWhenGetChest(3));
    EXPECT_FALSE(Switch().pShowPet()) << "never set by a reply";
    SysParamMgr::instance().pSwitchId(0);
}

TEST_F(LogicSwitchTest, TheLuckyChestFollowsTheStartUpExchangesSwitchSix) {
    NetCodeMgr& codes = *NetCodeMgr::instance();
    // Switches count from one, so the sixth is bit 5, value 32; bit 6, value 64, is its neighbour
    // and must have no effect.
    for (const auto& [bools, on] : std::vector<std::pair<uint64_t, bool>>{{0, false}, {1u << 5, true}, {1u << 6, false}}) {
        codes.m_SwitchValueBools = bools;
        EXPECT_EQ(Switch().pShowLuckyChest(), on) << bools;
    }
}
