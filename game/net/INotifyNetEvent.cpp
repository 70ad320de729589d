/*
 * Removes a dying listener from the manager, if that still exists.
 */
#include "net/INotifyNetEvent.h"

#include "net/NetMgr.h"

INotifyNetEvent::~INotifyNetEvent()
{
    if (NetMgr::isInstanceExist()) NetMgr::instance().UnregINotifyEvent(this);
}
