/*
 * Keeps the local server's data in one SQLite file through a single connection, mDb. Open must
 * succeed before any other call: it opens the file, creates the tables that are not there and then
 * upgrades older contents. The other methods each build short-lived Statement objects, which bind
 * values in the order of the question marks, step through the rows and finalize themselves. A
 * statement that fails is logged and then acts as if it had no rows, so callers get false, an
 * empty result or a default rather than an error; only Open reports its failure.
 */
#include "localserver/LocalDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/core/Log.h"

namespace localserver {
namespace {

// Runs at every Open, and IF NOT EXISTS leaves present tables as they are, so a changed column
// also needs a step in Upgrade. The primary keys carry rules the methods rely on: one status per
// player, one score and one claim per device and map.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, first_seen INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS statuses (player_id INTEGER PRIMARY KEY, received INTEGER NOT NULL,
  coin INTEGER NOT NULL, diamond INTEGER NOT NULL, play_count INTEGER NOT NULL, win_count INTEGER NOT NULL,
  enter_count INTEGER NOT NULL, last_stage INTEGER NOT NULL, record BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS service_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, player_id INTEGER NOT NULL,
  received INTEGER NOT NULL, content TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS scores (device_id TEXT NOT NULL, map_id INTEGER NOT NULL, score INTEGER NOT NULL,
  name BLOB NOT NULL, player_id INTEGER NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY (device_id, map_id));
CREATE TABLE IF NOT EXISTS claims (device_id TEXT NOT NULL, map_id INTEGER NOT NULL, PRIMARY KEY (device_id, map_id));
CREATE TABLE IF NOT EXISTS ad_installations (id INTEGER PRIMARY KEY, first_seen INTEGER NOT NULL);
)sql";

// What Upgrade brings an older file to.
constexpr int64_t kSchemaVersion = 1;

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

/// One prepared statement with its values bound in order; a failure is logged once and every later step
/// of it does nothing.
class Statement {
public:
    // A failed prepare leaves mStatement null, which the binds and Row check before they touch
    // SQLite.
    Statement(sqlite3* db, const char* sql) : mDb(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &mStatement, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int64_t value)
    {
        // SQLite numbers parameters from 1, hence the increment before use; result columns count
        // from 0. A uint32_t argument widens to 64 bits, so 4294967295 is stored as that and not
        // as -1.
        if (mStatement && sqlite3_bind_int64(mStatement, ++mBound, value) != SQLITE_OK) Fail();
        return *this;
    }
    Statement& Bind(const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary may be
        // passed.
        if (mStatement &&
            sqlite3_bind_text(mStatement, ++mBound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail();
        return *this;
    }
    // Takes whatever has data() and size() over bytes: the vector of a status record as well as
    // the fixed array of a name.
    template <typename Bytes>
    Statement& BindBlob(const Bytes& bytes)
    {
        if (mStatement &&
            sqlite3_bind_blob(mStatement, ++mBound, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            Fail();
        return *this;
    }
    /// Steps once: true while a row is there.
    bool Row()
    {
        // False stands for the end of the rows as well as for a failure. Do not call again after
        // the end: SQLite would reset the statement and run it from the start.
        if (!mStatement) return false;
        const int result = sqlite3_step(mStatement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Fail();
        return false;
    }
    /// Runs it to its end.
    void Run()
    {
        while (Row()) {
        }
    }
    // The column readers are valid only after Row returned true, while that row is current.
    int64_t Int(int column) const { return sqlite3_column_int64(mStatement, column); }
    std::string Text(int column) const
    {
        // The text is fetched before its length, as SQLite advises, so that the byte count is that
        // of the UTF-8 form. The pointer dies with the next step, so the bytes are copied out.
        const auto* text = sqlite3_column_text(mStatement, column);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(mStatement, column)))
                    : std::string();
    }
    std::vector<uint8_t> Blob(int column) const
    {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(mStatement, column));
        // SQLite returns a null pointer for a blob of no bytes, which becomes an empty vector.
        return data ? std::vector<uint8_t>(data, data + sqlite3_column_bytes(mStatement, column)) : std::vector<uint8_t>();
    }

private:
    void Fail()
    {
        // The message is read first because finalizing may replace it. The null set afterwards
        // stops later binds and steps, and makes the destructor's finalize do nothing.
        engine::Log::Error(std::string("local-server: database: ") + sqlite3_errmsg(mDb));
        sqlite3_finalize(mStatement);
        mStatement = nullptr;
    }

    sqlite3* mDb;
    sqlite3_stmt* mStatement = nullptr;
    int mBound = 0;
};

// Copies at most N bytes and leaves the rest zero: with N at 34, a blob of 20 bytes gets 14 zeros
// behind it and one of 40 loses its last 6.
template <size_t N>
std::array<uint8_t, N> Fixed(const std::vector<uint8_t>& bytes)
{
    std::array<uint8_t, N> fixed{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), N), fixed.begin());
    return fixed;
}

}  // namespace

