#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/app/support/GameProcess.h"
#include "localserver/LocalDatabase.h"

// Player and installation ids come from the server's own sequences, and a file written before they did
// forgets the numbers its clients made up.
namespace {

using localserver::LocalDatabase;

void RunSql(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

TEST(LocalDatabaseIds, AnOlderFileKeepsTheIdsItGaveAndForgetsTheNumbersItsClientsMadeUp)
{
    kivo::testing::ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "local-server.db";
    {
        LocalDatabase fresh;
        ASSERT_FALSE(fresh.Open(file));
    }
    // As the server before its own sequences left it: a client's 0xFFFFFFFF made the next players 0, 1, 2,
    // and a client's INT64_MAX stopped the installations.
    RunSql(file,
        "PRAGMA user_version = 0; INSERT INTO players VALUES (1000, 0), (1001, 0), (4294967295, 0), (0, 0), (1, 0), (2, 0);"
        "INSERT INTO ad_installations VALUES (1, 0), (2, 0), (9223372036854775807, 0);");
    LocalDatabase old;
    ASSERT_FALSE(old.Open(file));
    EXPECT_EQ(old.NewOrSamePlayer(1001), 1001u);
    EXPECT_EQ(old.NewOrSamePlayer(1), 1002u);
    EXPECT_EQ(old.NewOrSamePlayer(4294967295u), 1003u);
    EXPECT_EQ(old.NewOrSamePlayer(0), 1004u);
    EXPECT_EQ(old.NewOrSameInstallation(2), 2u);
    EXPECT_EQ(old.NewOrSameInstallation(INT64_MAX), 3u);
    EXPECT_EQ(old.NewOrSameInstallation(0), 4u);
    // Opened again, nothing more is forgotten.
    LocalDatabase again;
    ASSERT_FALSE(again.Open(file));
    EXPECT_EQ(again.NewOrSamePlayer(1003), 1003u);
    EXPECT_EQ(again.NewOrSameInstallation(3), 3u);
}

TEST(LocalDatabaseIds, WithEveryPlayerIdTakenANewPlayerGetsNoneAndTheLogSaysSo)
{
    kivo::testing::ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "local-server.db";
    {
        LocalDatabase fresh;
        ASSERT_FALSE(fresh.Open(file));
    }
    RunSql(file, "INSERT INTO players VALUES (4294967295, 0);");
    LocalDatabase full;
    ASSERT_FALSE(full.Open(file));
    engine::LogCapture log;
    EXPECT_EQ(full.NewOrSamePlayer(0), 0u);
    EXPECT_EQ(full.NewOrSamePlayer(4294967295u), 4294967295u);
    EXPECT_TRUE(log.Contains("every player id is taken"));
}

}  // namespace
