/*
 * Gives the race one archive to read at all times: the installed one, or a built-in new player
 * while none is installed. The installed pointer is not owned here, so replacing it destroys
 * nothing.
 */
#include "race/IRaceArchive.h"

namespace {

constexpr uint32_t DEFAULT_CHARACTER_ID = 20001;

/// A player who has never played: the driver every new player owns, nothing else.
class NewPlayer : public IRaceArchive {
public:
    NewPlayer() {
        auto driver = std::make_shared<RaceItemRecord>();
        driver->mItemId = DEFAULT_CHARACTER_ID;
        driver->mCount = 1;
        driver->mCharacterLevel = 1;
        // The record is filled first and then kept as const, so every caller can share it without
        // changing it.
        mDriver = driver;
    }
    uint32_t GetCurGunId() const override { return 0; }
    uint32_t GetCurCharacterId() const override { return DEFAULT_CHARACTER_ID; }
    uint32_t GetCurPetId() const override { return 0; }
    std::shared_ptr<const RaceItemRecord> GetItemArchiveInfo(uint32_t itemId) const override {
        return itemId == DEFAULT_CHARACTER_ID ? mDriver : nullptr;
    }
    uint32_t GetSkillLevel(uint32_t) const override { return 0; }
    uint32_t GetGunDps(uint32_t) const override { return 0; }

private:
    std::shared_ptr<const RaceItemRecord> mDriver;
};

IRaceArchive* gInstalled = nullptr;

}  // namespace

IRaceArchive& IRaceArchive::Current() {
    // Built on the first call, even when an archive is installed.
    static NewPlayer newPlayer;
    return gInstalled ? *gInstalled : newPlayer;
}

void IRaceArchive::Install(IRaceArchive* archive) { gInstalled = archive; }