// SQLite refuses to close a connection with unfinalized statements; here each Statement is local
// to a method and gone by then. Closing null does nothing.
LocalDatabase::~LocalDatabase() { sqlite3_close(mDb); }

std::optional<std::string> LocalDatabase::Open(const std::filesystem::path& file)
{
    // Lets Open be called again for another file; on the first call the handle is null and nothing
    // happens.
    sqlite3_close(mDb);
    mDb = nullptr;
    if (sqlite3_open_v2(file.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the error text and has to be
        // closed. The text is copied before the close frees it.
        std::string why = mDb ? sqlite3_errmsg(mDb) : "out of memory";
        sqlite3_close(mDb);
        mDb = nullptr;
        return "cannot open the database " + file.string() + ": " + why;
    }
    // Waits up to 2000 ms for a lock held by another connection; without it a statement would fail
    // at once with a busy error.
    sqlite3_busy_timeout(mDb, 2000);
    // The tables come first because Upgrade deletes from two of them.
    std::optional<std::string> error = Execute(kSchema);
    if (!error) error = Upgrade();
    if (error) {
        // Closing also rolls back a transaction that Upgrade began and could not finish, since
        // sqlite3_exec stops at the first error and does not reach COMMIT.
        sqlite3_close(mDb);
        mDb = nullptr;
        return "cannot use the database " + file.string() + ": " + *error;
    }
    return std::nullopt;
}

std::optional<std::string> LocalDatabase::Upgrade()
{
    {
        // The inner block finalizes this query before the transaction below begins, so no
        // half-read statement stays open across it.
        Statement version(mDb, "PRAGMA user_version");
        if (!version.Row()) return sqlite3_errmsg(mDb);
        // A new file reports version 0, so the step runs there too and finds nothing to delete.
        // The SQL below writes the version as a literal 1, which must change together with
        // kSchemaVersion, or each Open would repeat the step.
        if (version.Int(0) >= kSchemaVersion) return std::nullopt;
    }
    // Before version 1 a request's own player or installation id was stored as it came, and new ids followed
    // the highest: a client's 0xFFFFFFFF made the next new player 0. Ids this server never hands out (below
    // its first, or past the two billion a local database never reaches) came from clients, and go.
    return Execute(
        "BEGIN; DELETE FROM players WHERE id < 1000 OR id >= 2147483648; "
        "DELETE FROM ad_installations WHERE id < 1 OR id >= 2147483648; PRAGMA user_version = 1; COMMIT;");
}

std::optional<std::string> LocalDatabase::Execute(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(mDb, sql, nullptr, nullptr, &error) == SQLITE_OK) return std::nullopt;
    // The message is allocated by SQLite, so it is copied and then released with sqlite3_free,
    // which accepts null.
    std::string text = error ? error : sqlite3_errmsg(mDb);
    sqlite3_free(error);
    return text;
}

