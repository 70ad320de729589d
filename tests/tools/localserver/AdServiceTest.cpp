/*
 * Hand-built request frames go straight to AdService and AdDirectoryService, with no socket
 * between, and the replies are decoded into the records the game uses. Each test has its own
 * scratch folder with the database, the list ads.txt and the video files. AdCatalog::Load turns
 * that folder into either a catalog or an error text, so the videos have to be written before the
 * list is loaded. The service then lists what the catalog holds and numbers installations from the
 * database.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ads/A2C_GetAds.h"
#include "ads/A2C_GetServerAddr.h"
#include "game/app/support/GameProcess.h"
#include "game/net/ReplyDecode.h"
#include "localserver/AdCatalog.h"
#include "localserver/AdService.h"
#include "localserver/LocalDatabase.h"
#include "netpeer/WireWriter.h"

// The local server's own ad service, served in-process and read with the game's records.
namespace {

using namespace localserver;
using netpeer::Frame;
using netpeer::WireWriter;

class LocalAdService : public ::testing::Test {
protected:
    // Open gives back something that tests false on success, hence the inverted assertion.
    void SetUp() override { ASSERT_FALSE(mDatabase.Open(mFolder.Path() / "server.db")); }
    void Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(mFolder.Path() / name, std::ios::binary) << text;
    }
    // The variant holds the loaded catalog or the text of the error, so callers must check which
    // one they got before using std::get.
    std::variant<std::unique_ptr<AdCatalog>, std::string> Catalog(const std::string& list) const
    {
        Write("ads.txt", list);
        return AdCatalog::Load(mFolder.Path());
    }
    static Frame AdsRequest(uint64_t installation)
    {
        return Frame{6501, 0, 0, WireWriter().I32(20010001).I32(1).U64(installation).Take()};
    }

    kivo::testing::ScratchFolder mFolder;
    LocalDatabase mDatabase;
};

TEST_F(LocalAdService, TheListServesTheFoldersVideosAndInstallationsGetIdsFromOneNeverTheClients)
{
    Write("a.kvid", "KVID1 length=6 title=A\n");
    Write("b.kvid", "KVID1 length=6 title=B\n");
    auto loaded = Catalog("# comment\n\n201 | 1 | Moto | com.kivo.moto | https://store.example/moto | a.kvid\n"
                          "202 | 3 | Drift | com.kivo.drift | https://store.example/drift | b.kvid\n");
    // The streamed std::get runs only when the assertion fails; on success the variant holds no
    // string and the call would throw.
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<AdCatalog>>(loaded)) << std::get<std::string>(loaded);
    const AdCatalog& catalog = *std::get<std::unique_ptr<AdCatalog>>(loaded);
    AdService server(mDatabase, catalog);

    std::vector<uint64_t> ids;
    // An id this server never gave out, the largest the database holds and one past it are new installations.
    for (uint64_t asked : std::initializer_list<uint64_t>{0, 0, 9, 0, 2, INT64_MAX, uint64_t(INT64_MAX) + 1, UINT64_MAX}) {
        LocalService::Answer answer = server.Serve(1, AdsRequest(asked));
        ASSERT_TRUE(answer.reply) << answer.log;
        auto reply = Decode<A2C_GetAds>(answer.reply->payload);
        ASSERT_TRUE(reply);
        // The ids are collected in asking order and compared as one sequence after the loop.
        ids.push_back(reply->m_InstanceId);
        ASSERT_EQ(reply->m_AdsList.size(), 2u);
        EXPECT_EQ(reply->m_AdsList[1].m_Id, 202);
        EXPECT_EQ(reply->m_AdsList[1].m_Version, 3);
        EXPECT_EQ(reply->m_AdsList[1].m_Addr, "https://store.example/drift");
        EXPECT_EQ(reply->m_AdsList[1].m_Url, "http://127.0.0.1:" + std::to_string(catalog.HttpPort()) + "/ads/b.kvid");
        EXPECT_EQ(reply->m_AdsList[1].m_FileName, "0_202_b.kvid");
    }
    // Asked 0, 0, 9 and 0 give 1 to 4; 2 was given out before and comes back as 2; the three huge
    // ids become 5, 6 and 7, so they do not move the sequence.
    EXPECT_EQ(ids, (std::vector<uint64_t>{1, 2, 3, 4, 2, 5, 6, 7}));

    // Status uploads are logged and never answered; a cut request is not answered either.
    LocalService::Answer status = server.Serve(1, Frame{6502, 0, 0, WireWriter().I32(20010001).I32(1).U64(1).I32(201).I32(3).I32(1).Take()});
    EXPECT_FALSE(status.reply);
    EXPECT_EQ(status.log, "6502 ad status from installation 1: ad 201 shown 3, clicked 1");
    // This payload stops after the first of the three fields that AdsRequest writes.
    EXPECT_FALSE(server.Serve(1, Frame{6501, 0, 0, WireWriter().I32(1).Take()}).reply);

    AdDirectoryService directory(13802);
    LocalService::Answer where = directory.Serve(1, Frame{6503, 0, 0, WireWriter().I32(20010001).U8(0).I32(1).I32(0).Take()});
    ASSERT_TRUE(where.reply);
    auto addr = Decode<A2C_GetServerAddr>(where.reply->payload);
    ASSERT_TRUE(addr);
    EXPECT_EQ(addr->GetIPText(), "127.0.0.1");
    EXPECT_EQ(addr->m_Port, 13802);
    EXPECT_FALSE(addr->m_IsThisConnect);
    // The directory leaves 6501, the list request, unanswered.
    EXPECT_FALSE(directory.Serve(1, Frame{6501, 0, 0, {}}).reply);
}

TEST_F(LocalAdService, ABadListLineOrVideoIsNamedWithItsLine)
{
    Write("a.kvid", "KVID1\n");
    struct Case {
        std::string list, message;
    } cases[] = {
        {"201 | 1 | Moto | p | s\n", ":1: expected id | version | name | package | store page | video file"},
        {"x | 1 | Moto | p | s | a.kvid\n", ":1: expected id"},
        {"\n201 | 1 | Moto | p | s | ../a.kvid\n", ":2: the video file must be a plain name"},
        {"201 | 1 | Moto | p | s | missing.kvid\n", "missing.kvid cannot be read"},
    };
    for (const Case& c : cases) {
        auto loaded = Catalog(c.list);
        ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.list;
        EXPECT_NE(std::get<std::string>(loaded).find(c.message), std::string::npos) << std::get<std::string>(loaded);
    }
}

}  // namespace
