/*
 * Reads and writes four play counters straight in the current archive store, each under its own
 * key. No copy is kept here, so a getter asks the store on every call.
 */
#include "data/archive/LocalStorgeConst.h"

#include "data/archive/ArchiveStore.h"

int32_t LocalStorgeConst::GetEnterGameCount() { return ArchiveStore::Current().GetInt(ENTER_GAME_COUNT, 0); }
int32_t LocalStorgeConst::GetRate() { return ArchiveStore::Current().GetInt(RATE, 0); }
int32_t LocalStorgeConst::GetPlayCount() { return ArchiveStore::Current().GetInt(PLAY_COUNT, 0); }
int32_t LocalStorgeConst::GetWinCount() { return ArchiveStore::Current().GetInt(WIN_COUNT, 0); }
// Savers replace the stored value; to count one more, the caller reads, adds one and saves.
void LocalStorgeConst::SaveEnterGameCount(int32_t value) { ArchiveStore::Current().SetInt(ENTER_GAME_COUNT, value); }
void LocalStorgeConst::SaveRate(int32_t value) { ArchiveStore::Current().SetInt(RATE, value); }
void LocalStorgeConst::SavePlayCount(int32_t value) { ArchiveStore::Current().SetInt(PLAY_COUNT, value); }
void LocalStorgeConst::SaveWinCount(int32_t value) { ArchiveStore::Current().SetInt(WIN_COUNT, value); }