uint32_t LocalDatabase::NewOrSamePlayer(uint32_t playerId)
{
    if (playerId != 0 && IsKnown("players", playerId)) return playerId;
    // An empty table gives max(1000, 0 + 1) = 1000; a highest id of 1041 gives 1042. The 64-bit
    // sum lets the check below see 4294967296 where 32 bits would wrap to 0.
    const int64_t id = std::max<int64_t>(FIRST_PLAYER_ID, HighestId("players") + 1);
    if (id > static_cast<int64_t>(UINT32_MAX)) {
        engine::Log::Error("local-server: database: every player id is taken, none for a new player");
        return 0;
    }
    Statement(mDb, "INSERT INTO players (id, first_seen) VALUES (?, ?)").Bind(id).Bind(Now()).Run();
    return static_cast<uint32_t>(id);
}

uint64_t LocalDatabase::NewOrSameInstallation(uint64_t installationId)
{
    // SQLite integers are signed, so an id above INT64_MAX cannot be in the table and would turn
    // negative in the cast; it is treated as unknown.
    if (installationId != 0 && installationId <= static_cast<uint64_t>(INT64_MAX) &&
        IsKnown("ad_installations", static_cast<int64_t>(installationId)))
        return installationId;
    const int64_t highest = HighestId("ad_installations");
    // Tested before one is added, because overflow of a signed integer is undefined.
    if (highest == INT64_MAX) {
        engine::Log::Error("local-server: database: every installation id is taken, none for a new one");
        return 0;
    }
    const int64_t id = std::max<int64_t>(1, highest + 1);
    Statement(mDb, "INSERT INTO ad_installations (id, first_seen) VALUES (?, ?)").Bind(id).Bind(Now()).Run();
    return static_cast<uint64_t>(id);
}

bool LocalDatabase::IsKnown(const char* table, int64_t id)
{
    // A table name cannot be a bound parameter, so it is joined into the SQL; the callers pass
    // literals only. The temporary string may end with this line, as the statement keeps no
    // pointer to it.
    Statement query(mDb, (std::string("SELECT 1 FROM ") + table + " WHERE id = ?").c_str());
    query.Bind(id);
    return query.Row();
}

int64_t LocalDatabase::HighestId(const char* table)
{
    // MAX over an empty table is NULL, which COALESCE turns into 0.
    Statement query(mDb, (std::string("SELECT COALESCE(MAX(id), 0) FROM ") + table).c_str());
    return query.Row() ? query.Int(0) : 0;
}

