/*
 * Sets the order of the head's fields on the wire, 4 bytes each; GetSize must match their sum.
 */
#include "net/PacketHead.h"

void PacketHead::Fields(NetFieldVisitor& visitor)
{
    visitor(mMsgId);
    visitor(mPlayerId);
    visitor(mResultCode);
}
