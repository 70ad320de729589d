#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace localserver {

/// The local server's SQLite database: players, their latest status, customer-service messages, the best
/// endless score per device and map, the prizes claimed and the own ad service's installations. Every statement binds its values.
class LocalDatabase {
public:
    /// A leaderboard entry.
    struct ScoreRow {
        std::string deviceId;
        /// The name as it came, 34 bytes of UTF-16LE.
        std::array<uint8_t, 34> name{};
        uint32_t score = 0;
        /// 1 for the best.
        uint32_t rank = 0;
    };
    /// The latest status a player uploaded.
    struct Status {
        int64_t coin = 0;
        int64_t diamond = 0;
        int64_t playCount = 0;
        int64_t winCount = 0;
        int64_t enterCount = 0;
        int64_t lastStage = 0;
        /// The record as it came.
        std::vector<uint8_t> record;
    };

    /// The first id handed to a new player.
    static constexpr uint32_t FIRST_PLAYER_ID = 1000;

    LocalDatabase() = default;
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    /// Opens or creates the file with its tables; the message (naming the file) when it cannot.
    std::optional<std::string> Open(const std::filesystem::path& file);

    /// The same id for a player this server gave it to; for 0 or an id it never gave out, a new one from its
    /// own sequence (the next after the highest it gave, from FIRST_PLAYER_ID up), never the client's number.
    /// 0 (logged) once every 32-bit id is taken.
    uint32_t NewOrSamePlayer(uint32_t playerId);
    /// The same for an installation id of the own ad service, from 1 up.
    uint64_t NewOrSameInstallation(uint64_t installationId);
    /// Keeps the status as the player's latest.
    void KeepStatus(uint32_t playerId, const Status& status);
    std::optional<Status> LatestStatus(uint32_t playerId);
    /// Keeps a customer-service message.
    void KeepServiceMessage(uint32_t playerId, const std::string& text);
    /// The player's messages, oldest first.
    std::vector<std::string> ServiceMessages(uint32_t playerId);

    /// Keeps the score when it beats the device's best on the map (with the name and the upload's order for
    /// ties); true when it did.
    bool KeepBestScore(const std::string& deviceId, uint32_t mapId, uint32_t score, const std::array<uint8_t, 34>& name,
                       uint32_t playerId);
    /// The map's best entries, best first, earlier upload first among equal scores.
    std::vector<ScoreRow> TopScores(uint32_t mapId, uint32_t count);
    /// The device's entry on the map with its rank; none when it has none.
    std::optional<ScoreRow> EntryOf(const std::string& deviceId, uint32_t mapId);
    /// Whether the device claimed its prize on the map.
    bool IsClaimed(const std::string& deviceId, uint32_t mapId);
    void MarkClaimed(const std::string& deviceId, uint32_t mapId);

private:
    /// Runs SQL without values; the error text or none.
    std::optional<std::string> Execute(const char* sql);
    /// Brings a file of an older version to this one; the error text or none.
    std::optional<std::string> Upgrade();
    /// Whether the table of ids holds the id.
    bool IsKnown(const char* table, int64_t id);
    /// The table's highest id; 0 for none.
    int64_t HighestId(const char* table);

    sqlite3* mDb = nullptr;
};

}  // namespace localserver