void LocalDatabase::KeepStatus(uint32_t playerId, const Status& status)
{
    // The player id is the primary key, so REPLACE drops the earlier row. The binds below must
    // keep the order of the column list.
    Statement(mDb,
              "INSERT OR REPLACE INTO statuses (player_id, received, coin, diamond, play_count, win_count, enter_count, "
              "last_stage, record) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(playerId)
        .Bind(Now())
        .Bind(status.coin)
        .Bind(status.diamond)
        .Bind(status.playCount)
        .Bind(status.winCount)
        .Bind(status.enterCount)
        .Bind(status.lastStage)
        .BindBlob(status.record)
        .Run();
}

std::optional<LocalDatabase::Status> LocalDatabase::LatestStatus(uint32_t playerId)
{
    Statement query(mDb,
                    "SELECT coin, diamond, play_count, win_count, enter_count, last_stage, record FROM statuses "
                    "WHERE player_id = ?");
    query.Bind(playerId);
    if (!query.Row()) return std::nullopt;
    // Filled by position: the order of the selected columns must match the order of the fields in
    // Status.
    Status status{query.Int(0), query.Int(1), query.Int(2), query.Int(3), query.Int(4), query.Int(5), query.Blob(6)};
    return status;
}

void LocalDatabase::KeepServiceMessage(uint32_t playerId, const std::string& text)
{
    Statement(mDb, "INSERT INTO service_messages (player_id, received, content) VALUES (?, ?, ?)")
        .Bind(playerId)
        .Bind(Now())
        .Bind(text)
        .Run();
}

std::vector<std::string> LocalDatabase::ServiceMessages(uint32_t playerId)
{
    // Sorting by the growing id keeps the order of arrival even for messages received within the
    // same second.
    Statement query(mDb, "SELECT content FROM service_messages WHERE player_id = ? ORDER BY id");
    query.Bind(playerId);
    std::vector<std::string> texts;
    while (query.Row()) texts.push_back(query.Text(0));
    return texts;
}

bool LocalDatabase::KeepBestScore(const std::string& deviceId, uint32_t mapId, uint32_t score,
                                  const std::array<uint8_t, 34>& name, uint32_t playerId)
{
    // The WHERE at the end decides about an existing row. With 500 stored, an upload of 400 or 500
    // changes nothing, not even the name, while 600 replaces score, name and player and takes a
    // new seq. That seq is one above the highest in the whole table, so a device that reaches a
    // tied score later ranks behind.
    Statement upsert(mDb,
                     "INSERT INTO scores (device_id, map_id, score, name, player_id, seq) "
                     "VALUES (?, ?, ?, ?, ?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM scores)) "
                     "ON CONFLICT (device_id, map_id) DO UPDATE SET score = excluded.score, name = excluded.name, "
                     "player_id = excluded.player_id, seq = excluded.seq WHERE excluded.score > scores.score");
    upsert.Bind(deviceId).Bind(mapId).Bind(score).BindBlob(name).Bind(playerId).Run();
    // Counts the rows of the last finished write on this connection: 1 for an insert or update, 0
    // when the WHERE refused it. Nothing else may be written in between.
    return sqlite3_changes(mDb) > 0;
}

std::vector<LocalDatabase::ScoreRow> LocalDatabase::TopScores(uint32_t mapId, uint32_t count)
{
    Statement query(mDb, "SELECT device_id, name, score FROM scores WHERE map_id = ? ORDER BY score DESC, seq ASC LIMIT ?");
    query.Bind(mapId).Bind(count);
    std::vector<ScoreRow> rows;
    while (query.Row()) {
        ScoreRow row{query.Text(0), Fixed<34>(query.Blob(1)), static_cast<uint32_t>(query.Int(2)), 0};
        // The rank is set from the number of rows already taken, so it starts at 1 and equal
        // scores still get different ranks.
        row.rank = static_cast<uint32_t>(rows.size() + 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<LocalDatabase::ScoreRow> LocalDatabase::EntryOf(const std::string& deviceId, uint32_t mapId)
{
    // Counts the entries ahead by the same order as TopScores, and both must change together. With
    // 900, 700 (seq 3) and 700 (seq 8) on a map, the last has two ahead of it and gets rank 3.
    Statement query(mDb,
                    "SELECT mine.name, mine.score, (SELECT COUNT(*) FROM scores other WHERE other.map_id = mine.map_id AND "
                    "(other.score > mine.score OR (other.score = mine.score AND other.seq < mine.seq))) "
                    "FROM scores mine WHERE mine.device_id = ? AND mine.map_id = ?");
    query.Bind(deviceId).Bind(mapId);
    if (!query.Row()) return std::nullopt;
    return ScoreRow{deviceId, Fixed<34>(query.Blob(0)), static_cast<uint32_t>(query.Int(1)), static_cast<uint32_t>(query.Int(2) + 1)};
}

bool LocalDatabase::IsClaimed(const std::string& deviceId, uint32_t mapId)
{
    Statement query(mDb, "SELECT 1 FROM claims WHERE device_id = ? AND map_id = ?");
    query.Bind(deviceId).Bind(mapId);
    return query.Row();
}

void LocalDatabase::MarkClaimed(const std::string& deviceId, uint32_t mapId)
{
    // The primary key allows one row per device and map, and OR IGNORE makes a repeated claim a
    // silent no-op instead of a logged failure.
    Statement(mDb, "INSERT OR IGNORE INTO claims (device_id, map_id) VALUES (?, ?)").Bind(deviceId).Bind(mapId).Run();
}

}  // namespace localserver
