/*
 * Answers the requests of the game port. Serve sends each frame by its message id to the endless
 * services or to one handler here, and a handler takes what it needs from the payload, reads or
 * writes the database and builds its reply with WireWriter. What comes back has two parts: the
 * reply frame, or none, and a line for the log. Payloads are positional, so the order of the
 * chained reads and writes is the wire format itself. Between requests the handlers share only the
 * database, which mEndless uses too, and the switches fixed at construction.
 */
#include "localserver/GameService.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/StringEx.h"
#include "foundation/TimeHelper.h"
#include "netpeer/FakeGameServer.h"
#include "ads/AdsSettings.h"
#include "netpeer/WireReader.h"

namespace localserver {
namespace {

using netpeer::Frame;
using netpeer::WireWriter;

/// One sample activity in the texts of the three languages (Simplified Chinese, Traditional Chinese,
/// English).
struct SampleActivity {
    int32_t id;
    /// EActivityType and its parameter.
    int32_t type;
    int32_t param;
    /// BtnActionType and BtnAction.
    uint8_t buttonType;
    uint8_t buttonAction;
    uint32_t itemId;
    int32_t itemCount;
    // The three text arrays share one index, which Activities derives from the request's language
    // byte, so each must keep the language order given above.
    std::array<const char*, 3> title;
    std::array<const char*, 3> titleTips;
    std::array<const char*, 3> content;
};

// Rows are filled by position, so their order must follow the struct's fields. The texts repeat
// the numbers and have to change with them: parameter 3 is the "3 days" of the first row, and 500
// of item 10001 are its 500 coins.
const std::array<SampleActivity, 2> kActivities{{
    {1, 1001, 3, 4, 0, 10001, 500,
     {"签到有礼", "簽到有禮", "Sign-in bonus"},
     {"本月签到3天", "本月簽到3天", "Sign in on 3 days"},
     {"本月累计签到3天，即可领取500金币。", "本月累計簽到3天，即可領取500金幣。",
      "Sign in on 3 days this month and collect 500 coins."}},
    {2, 1004, 30002, 4, 2, 10002, 20,
     {"赤焰来袭", "赤焰來襲", "Red Flame"},
     {"解锁赤焰", "解鎖赤焰", "Unlock Red Flame"},
     {"解锁赛车赤焰，即可领取20钻石。", "解鎖賽車赤焰，即可領取20鑽石。", "Unlock the Red Flame and collect 20 diamonds."}},
}};

// Gives the id the client sent, which can differ from the one Switches hands out.
std::string From(const Frame& request) { return " from player " + std::to_string(request.playerId); }

}  // namespace

// The switches are copied, so later changes to the caller's object do not show here. The database
// is held by reference and must outlive this service.
GameService::GameService(LocalDatabase& database, const SwitchFile& switches)
    : mDatabase(database), mSwitches(switches), mEndless(database)
{
}

LocalService::Answer GameService::Serve(uint32_t, const Frame& request)
{
    // Asked first, so a case for 5012 to 5015 in the switch below would never be reached.
    if (EndlessService::Handles(request.msgId)) return mEndless.Serve(request);
    switch (request.msgId) {
        case 5002: return Switches(request);
        case 5003: return Status(request);
        case 5005: return Activities(request);
        case 5008: return CustomService(request);
        default: return {std::nullopt, std::to_string(request.msgId) + From(request) + ": not served here, no answer"};
    }
}

LocalService::Answer GameService::Switches(const Frame& request)
{
    const uint32_t playerId = mDatabase.NewOrSamePlayer(request.playerId);
    WireWriter out;
    // The count travels as a signed 16-bit number ahead of the numbers themselves, so the list may
    // hold at most 32767 of them.
    out.U64(mSwitches.mBools).I16(static_cast<int16_t>(mSwitches.mNumbers.size()));
    for (int32_t number : mSwitches.mNumbers) out.I32(number);
    // The game takes the reply's ad ids over its own, so the ids of the settings go back to it: AdMob banner,
    // interstitial, rewarded and native, the video network's game id, the Audience Network unit.
    const AdsSettings& ads = AdsSettings::instance();
    out.Str16(ads.mAdmobBannerUnit).Str16(ads.mAdmobInterstitialUnit).Str16(ads.mAdmobRewardedUnit).Str16("");
    out.Str16(ads.mVidnetGameId).Str16("");
    std::string log = "5002 switches" + From(request) + ": ";
    if (playerId == request.playerId)
        log += "known player";
    else
        log += (request.playerId == 0 ? "new player " : "unknown here, new player ") + std::to_string(playerId);
    // The frame carries the id from the database, not the request's: a client that sent 0 learns
    // its number here.
    return {Frame{request.msgId, playerId, 0, out.Take()}, std::move(log)};
}

LocalService::Answer GameService::Status(const Frame& request)
{
    const netpeer::PlayerStatus status = netpeer::PlayerStatus::Read(request.payload);
    // Leaves before KeepStatus, so a broken record does not replace the player's last good one.
    if (!status.ok)
        return {std::nullopt, "5003 status" + From(request) + ": record not readable (" + std::to_string(request.payload.size()) +
                                  " bytes), not kept"};
    // The counters in wire order: ..., plays 7, wins 8, entries 9.
    mDatabase.KeepStatus(request.playerId, {status.coin, status.diamond, status.counters[7], status.counters[8],
                                            status.counters[9], status.lastUnlockStage, request.payload});
    return {std::nullopt, "5003 status" + From(request) + ": kept (" + std::to_string(status.coin) + " coins, " +
                              std::to_string(status.diamond) + " diamonds)"};
}

LocalService::Answer GameService::Activities(const Frame& request)
{
    netpeer::WireReader in(request.payload);
    // Read only to step over the four bytes before the language byte.
    in.I32();
    const uint8_t lang = in.U8();
    // ELangType: 1 Simplified Chinese, 2 Traditional Chinese, anything else English.
    const size_t text = lang == 1 ? 0 : lang == 2 ? 1 : 2;
    // The game's wall-clock base: local seconds since 1970.
    const uint64_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
    WireWriter out;
    out.I16(static_cast<int16_t>(kActivities.size()));
    for (const SampleActivity& a : kActivities) {
        // The two times span a window around now, from one day back to 30 days ahead, so a sample
        // activity is current whenever it is asked for.
        out.I32(a.id).I32(a.type).I32(a.param).U8(a.buttonType).U8(a.buttonAction).U64(now - 86400).U64(now + 30 * 86400);
        // Two lists of one element, each led by its 16-bit length: the first activity writes 1,
        // 10001, 1, 500.
        out.I16(1).I32(static_cast<int32_t>(a.itemId)).I16(1).I32(a.itemCount);
        out.Str16(a.title[text]).Str16(a.titleTips[text]).Str16(a.content[text]);
    }
    return {Frame{request.msgId, request.playerId, 0, out.Take()},
            "5005 activity list" + From(request) + ": " + std::to_string(kActivities.size()) + " activities"};
}

LocalService::Answer GameService::CustomService(const Frame& request)
{
    netpeer::WireReader in(request.payload);
    // Steps over 16 bytes. With the 202 of content a record needs at least 218, and one Ok check
    // after both reads covers them before anything is stored.
    in.Bytes(16);
    const std::vector<uint8_t> content = in.Bytes(202);
    if (!in.Ok())
        return {std::nullopt, "5008 customer service" + From(request) + ": record cut short (" +
                                  std::to_string(request.payload.size()) + " bytes), no answer"};
    const std::string text = KivoUtility::StringEx::FromUnicodeByte(content);
    mDatabase.KeepServiceMessage(request.playerId, text);
    // The answer goes out under 10008, not the request's 5008, and has no payload. The logged size
    // is that of the converted text, not of the 202 bytes received.
    return {Frame{10008, request.playerId, 0, {}},
            "5008 customer service" + From(request) + ": message of " + std::to_string(text.size()) + " bytes kept"};
}

}  // namespace localserver
