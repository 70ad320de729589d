/*
 * Answers the endless mode's requests from the database: ranking, winners, score upload and prize
 * claim. Serve picks the handler by message id; the handler reads the record, queries or changes
 * the database and writes the reply field by field. The replies have fixed layouts, so missing
 * entries are filled with empty ones and the order of the writes is the format. An upload creates
 * the entries that the other three read, and a granted claim sets the mark that the winner list
 * shows and later claims are checked against.
 */
#include "localserver/EndlessService.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "foundation/StringEx.h"
#include "net/MSG_CODE.h"
#include "net/messages/C2G_TopList.h"
#include "net/messages/C2G_UploadScore.h"

namespace localserver {
namespace {

using netpeer::Frame;
using netpeer::WireWriter;
using Answer = LocalService::Answer;

/// One good of a prize: item id and count.
using Good = std::pair<uint32_t, int32_t>;

/// The goods of the prize by winner rank 1 to 3: coins and diamonds.
std::vector<Good> PrizeGoods(uint32_t rank)
{
    // Any other rank gets no goods, which Prize takes as a refusal.
    switch (rank) {
        case 1: return {{10001, 1000}, {10002, 20}};
        case 2: return {{10001, 500}, {10002, 10}};
        case 3: return {{10001, 300}};
        default: return {};
    }
}

/// The text as it may stand in a log line: printable ASCII, anything else as '?'.
std::string Printable(const std::string& text)
{
    std::string out = text;
    std::replace_if(out.begin(), out.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return out;
}

std::string Who(uint32_t playerId, const std::string& deviceId)
{
    return "player " + std::to_string(playerId) + " (device " + Printable(deviceId) + ")";
}

/// The request's user id, sales platform and map, as the endless requests carry them; none when cut short.
struct MapRequest {
    // The raw bytes go back unchanged in the reply; deviceId is the same field as text, for
    // database look-ups.
    std::array<uint8_t, 42> userId{};
    uint32_t spId = 0;
    uint32_t mapId = 0;
    std::string deviceId;
};

std::optional<MapRequest> ReadMapRequest(const Frame& request)
{
    // The top list, winner and prize requests are all read through this one record. The 0 is only
    // a starting value that the read replaces.
    C2G_TopList record(0);
    if (!record.SetBytes(request.payload)) return std::nullopt;
    return MapRequest{record.mUserId, record.m_SPId, record.mMapId, KivoUtility::StringEx::FromUTF8Byte(record.mUserId)};
}

Answer CutShort(const Frame& request, const char* what)
{
    return {std::nullopt, std::to_string(request.msgId) + " " + what + " from player " + std::to_string(request.playerId) +
                              ": record cut short (" + std::to_string(request.payload.size()) + " bytes), no answer"};
}

Frame Reply(const Frame& request, int32_t result, std::vector<uint8_t> payload)
{
    return Frame{request.msgId, request.playerId, result, std::move(payload)};
}

}  // namespace

Answer EndlessService::Serve(const Frame& request)
{
    switch (request.msgId) {
        case 5012: return TopList(request);
        case 5013: return Winners(request);
        case 5014: return UploadScore(request);
        case 5015: return Prize(request);
        default: return {std::nullopt, std::to_string(request.msgId) + ": not an endless request, no answer"};
    }
}

Answer EndlessService::TopList(const Frame& request)
{
    const auto asked = ReadMapRequest(request);
    if (!asked) return CutShort(request, "top list");
    const std::vector<LocalDatabase::ScoreRow> rows = mDatabase.TopScores(asked->mapId, TOP_LIST_SIZE);
    // Looked up apart from the top rows, since the asking device may rank below them. Without an
    // entry its rank, name and score go out as zeros.
    const auto mine = mDatabase.EntryOf(asked->deviceId, asked->mapId);
    WireWriter out;
    out.Bytes(asked->userId).U32(asked->spId).U32(mine ? mine->rank : 0).Bytes(std::array<uint8_t, 30>{});
    out.Bytes(mine ? mine->name : std::array<uint8_t, 34>{}).U32(mine ? mine->score : 0);
    // The client gets TOP_LIST_SIZE rows whatever is stored: with three scores on the map, the
    // rows from the fourth on are default ones.
    for (uint32_t i = 0; i < TOP_LIST_SIZE; ++i) {
        const LocalDatabase::ScoreRow row = i < rows.size() ? rows[i] : LocalDatabase::ScoreRow{};
        out.Utf8Fixed(row.deviceId, 42).Bytes(row.name).U32(row.score).U32(row.rank);
    }
    out.U32(asked->mapId);
    return {Reply(request, MSG_CODE::SUCCESS, out.Take()),
            "5012 top list of map " + std::to_string(asked->mapId) + " for " + Who(request.playerId, asked->deviceId) + ": " +
                std::to_string(rows.size()) + " entries, rank " + std::to_string(mine ? mine->rank : 0) + ", best " +
                std::to_string(mine ? mine->score : 0)};
}

Answer EndlessService::Winners(const Frame& request)
{
    const auto asked = ReadMapRequest(request);
    if (!asked) return CutShort(request, "winner list");
    const std::vector<LocalDatabase::ScoreRow> winners = mDatabase.TopScores(asked->mapId, WINNER_COUNT);
    WireWriter out;
    out.Bytes(asked->userId).U32(asked->spId).I32(1).U32(asked->mapId);
    // The query is limited to WINNER_COUNT, yet the record has TOP_LIST_SIZE rows, so the loop
    // runs to the latter and pads.
    for (uint32_t i = 0; i < TOP_LIST_SIZE; ++i) {
        const LocalDatabase::ScoreRow row = i < winners.size() ? winners[i] : LocalDatabase::ScoreRow{};
        // The index is tested first, so padding rows cause no database look-up.
        const bool claimed = i < winners.size() && mDatabase.IsClaimed(row.deviceId, asked->mapId);
        // Here the rank leads and the name comes before the device id, unlike in the top list's
        // rows.
        out.U32(row.rank).Bytes(row.name).Utf8Fixed(row.deviceId, 42).U32(row.score).U32(claimed ? 1 : 0);
    }
    return {Reply(request, MSG_CODE::SUCCESS, out.Take()),
            "5013 winners of map " + std::to_string(asked->mapId) + " for " + Who(request.playerId, asked->deviceId) + ": " +
                std::to_string(winners.size()) + " winners"};
}

Answer EndlessService::UploadScore(const Frame& request)
{
    C2G_UploadScore upload;
    if (!upload.SetBytes(request.payload)) return CutShort(request, "score upload");
    const std::string deviceId = KivoUtility::StringEx::FromUTF8Byte(upload.mUserId);
    const std::string head = "5014 score upload of " + Who(request.playerId, deviceId) + ": map " + std::to_string(upload.mMapId) +
                             " score " + std::to_string(upload.mScore);
    // The check value is recomputed over the same seven numbers with the salt of this server's settings.
    C2G_UploadScore check = upload;
    // GenVerify overwrites the check value, so it runs on a copy and the value sent stays
    // available for the comparison.
    check.GenVerify();
    if (check.mVerify != upload.mVerify) return {Reply(request, MSG_CODE::UPLOAD_SCORE_FAIL, {}), head + ": check value does not match, refused"};
    // Tested after the check value, so an upload that fails both is reported as a mismatch.
    if (upload.mMapId < 1 || upload.mMapId > 3 || deviceId.empty())
        return {Reply(request, MSG_CODE::UPLOAD_SCORE_FAIL, {}), head + ": no such map or no device id, refused"};
    // A score of 0 skips the database. The client gets SUCCESS whether or not the score was kept;
    // only the log text tells the two apart.
    const bool kept = upload.mScore > 0 && mDatabase.KeepBestScore(deviceId, upload.mMapId, upload.mScore, upload.mName, request.playerId);
    return {Reply(request, MSG_CODE::SUCCESS, {}), head + (kept ? ": kept as the best" : ": not above the best")};
}

Answer EndlessService::Prize(const Frame& request)
{
    const auto asked = ReadMapRequest(request);
    if (!asked) return CutShort(request, "prize claim");
    const std::string head = "5015 prize claim of " + Who(request.playerId, asked->deviceId) + " on map " + std::to_string(asked->mapId);
    // An empty device id is not looked up and ends as "not a winner".
    const auto mine = asked->deviceId.empty() ? std::nullopt : mDatabase.EntryOf(asked->deviceId, asked->mapId);
    const bool winner = mine && mine->rank <= WINNER_COUNT;
    const bool claimed = winner && mDatabase.IsClaimed(asked->deviceId, asked->mapId);
    // From here on, empty goods stand for every refusal, and goods present imply that mine holds
    // an entry.
    const std::vector<Good> goods = winner && !claimed ? PrizeGoods(mine->rank) : std::vector<Good>{};
    WireWriter out;
    // A refusal carries the full record too, with rank 0, an empty prize name and empty slots.
    out.Bytes(asked->userId).U32(asked->spId).U32(asked->mapId).U32(goods.empty() ? 0 : mine->rank);
    out.Utf8Fixed(goods.empty() ? "" : PRIZE_NAME, 52);
    // Five item ids come first, then five counts in the same order. Rank 2 gives 10001, 10002, 0,
    // 0, 0 and then 500, 10, 0, 0, 0.
    for (size_t i = 0; i < 5; ++i) out.U32(i < goods.size() ? goods[i].first : 0);
    for (size_t i = 0; i < 5; ++i) out.I32(i < goods.size() ? goods[i].second : 0);
    if (goods.empty())
        return {Reply(request, MSG_CODE::EXCHANGE_FAIL, out.Take()),
                head + (claimed ? ": claimed already, refused" : ": not a winner, refused")};
    // Reached by a granted claim alone. The mark is per device and map, so the next claim for this
    // map is refused while other maps stay open to the device.
    mDatabase.MarkClaimed(asked->deviceId, asked->mapId);
    return {Reply(request, MSG_CODE::SUCCESS, out.Take()), head + ": rank " + std::to_string(mine->rank) + ", granted"};
}

}  // namespace localserver
