/*
 * Game client and server share one process but talk over a real port: the fixture opens the
 * database, starts the listener and points the client at it. The test then submits a message,
 * pumps until the reply is in, and checks the tip, the stored text and the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/support/GameProcess.h"
#include "game/meta/ServerServiceFixture.h"
#include "localserver/GameService.h"
#include "localserver/LocalDatabase.h"
#include "localserver/LocalServer.h"
#include "localserver/SwitchFile.h"

// The meta-game's customer-service message against the local server's game service, in-process: the server
// keeps the message and confirms it, and the game closes the page.
namespace {

class CustomServiceAgainstLocalServer : public ServerServiceTest {
protected:
    void SetUp() override {
        ServerServiceTest::SetUp();
        ASSERT_FALSE(mDatabase.Open(mFolder.Path() / "server.db"));
        ASSERT_FALSE(mServer.Listen("game", 0, mService));
        // Listening on port 0 takes any free port, so the client learns the real one only after
        // Listen.
        NetCodeMgr::instance()->m_GSPort = mServer.Port("game");
    }

    kivo::testing::ScratchFolder mFolder;
    localserver::LocalDatabase mDatabase;
    localserver::GameService mService{mDatabase, localserver::SwitchFile()};
    // Members are destroyed in reverse order, so the server goes before the service it was given,
    // and the service before its database.
    localserver::LocalServer mServer{NetMessage::GetMask()};
};

TEST_F(CustomServiceAgainstLocalServer, TheMessageIsKeptAndConfirmedAndThePageCloses) {
    ShowStandIn(LogicCustomService::PAGE_NAME);
    LogicCustomService::instance().BeginSubmit("The third bend needs a rail");
    ASSERT_TRUE(Pump([] { return !LogicCustomService::instance().mRequest.IsWaiting(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("CS.Submit.Tips")});
    EXPECT_EQ(mDatabase.ServiceMessages(PLAYER_ID), std::vector<std::string>{"The third bend needs a rail"});
    // The page is checked only after a little more game time has passed.
    Advance(0.2f);
    EXPECT_FALSE(PageVisible(LogicCustomService::PAGE_NAME));
}

}  // namespace
