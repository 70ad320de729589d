/*
 * Turns the raw switch bytes into answers for the menus, gift pages and missions: text keys, pack
 * ids, chances and multipliers. The members start with defaults; BeginGetClientSwitch sends the
 * request through mRequest, OnRecv picks out and decodes the reply, and SetSwitchFromG2CData
 * overwrites the members by fixed position. pShowLuckyChest stands apart, reading its bit from
 * NetCodeMgr.
 */
#include "meta/LogicSwitch.h"

#include "foundation/ConvertHelper.h"
#include "foundation/RandomHelper.h"
#include "foundation/Singleton.h"
#include "meta/EGiftMapping.h"
#include "net/ESwitchValueType.h"
#include "net/NetCodeMgr.h"
#include "net/messages/C2G_GetClientSwitch.h"
#include "net/messages/G2C_GetClientSwitch.h"

LogicSwitch::LogicSwitch() { ServerRequest::Listen(this); }

LogicSwitch& LogicSwitch::instance() { return Singleton<LogicSwitch>::Instance(); }

bool LogicSwitch::isInstanceExist() { return Singleton<LogicSwitch>::IsLoadInstance(); }

std::string LogicSwitch::pGiftPurchaseBtnTxtKey() const {
    return mGiftPurchaseBtnTxt != 0 ? "Gift.Button.Get" : "Gift.Button.Buy";
}

uint32_t LogicSwitch::GetPopGiftPageId() const {
    if (mPopGiftPage == 0) return 0;
    // Every value other than 0 and 1 gives the second pack, so 2 and 200 both return 10016.
    return mPopGiftPage == 1 ? 10010u : 10016u;
}

int32_t LogicSwitch::TransToGiftID(const std::string& text) {
    // An unknown name falls back to SwitchID_0; the text "7" is looked up as "SwitchID_7".
    return static_cast<int32_t>(KivoUtility::ConvertHelper::StringToEnum("SwitchID_" + text, EGiftMapping::SwitchID_0));
}

// to_string widens the byte to an int, so a value of 12 becomes the text "12" and not a character.
int32_t LogicSwitch::pExitPopGift() const { return TransToGiftID(std::to_string(mExitPopGift)); }

bool LogicSwitch::pShowLuckyChest() const {
    const NetCodeMgr* codes = NetCodeMgr::instance();
    // The switch numbers start at 1 and the bits at 0, so switch 6 is bit 5, with mask 32.
    const auto bit = static_cast<uint32_t>(ESwitchValueType::SHOW_CHESTSYSTEM_BUTTON) - 1;
    return codes && ((codes->m_SwitchValueBools >> bit) & 1u) != 0;
}

bool LogicSwitch::IfShowGiftPageWhenGetChest(uint32_t missionId) const {
    if (mShowGiftPageWhenGetChestPro == 0) return false;
    // Both ends belong to the range: with the defaults, missions 4 and 30 can offer the page, 3
    // and 31 cannot.
    if (missionId < mShowGiftPageMinMissionId || missionId > mShowGiftPageMaxMissionId) return false;
    // From 1000000 up the page is certain and no random number is drawn. Below that, a chance of
    // 250000 wins about one roll in four.
    if (mShowGiftPageWhenGetChestPro > CHANCE_RANGE - 1) return true;
    return KivoUtility::RandomHelper::NextInt(0, CHANCE_RANGE) < mShowGiftPageWhenGetChestPro;
}

float LogicSwitch::MulByMissionId(uint32_t missionId, float mul) const {
    // Outside the range, whose ends are included, the multiplier is neutral.
    if (missionId < mEnemyMulMinMissionId || missionId > mEnemyMulMaxMissionId) return 1.0f;
    return mul;
}

float LogicSwitch::GetEnemyHPMulByMissionId(uint32_t missionId) const { return MulByMissionId(missionId, mEnemyHPMul); }

float LogicSwitch::GetEnemyDamageMulByMissionId(uint32_t missionId) const {
    return MulByMissionId(missionId, mEnemyDamageMul);
}

void LogicSwitch::BeginGetClientSwitch() {
    C2G_GetClientSwitch record;
    mRequest.Send(this, C2G::C2G_GET_CLIENT_SWITCH, record);
}

// The positions are the message's layout, so an index changes only together with the sender. The
// highest one read is 38, so the list must hold at least 39 entries.
void LogicSwitch::SetSwitchFromG2CData(const G2C_GetClientSwitch& data) {
    const auto& b = data.mSwitchList;
    // Two neighbouring bytes make one number, the whole part and then the hundredths: 1 and 50
    // give 1.5. Hence the multipliers start at 12 and 14, and the next switch is at 16.
    const auto whole = [&](size_t i) { return static_cast<float>(b[i]) + static_cast<float>(b[i + 1]) * 0.01f; };
    const auto hundredths = [&](size_t i) { return static_cast<float>(b[i]) * 0.01f; };
    mPushMsg = b[0];
    mGiftPurchaseBtnTxt = b[1];
    mCoinDiamonPayConfirmDlgHide = b[2];
    mPopGiftPage = b[3];
    mExchangeBtnShow = b[4];
    mEndlessBtnShow = b[5];
    mLuckyChestBtnShow = b[6];
    mSecondConfirmShow = b[7];
    mForceUseGiftRelive = b[8];
    mShowLuckChest = b[9];
    mEnemyMulMinMissionId = b[10];
    mEnemyMulMaxMissionId = b[11];
    mEnemyHPMul = whole(12);
    mEnemyDamageMul = whole(14);
    mShowFinishMissionGiftNo = b[16];
    mShowRandomReward = b[17];
    mExitPopGift = b[18];
    mCloseBtnAlpha = hundredths(19);
    mPriceScaleSize = hundredths(20);
    mShowOnlineGift = b[21];
    mShowGameGift = b[22];
    mShowTeachGift = b[23];
    mShowFailUpGradeToMax = b[24];
    mShowMissionCraftGift = b[25];
    mRatingReward = b[26];
    mCSBtnShow = b[27];
    mActivityBtnShow = b[28];
    // Byte 29 carries nothing this class reads.
    mAdType1B1 = b[30];
    // The weights run through the three types of B1 first, then those of B2, then those of B3.
    mAdType2B1 = b[31];
    mAdType3B1 = b[32];
    mAdType1B2 = b[33];
    mAdType2B2 = b[34];
    mAdType3B2 = b[35];
    mAdType1B3 = b[36];
    mAdType2B3 = b[37];
    mAdType3B3 = b[38];
    // The chance counts up to a million, more than a byte holds, so it comes in a field of its own
    // beside the list.
    mShowGiftPageWhenGetChestPro = data.mShowGiftPro;
    mShowGiftPageMinMissionId = data.mShowGiftMinMissionId;
    mShowGiftPageMaxMissionId = data.mShowGiftMaxMissionid;
}

void LogicSwitch::OnConnect(uint32_t connId, bool success) { mRequest.OnConnect(connId, success); }

void LogicSwitch::OnDiscon(uint32_t connId, const std::string&) { mRequest.OnDiscon(connId); }

void LogicSwitch::OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) {
    // The head's result code is not looked at; the connection stays open.
    if (!mRequest.IsReply(connId, head, G2C::G2C_GET_CLIENT_SWITCH)) return;
    auto reply = ServerRequest::Decode<G2C_GetClientSwitch>(msg);
    // A reply that does not decode leaves the switches at their present values.
    if (!reply) return;
    SetSwitchFromG2CData(*reply);
    isAlreadyGetRemoteData = true;
}
