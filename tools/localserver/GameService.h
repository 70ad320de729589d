#pragma once

#include <cstdint>

#include "localserver/EndlessService.h"
#include "localserver/LocalDatabase.h"
#include "localserver/LocalService.h"
#include "localserver/SwitchFile.h"

namespace localserver {

/// The game-server port: the start-up messages (5002 player id and switches, 5003 status, 5005 activity
/// list), customer service (5008) and the endless services; any other id is logged and not answered.
class GameService : public LocalService {
public:
    GameService(LocalDatabase& database, const SwitchFile& switches);
    Answer Serve(uint32_t connection, const netpeer::Frame& request) override;

private:
    Answer Switches(const netpeer::Frame& request);
    Answer Status(const netpeer::Frame& request);
    Answer Activities(const netpeer::Frame& request);
    Answer CustomService(const netpeer::Frame& request);

    LocalDatabase& mDatabase;
    SwitchFile mSwitches;
    EndlessService mEndless;
};

}  // namespace localserver
