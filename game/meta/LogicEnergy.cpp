/*
 * Regenerates energy from the wall clock against a due time kept in the archive. DoInitialize and
 * DoUpdate both pull a far-off due time near, then either show the remaining wait or let CatchUp
 * pay what is due. The flag ifEnergyFull stops the tick, so a change of the energy must be
 * followed by checkEnergy for regeneration to resume.
 */
#include "meta/LogicEnergy.h"

#include <algorithm>

#include "data/ItemSystem.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "foundation/TimeHelper.h"
#include "meta/LogicBuySystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
uint32_t Now() { return KivoUtility::TimeHelper::GetTotalSecondsFromOrg(); }

}  // namespace

LogicEnergy& LogicEnergy::instance() { return Singleton<LogicEnergy>::Instance(); }

bool LogicEnergy::isInstanceExist() { return Singleton<LogicEnergy>::IsLoadInstance(); }

// Updates the loaded record and the store together but does not save; BringDueTimeNear and CatchUp
// call Save afterwards.
void LogicEnergy::StoreDueTime(uint32_t due) {
    Archive().pPlayerArchiveInfo()->pAddEnergyNextTime(due);
    ArchiveStore::Current().SetUInt(LocalStorgeConst::ADD_ENERGY_TI, due);
}

void LogicEnergy::BringDueTimeNear(uint32_t now) {
    // Added in 64 bits so the sum cannot wrap. With now at 1000, a due time of 5000 becomes 1010,
    // while 1007 is left alone.
    uint64_t latest = static_cast<uint64_t>(now) + NEXT_ADD_ENERGY_SECONDS;
    if (Archive().pPlayerArchiveInfo()->pAddEnergyNextTime() <= latest) return;
    SimpleLSManager::SaveScope scope;
    StoreDueTime(static_cast<uint32_t>(latest));
    ArchiveStore::Current().Save();
}

// Needs now to be at or past the due time, or the unsigned subtraction wraps.
void LogicEnergy::CatchUp(uint32_t now) {
    PlayerArchiveInfo& info = *Archive().pPlayerArchiveInfo();
    uint32_t due = info.pAddEnergyNextTime();
    // The due point itself is the extra 1: due at 1000 and now 1025 gives 25 / 10 + 1 = 3 points.
    uint64_t points = (now - due) / NEXT_ADD_ENERGY_SECONDS + 1;
    uint32_t energy = Archive().GetEnergy();
    SimpleLSManager::SaveScope scope;
    // Bought energy can exceed the cap, and then the room is 0 instead of a wrapped number. At 98
    // energy with 3 points due, only 2 are paid and the flag is set.
    uint64_t room = energy < REGEN_CAP ? REGEN_CAP - energy : 0;
    uint64_t paid = std::min(points, room);
    if (paid > 0) Archive().UpdateEnergy(static_cast<int32_t>(paid), true);
    // The next point waits a whole step from now, stored with the energy: a restart pays nothing twice.
    StoreDueTime(now + NEXT_ADD_ENERGY_SECONDS);
    ArchiveStore::Current().Save();
    mRemainTime = static_cast<float>(NEXT_ADD_ENERGY_SECONDS);
    if (energy + paid >= REGEN_CAP) ifEnergyFull = true;
}

void LogicEnergy::DoInitialize() {
    if (!Archive().pPlayerArchiveInfo()) return;
    if (Archive().GetEnergy() >= REGEN_CAP) {
        ifEnergyFull = true;
        return;
    }
    ifEnergyFull = false;
    uint32_t now = Now();
    // Must run before the due time is read, as it may rewrite it.
    BringDueTimeNear(now);
    uint32_t next = Archive().pPlayerArchiveInfo()->pAddEnergyNextTime();
    if (now < next) {
        mRemainTime = static_cast<float>(next - now);
        return;
    }
    CatchUp(now);
}

void LogicEnergy::DoUpdate(float deltaTime) {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    if (!info) return;
    if (ifEnergyFull) {
        mRemainTime = static_cast<float>(NEXT_ADD_ENERGY_SECONDS);
        return;
    }
    // The wall clock decides, whatever the time scale or a suspension did to the frames.
    uint32_t now = Now();
    BringDueTimeNear(now);
    uint32_t due = info->pAddEnergyNextTime();
    if (now < due) {
        // The countdown the top bar shows runs on the frame time; where it falls out of step with the due
        // time (a fresh wait, a paused race, a clock change) it shows the wall clock's wait.
        mRemainTime -= deltaTime;
        auto wait = static_cast<float>(due - now);
        // With 7 seconds left by the clock, a countdown of 9 or one that has reached 0 is set to
        // 7.
        if (mRemainTime <= 0.0f || mRemainTime > wait) mRemainTime = wait;
        return;
    }
    CatchUp(now);
    if (MetaPages::IsLive("UIPMainTop")) MetaHooks::Current().mUIPMainTopRefreshUI_Energy();
}

void LogicEnergy::checkEnergy() {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    if (!info) return;
    if (Archive().GetEnergy() >= REGEN_CAP) {
        ifEnergyFull = true;
        return;
    }
    ifEnergyFull = false;
    uint32_t now = Now();
    // While energy is full the due time is not moved on. Without a fresh wait, a due time 100
    // seconds old would pay 11 points in the next tick. One still ahead is kept, so spending again
    // does not prolong the wait.
    if (now >= info->pAddEnergyNextTime()) StoreDueTime(now + NEXT_ADD_ENERGY_SECONDS);
}

void LogicEnergy::RequestBuyEnergy() {
    // Nothing is bought when the energy item is not configured.
    if (!ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::ENERGY_ITEM_ID)) return;
    EPayResultCode result =
        LogicBuySystem::instance().BuyItem(PlayerArchiveMgr::ENERGY_ITEM_ID, EItemType::Energy, 100, EPayType::Diamond);
    if (result != EPayResultCode::PC_SUCCESS) return;
    MetaTips::Show("Buy.Item.Succeed.NoName");
    MetaPages::PlayGetRewardSound();
}
