/*
 * Plays the game server's side of the protocol: it parses uploads and builds replies from a
 * script. Serve takes one snapshot of the script per frame, picks the reply by message id and
 * either sends it or parks it in mHeld until SendHeld releases it. Serve can run on this peer's
 * threads and on a directory's, so mMutex guards mScript and mHeld.
 */
#include "netpeer/FakeGameServer.h"

#include <openssl/evp.h>

#include <algorithm>

#include "netpeer/WireReader.h"
#include "netpeer/WireWriter.h"

namespace netpeer {
namespace {

std::string Str16z(WireReader& reader)
{
    // A negative length counts as zero. The length covers the NUL, so a count of 4 with the bytes
    // 'a', 'b', 'c', NUL gives "abc"; without a NUL the whole text is kept.
    const auto count = static_cast<size_t>(std::max<int16_t>(reader.I16(), 0));
    std::vector<uint8_t> bytes = reader.Bytes(count);
    std::string text(bytes.begin(), bytes.end());
    return text.substr(0, text.find('\0'));
}

std::vector<uint8_t> ActivityList(const std::vector<FakeGameServer::Activity>& activities)
{
    WireWriter out;
    // The count on the wire has 16 bits, so a script must stay within 32767 activities for it to
    // match the rows that follow.
    out.I16(static_cast<int16_t>(activities.size()));
    for (const FakeGameServer::Activity& a : activities) {
        out.I32(a.id).I32(a.type).I32(a.param).U8(a.btnActionType).U8(a.btnAction).U64(1700000000).U64(1800000000);
        out.I16(1).I32(10001).I16(1).I32(500);
        out.Str16(a.title).Str16(a.titleTips).Str16(a.content);
    }
    return out.Take();
}

}  // namespace

PlayerStatus PlayerStatus::Read(std::span<const uint8_t> payload)
{
    WireReader in(payload);
    PlayerStatus s;
    s.spId = in.I32();
    s.lang = in.U8();
    s.versionCode = in.I32();
    s.device = Str16z(in);
    s.pkgSign = Str16z(in);
    s.rate = in.I16();
    s.coin = in.I32();
    s.coinAcc = in.U32();
    s.diamond = in.I32();
    s.diamondAcc = in.U32();
    for (int32_t& counter : s.counters) counter = in.I32();
    const int16_t guns = in.I16();
    // The count comes from the payload, so the loop also stops once a read fails; a count of 1000
    // with two guns present does not run on. A negative count reads none.
    for (int16_t i = 0; i < guns && in.Ok(); ++i) s.guns.push_back(in.I16());
    s.skillTotalLvl = in.I16();
    s.checkInDays = in.I16();
    s.lastUnlockStage = in.I16();
    s.achievementPoints = in.I16();
    s.ok = in.Ok() && in.Left() == 0;
    return s;
}

ScoreUpload ScoreUpload::Read(std::span<const uint8_t> payload)
{
    WireReader in(payload);
    ScoreUpload s;
    const std::vector<uint8_t> name = in.Bytes(s.name.size());
    std::copy_n(name.begin(), std::min(name.size(), s.name.size()), s.name.begin());
    s.userId = in.Utf8Fixed(42);
    // The order of this list is the wire order; moving an entry would swap values without failing
    // any read.
    for (uint32_t* field : {&s.spId, &s.score, &s.mapId, &s.battleTime, &s.heroId, &s.heroLvl, &s.gunId, &s.gunLvl})
        *field = in.U32();
    const std::vector<uint8_t> verify = in.Bytes(s.verify.size());
    std::copy_n(verify.begin(), std::min(verify.size(), s.verify.size()), s.verify.begin());
    // Read only to move past it; otherwise the bytes would count as left over and ok would be
    // false.
    in.Bytes(16);  // the package signature
    s.ok = in.Ok() && in.Left() == 0;
    return s;
}

bool ScoreUpload::VerifyMatches(const std::string& salt) const
{
    std::string text;
    // The decimals are joined without separators or padding, and spId is not part of them. Score
    // 120, map 3, time 45, hero 1 at level 2 and gun 7 at level 4 give "1203451274", followed by
    // the salt.
    for (uint32_t value : {score, mapId, battleTime, heroId, heroLvl, gunId, gunLvl}) text += std::to_string(value);
    text += salt;
    std::array<uint8_t, 16> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != digest.size())
        return false;
    return digest == verify;
}

