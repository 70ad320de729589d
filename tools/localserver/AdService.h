#pragma once

#include <cstdint>

#include "localserver/LocalService.h"

namespace localserver {

class AdCatalog;
class LocalDatabase;

/// The own ad service's directory port: 6503 is answered with the ad server's address on this machine.
class AdDirectoryService : public LocalService {
public:
    explicit AdDirectoryService(uint16_t adServerPort) : mAdServerPort(adServerPort) {}
    Answer Serve(uint32_t connection, const netpeer::Frame& request) override;

private:
    uint16_t mAdServerPort;
};

/// The ad server: 6501 is answered with the installation id (a new one from 1 for id 0) and the catalog's
/// ads; 6502, the show and click counts, is logged and never answered.
class AdService : public LocalService {
public:
    AdService(LocalDatabase& database, const AdCatalog& catalog) : mDatabase(database), mCatalog(catalog) {}
    Answer Serve(uint32_t connection, const netpeer::Frame& request) override;

private:
    LocalDatabase& mDatabase;
    const AdCatalog& mCatalog;
};

}  // namespace localserver
