#pragma once

#include <cstdint>
#include <string>

#include "localserver/LocalDatabase.h"
#include "localserver/LocalService.h"

namespace localserver {

/// The endless mode's services of the local game server: top lists (5012), winner lists (5013), score
/// uploads checked against the score salt (5014) and prize claims (5015), each answered under its request's
/// id. The winners of a map are its three best.
class EndlessService {
public:
    static constexpr uint32_t TOP_LIST_SIZE = 30;
    static constexpr uint32_t WINNER_COUNT = 3;
    /// The prize's name on the wire.
    static constexpr const char* PRIZE_NAME = "Local prize";

    explicit EndlessService(LocalDatabase& database) : mDatabase(database) {}

    /// Whether the message id is one of these services.
    static bool Handles(uint32_t msgId) { return msgId >= 5012 && msgId <= 5015; }
    /// Answers one of them; the upload's check value is recomputed with the score salt in force.
    LocalService::Answer Serve(const netpeer::Frame& request);

private:
    LocalService::Answer TopList(const netpeer::Frame& request);
    LocalService::Answer Winners(const netpeer::Frame& request);
    LocalService::Answer UploadScore(const netpeer::Frame& request);
    LocalService::Answer Prize(const netpeer::Frame& request);

    LocalDatabase& mDatabase;
};

}  // namespace localserver
