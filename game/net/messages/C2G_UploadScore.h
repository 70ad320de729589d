#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/NetData.h"

/// A finished endless run's score (5014), 140 bytes. The caller sets the score fields, then GenVerify last,
/// just before packing.
class C2G_UploadScore : public NetData {
public:
    /// The device id, the sales platform and the package signature.
    C2G_UploadScore();
    void Fields(NetFieldVisitor& visitor) override;

    /// The name as UTF-16LE, cut at the field; an empty text leaves the field as it is.
    void SetMyName(const std::string& text);
    /// Writes the text's UTF-8 bytes over the user id. Nothing calls it.
    void SetIMEI(const std::string& text);
    /// Writes the text's UTF-8 bytes over the signature field. Nothing calls it.
    void SetPkgSign(const std::string& text);
    /// The check value: MD5 of the seven score fields in decimal, joined without separators, and the score
    /// salt.
    void GenVerify();

    std::array<uint8_t, 34> mName{};
    std::array<uint8_t, 42> mUserId{};
    uint32_t m_SPId = 0;
    uint32_t mScore = 0;
    /// The endless map number, 1 to 3.
    uint32_t mMapId = 0;
    /// Whole seconds of the run.
    uint32_t mBattleTime = 0;
    uint32_t mHeroId = 0;
    uint32_t mHeroLvl = 0;
    uint32_t mGunId = 0;
    /// The sum of the gun's four parameter levels.
    uint32_t mGunLvl = 0;
    std::array<uint8_t, 16> mVerify{};
    std::array<uint8_t, 16> mPkgSign{};
};
