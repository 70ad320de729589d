/*
 * Builds the score upload of an endless run. The constructor fills the device id, platform and
 * package signature, and the caller adds the name and the run's figures. GenVerify then digests
 * those figures with the salt, and Fields packs the stored digest without recomputing it. A score
 * field changed after GenVerify therefore no longer matches its check value.
 */
#include "net/messages/C2G_UploadScore.h"

#include <algorithm>

#include "foundation/Common.h"
#include "foundation/MD5Create.h"
#include "foundation/StringEx.h"
#include "foundation/StringHelper.h"
#include "net/NetClientInfo.h"
#include "net/NetSettings.h"
#include "net/messages/PkgSign.h"

C2G_UploadScore::C2G_UploadScore()
{
    SetIMEI(KivoUtility::Common::GetIMEICode());
    m_SPId = static_cast<uint32_t>(NetClientInfo::instance().mSpId);
    mPkgSign = PkgSign::FromSettings();
}

void C2G_UploadScore::Fields(NetFieldVisitor& visitor)
{
    visitor(mName);
    visitor(mUserId);
    visitor(m_SPId);
    visitor(mScore);
    visitor(mMapId);
    visitor(mBattleTime);
    visitor(mHeroId);
    visitor(mHeroLvl);
    visitor(mGunId);
    visitor(mGunLvl);
    visitor(mVerify);
    visitor(mPkgSign);
}

void C2G_UploadScore::SetMyName(const std::string& text)
{
    if (!text.empty()) KivoUtility::StringEx::ToUnicodeByte(text, mName);
}

void C2G_UploadScore::SetIMEI(const std::string& text) { KivoUtility::StringEx::ToUTF8Byte(text, mUserId); }

void C2G_UploadScore::SetPkgSign(const std::string& text) { KivoUtility::StringEx::ToUTF8Byte(text, mPkgSign); }

void C2G_UploadScore::GenVerify()
{
    // The salt is a secret shared with the game server: neither it, the text nor the digest is logged.
    std::string text;
    // Order and lack of separators are part of the digest: score 1200, map 2 and time 95 begin the
    // text as "1200295".
    for (uint32_t value : {mScore, mMapId, mBattleTime, mHeroId, mHeroLvl, mGunId, mGunLvl}) text += std::to_string(value);
    text += NetSettings::instance().mScoreSalt;
    const std::vector<uint8_t> ascii = KivoUtility::StringHelper::ToASCIIByte(text);
    const std::string hex = MD5Create::instance().GetMD5Hash(std::string_view(reinterpret_cast<const char*>(ascii.data()), ascii.size()));
    // Zeroed first, so hex that does not parse leaves zeros and not an earlier digest. The copy
    // below is bounded by the field's 16 bytes.
    mVerify.fill(0);
    if (auto digest = KivoUtility::StringHelper::HexToByte(hex))
        std::copy_n(digest->begin(), std::min(digest->size(), mVerify.size()), mVerify.begin());
}
