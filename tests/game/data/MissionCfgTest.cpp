/*
 * Checks mission rows after a full load: how fields and their defaults are read, how race mode
 * names are mapped, how missions are grouped into chapters, and how locks and unlock conditions
 * follow the player's archive. The mission table supplies the static rows, while a FakeArchive
 * supplies stars and lock flags that the tests change between calls. Lock flags are mirrored into
 * the rows by RefreshIsLock, whereas the unlock check takes the next row from registration order
 * and compares its needs with the archive.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "FakeArchive.h"
#include "data/DataHooks.h"
#include "data/ItemSystem.h"
#include "engine/core/Log.h"
#include "foundation/ConfigXml.h"

namespace {

// The unnamed namespace keeps this helper local, so the function of the same name in the item
// system tests does not clash with it.
std::vector<uint32_t> Ids(const std::vector<ItemInfoPtr>& items) {
    std::vector<uint32_t> ids;
    for (const auto& item : items) ids.push_back(item->mItemId);
    return ids;
}

class MissionCfgTest : public ::testing::Test {
protected:
    void SetUp() override { items.DoInitialize(); }
    // Dereferences both the item and its mission record, so the id must belong to a loaded
    // mission. The reference is to the registered record itself, which is why a later
    // RefreshIsLock is visible through it.
    MissionCfg& Mission(uint32_t id) { return *items.GetItemInfo(id)->missionCfg; }
    MissionCfgMgr& Missions() { return items.pMissionCfgMgr(); }

    // Members are destroyed in reverse order, so the item system goes first while the environment
    // and the archive still exist.
    DataTestEnv env;
    FakeArchive archive;
    ItemSystem items;
};

TEST_F(MissionCfgTest, AFullRowReadsEveryField) {
    const MissionCfg& m = Mission(1);
    EXPECT_EQ(m.mChapterID, 1u);
    EXPECT_EQ(m.mMissionShowId, 1u);
    EXPECT_EQ(m.mChapterTitle, "chapter_1");
    EXPECT_EQ(items.GetItemInfo(1)->mDesc, "Mission.Desc");
    // The description key is kept on the shared item record; the mission record has a field of the
    // same name that loading leaves empty.
    EXPECT_TRUE(m.mDesc.empty());
    EXPECT_TRUE(m.mIsBoss);
    EXPECT_TRUE(m.mIsBackwardScene);
    EXPECT_FALSE(m.mIsEndless);
    EXPECT_EQ(m.mSceneName, "shouji01");
    EXPECT_EQ(m.pRealRaceMode(), ERaceMode::JingSuSaiMode);
    EXPECT_EQ(m.mTotalLap, 3);
    EXPECT_FLOAT_EQ(m.mDeadline, 60.0f);
    EXPECT_FLOAT_EQ(m.mTimeLimit, 90.0f);
    EXPECT_EQ(m.mFirstPassAwardCoin, 500);
    EXPECT_EQ(m.mFirstPassAwardCrystal, 2);
    EXPECT_EQ(m.mFirstPassAwardFragment, 1);
    EXPECT_EQ(m.mCommonAwardCoin, 100);
    EXPECT_EQ(m.mCommonAwardCrystal, 1);
    EXPECT_EQ(m.mBetterDPS, 2500u);
    EXPECT_EQ(m.mWeatherResId, 2);
    // The star conditions store keys and show texts; the third is formatted with its seconds.
    EXPECT_EQ(m.mStarCond1Desc, "Star.1");
    EXPECT_EQ(m.pStarCond1Desc(), "Win the race");
    EXPECT_EQ(m.pStarCond2Desc(), "Star.Missing");
    EXPECT_EQ(m.pStarCond3Desc(), "Finish within 30 s");
    EXPECT_EQ(m.pRealChapterDesc(), "The first chapter");
    EXPECT_EQ(m.pRealChapterTitle(), "chapter_1");
    EXPECT_TRUE(items.GetItemInfo(1000)->missionCfg->mIsEndless);
}

TEST_F(MissionCfgTest, DefaultsOfMissingAndOfEmptyElements) {
    // The expected values differ between the two rows in every column, so a mix-up of the two
    // kinds of default shows at once.
    struct Case {
        uint32_t id;
        int32_t laps;
        float deadline, timeLimit, thirdSeconds;
    };
    // 2: no children, the record's defaults; 3: empty elements, the getters' defaults.
    for (const Case& c : {Case{2, 1, 0.0f, 100.0f, 100.0f}, Case{3, -1, 100.0f, 0.0f, 0.0f}}) {
        const MissionCfg& m = Mission(c.id);
        EXPECT_EQ(m.mTotalLap, c.laps) << c.id;
        EXPECT_FLOAT_EQ(m.mDeadline, c.deadline) << c.id;
        EXPECT_FLOAT_EQ(m.mTimeLimit, c.timeLimit) << c.id;
        // In both rows the seconds of the third star equal the time limit: 100 for mission 2 and 0
        // for mission 3.
        EXPECT_FLOAT_EQ(m.mStarCond3Seconds, c.thirdSeconds) << c.id;
        EXPECT_TRUE(m.mIsLock) << c.id;
        EXPECT_EQ(m.pRealRaceMode(), ERaceMode::None) << c.id;
    }
    // Mission 2 has 100 seconds but no text key, so there is nothing to format and the result is
    // empty. Mission 3 has the text and formats its 0 seconds.
    EXPECT_EQ(Mission(2).pStarCond3Desc(), "");
    EXPECT_EQ(Mission(3).pStarCond3Desc(), "Finish within 0 s");
    // Lap stood before SceneName: the scene is read, the laps never.
    EXPECT_EQ(Mission(4).mSceneName, "shouji02");
    EXPECT_EQ(Mission(4).mTotalLap, 1);
    EXPECT_EQ(Mission(4).pRealRaceMode(), ERaceMode::TaoTaiSaiMode);
    EXPECT_EQ(Mission(4).mNeedStarCnt, 5u);
}

TEST(MissionRaceMode, NamesComparedExactly) {
    // The last three names are near misses: different case, the enumerator's own name, and empty
    // text. All give None, so the config has to use the short names exactly.
    const std::vector<std::pair<std::string, ERaceMode>> cases = {
        {"JingSuSai", ERaceMode::JingSuSaiMode}, {"TaoTaiSai", ERaceMode::TaoTaiSaiMode},
        {"DuiKangSai", ERaceMode::DuiKangSaiMode}, {"XianShiSai", ERaceMode::XianShiSaiMode},
        {"TiaoZhanSai", ERaceMode::TiaoZhanSaiMode}, {"jingsusai", ERaceMode::None},
        {"JingSuSaiMode", ERaceMode::None}, {"", ERaceMode::None},
    };
    for (const auto& [name, mode] : cases) {
        MissionCfg m;
        m.pRaceModeString(name);
        EXPECT_EQ(m.pRealRaceMode(), mode) << name;
    }
}

TEST_F(MissionCfgTest, ChapterQueriesLeaveOutEndlessMapsEvenWithAChapterId) {
    EXPECT_EQ(Ids(Missions().GetAllList()), (std::vector<uint32_t>{1, 2, 3, 4, 5, 1000, 6, 7}));
    // Chapters 1, 2, 9 (mission 6) and 3; the endless map's chapter 9 counts only through mission 6.
    EXPECT_EQ(Missions().GetChapterCnt(), 4u);
    EXPECT_EQ(Ids(Missions().GetListByChapterId(1)), (std::vector<uint32_t>{1, 2, 3}));
    // The challenge-mode row of chapter 2 is left out, as is the endless map of chapter 9.
    EXPECT_EQ(Ids(Missions().GetListByChapterId(2)), std::vector<uint32_t>{4});
    EXPECT_EQ(Ids(Missions().GetListByChapterId(9)), std::vector<uint32_t>{6});
    EXPECT_TRUE(Missions().GetListByChapterId(42).empty());

    // The title and description come from the chapter's first row, the endless map included.
    std::vector<std::string> asked;
    // The hook notes each sprite name it is asked for and always supplies a sprite. Chapter 42 has
    // no row, so it yields no title and never reaches the hook, which is why two names are
    // recorded for three calls.
    DataHooks::SetSpriteSource([&](const std::string& name) -> std::optional<engine::SpriteInfo> {
        asked.push_back(name);
        return engine::SpriteInfo{};
    });
    EXPECT_TRUE(Missions().GetChapterTitleByChapterId(9).has_value());
    EXPECT_TRUE(Missions().GetChapterTitleByChapterId(1).has_value());
    EXPECT_FALSE(Missions().GetChapterTitleByChapterId(42).has_value());
    // The hook refers to a local vector and would outlive it if it stayed set.
    DataHooks::SetSpriteSource(nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"endless_title", "chapter_1"}));
    EXPECT_EQ(Missions().GetChapterDescByChapterId(1), "The first chapter");
    EXPECT_EQ(Missions().GetChapterDescByChapterId(9), "Endless.Desc");
    EXPECT_EQ(Missions().GetChapterDescByChapterId(42), "");
}

TEST_F(MissionCfgTest, LockFlagsMirrorTheArchive) {
    // The arguments are mission id, stars and lock flag, so mission 1 has three stars and is open
    // while mission 2 is locked.
    archive.AddMission(1, 3, 0);
    archive.AddMission(2, 0, 1);
    Missions().RefreshIsLock();
    EXPECT_FALSE(Mission(1).mIsLock);
    EXPECT_TRUE(Mission(2).mIsLock);
    EXPECT_TRUE(Mission(3).mIsLock);  // no record
    archive.missions[1]->mIsLock = 1;
    archive.missions[2]->mIsLock = 0;
    // The second refresh reverses both flags, which shows that it copies the archive in both
    // directions and does not merely open missions.
    Missions().RefreshIsLock();
    EXPECT_TRUE(Mission(1).mIsLock);
    EXPECT_FALSE(Mission(2).mIsLock);
}

TEST_F(MissionCfgTest, UnlockCheckOfTheNextMission) {
    // Both outs start with a value, so finding them null after the call proves that the call
    // cleared them.
    std::shared_ptr<MissionArchiveInfo> nextArchive = std::make_shared<MissionArchiveInfo>();
    ItemInfoPtr nextInfo = items.GetItemInfo(1);
    archive.AddMission(7, 3, 0);
    // The last mission: no next row, both outs null.
    EXPECT_FALSE(Missions().IfCanUnlockNextMission(7, nextArchive, nextInfo));
    EXPECT_EQ(nextArchive, nullptr);
    EXPECT_EQ(nextInfo, nullptr);

    // Needs of 0: true once both records exist.
    archive.AddMission(1, 0, 0);
    EXPECT_FALSE(Missions().IfCanUnlockNextMission(1, nextArchive, nextInfo));
    // The next row is handed out even though the answer is false, because it was found and only
    // the archive record of mission 2 is missing. A caller cannot take a filled row as permission
    // to unlock.
    EXPECT_EQ(nextInfo, items.GetItemInfo(2));
    EXPECT_EQ(nextArchive, nullptr);
    archive.AddMission(2, 0, 1);
    EXPECT_TRUE(Missions().IfCanUnlockNextMission(1, nextArchive, nextInfo));
    EXPECT_EQ(nextArchive, archive.missions[2]);

    // Mission 4 needs 5 stars in all and 2 on mission 3.
    archive.AddMission(4, 0, 1);
    struct Case {
        uint32_t allStars, previousStars;
        bool can;
    };
    // Both needs must be met, and meeting one exactly is enough. 4 stars in all fail against 5, 1
    // star on mission 3 fails against 2, and 5 with 2 passes.
    for (const Case& c : {Case{4, 2, false}, Case{5, 1, false}, Case{5, 2, true}, Case{9, 3, true}}) {
        archive.allStars = c.allStars;
        archive.AddMission(3, c.previousStars, 0);
        EXPECT_EQ(Missions().IfCanUnlockNextMission(3, nextArchive, nextInfo), c.can) << c.allStars << "/" << c.previousStars;
    }
}

TEST(MissionCfgLoad, SectionFoundFromTheDocumentStartAndRepeatsLogged) {
    DataTestEnv env;
    // DoInitialize is not called, so mission 1 can only come from the document passed in below.
    ItemSystem items;
    ConfigXml doc("Config/ItemInfo/ItemInfo");
    engine::LogCapture log;
    EXPECT_TRUE(items.pMissionCfgMgr().LoadConfig(doc));
    EXPECT_TRUE(log.Has("Item repeat: 1"));
    EXPECT_EQ(items.GetItemInfo(1)->missionCfg->mChapterID, 1u);  // the first row of id 1 stays
    ConfigXml other("Config/Items/NoCharacters");
    EXPECT_FALSE(items.pMissionCfgMgr().LoadConfig(other));
    EXPECT_TRUE(log.Has("can not find node: MissionCfg"));
}

}  // namespace