FakeGameServer::FakeGameServer(FakePeer::Options options) : mPeer(options)
{
    mPeer.SetHandler([this](FakePeer::Connection& connection, const Frame& frame) { Serve(connection, frame); });
}

void FakeGameServer::SetScript(Script script)
{
    std::lock_guard lock(mMutex);
    mScript = std::move(script);
}

FakeGameServer::Script FakeGameServer::CurrentScript() const
{
    std::lock_guard lock(mMutex);
    return mScript;
}

void FakeGameServer::Serve(FakePeer::Connection& connection, const Frame& frame)
{
    // One copy serves the whole frame, so a SetScript in the middle cannot mix two scripts in one
    // reply.
    const Script script = CurrentScript();
    if (script.mode == Mode::Silent) return;
    if (script.mode == Mode::Close) {
        connection.Close();
        return;
    }
    Frame reply;
    reply.msgId = frame.msgId;
    reply.playerId = frame.playerId;
    if (frame.msgId == 5002) {
        if (reply.playerId == 0) reply.playerId = script.newPlayerId;
        WireWriter out;
        out.U64(script.bools).I16(static_cast<int16_t>(script.numbers.size()));
        for (int32_t number : script.numbers) out.I32(number);
        for (const std::string& id : script.adIds) out.Str16(id);
        reply.payload = out.Take();
    } else if (frame.msgId == 5003) {
        if (!script.garbageAfterStatus) return;
        reply.payload = {0xFF, 0x7F};
    } else if (frame.msgId == 5005) {
        // Reached only after the fixed ids above, so an entry in endless for 5002, 5003 or 5005
        // has no effect.
        reply.payload = ActivityList(script.activities);
    } else if (auto answer = script.endless.find(frame.msgId); answer != script.endless.end()) {
        if (answer->second.close) {
            connection.Close();
            return;
        }
        reply.result = answer->second.result;
        reply.payload = answer->second.payload;
        // The check replaces the scripted result and record but comes before the hold test, so a
        // refused upload can be held back like any other answer.
        if (frame.msgId == 5014 && !script.scoreSalt.empty() && !ScoreUpload::Read(frame.payload).VerifyMatches(script.scoreSalt)) {
            reply.result = 4;
            reply.payload.clear();
        }
        if (answer->second.hold) {
            std::lock_guard lock(mMutex);
            mHeld.emplace_back(&connection, std::move(reply));
            return;
        }
    } else {
        return;
    }
    connection.Send(reply);
}

size_t FakeGameServer::SendHeld(uint32_t msgId)
{
    std::vector<std::pair<FakePeer::Connection*, Frame>> held;
    {
        std::lock_guard lock(mMutex);
        // Moves the matching answers to the front and keeps the order within both groups. With
        // 5012, 5014, 5012 held, a call for 5012 takes the first and third and leaves 5014 in
        // mHeld.
        auto of = std::stable_partition(mHeld.begin(), mHeld.end(), [msgId](const auto& h) { return h.second.msgId == msgId; });
        held.assign(std::make_move_iterator(mHeld.begin()), std::make_move_iterator(of));
        mHeld.erase(mHeld.begin(), of);
    }
    for (auto& [connection, frame] : held) connection->Send(frame);
    // Counts the answers taken from mHeld, including those whose connection has closed meanwhile
    // and for which Send writes nothing.
    return held.size();
}

}  // namespace netpeer
