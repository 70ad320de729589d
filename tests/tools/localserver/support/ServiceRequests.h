#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "net/messages/C2G_TopList.h"
#include "net/messages/C2G_UploadScore.h"
#include "netpeer/WireWriter.h"

namespace localserver::testing {

/// The score salt the tests' uploads are signed with.
inline constexpr const char* kTestSalt = "testsalt00000001";

/// A request frame with the game's own record as its payload.
inline netpeer::Frame Request(uint32_t msgId, uint32_t playerId, NetData& record)
{
    return netpeer::Frame{msgId, playerId, 0, record.GetBytes()};
}

/// An endless map request (top list, winners, prize) of a device.
inline netpeer::Frame MapRequest(uint32_t msgId, const std::string& device, uint32_t mapId, uint32_t playerId = 1000)
{
    C2G_TopList record(mapId);
    record.SetIMEI(device);
    return Request(msgId, playerId, record);
}

/// A score upload of a device, signed with the salt in force.
inline netpeer::Frame Upload(const std::string& device, uint32_t mapId, uint32_t score, const std::string& name = "Hero.abcd",
                             uint32_t playerId = 1000)
{
    C2G_UploadScore record;
    record.SetIMEI(device);
    record.SetMyName(name);
    record.mMapId = mapId;
    record.mScore = score;
    record.mHeroId = 20001;
    record.mHeroLvl = 3;
    record.mGunId = 30001;
    record.mGunLvl = 7;
    record.GenVerify();
    return Request(5014, playerId, record);
}

/// The reply's record as the game reads it; the whole payload must be read.
template <typename T>
T Decode(const netpeer::Frame& reply)
{
    T record;
    EXPECT_EQ(record.SetBytes(reply.payload, 0), static_cast<int32_t>(reply.payload.size()));
    return record;
}

}  // namespace localserver::testing
