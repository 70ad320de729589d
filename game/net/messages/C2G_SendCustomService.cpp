/*
 * Packs the signature, taken at construction, ahead of the message. Until SetContent is called,
 * the message field is all zeros.
 */
#include "net/messages/C2G_SendCustomService.h"

#include "foundation/StringEx.h"
#include "net/messages/PkgSign.h"

C2G_SendCustomService::C2G_SendCustomService() : mPkgSign(PkgSign::FromSettings()) {}

void C2G_SendCustomService::Fields(NetFieldVisitor& visitor)
{
    visitor(mPkgSign);
    visitor(mContent);
}

void C2G_SendCustomService::SetContent(const std::string& text) { KivoUtility::StringEx::ToUnicodeByte(text, mContent); }
