/*
 * Shows the upgrade dialog for server records of different operation types and checks what its
 * buttons do: open an address, ask the game to quit, or close. Showing a record also stores it,
 * and the answer later works on that stored record, so ShowUpgradeDialogByG2CData has to come
 * before Answer. A launcher that only records replaces the real one, so no browser starts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MetaTestEnv.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "foundation/StringEx.h"
#include "meta/LogicVerUpgrade.h"
#include "net/messages/G2C_ServerInfo.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIPSysMsgDlg.h"

class VerUpgradeTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // A fresh instance forgets the stored record and that a dialog was shown, both of which
        // would otherwise carry over between tests.
        LogicVerUpgrade::instance() = LogicVerUpgrade();
        // During the first game no upgrade dialog appears, so this has to be off for the others to
        // show one.
        Info().pIsFirstInGame(false);
        engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    void TearDown() override {
        // The launcher holds a pointer to this fixture and must not outlive it; the quit request
        // is global and would reach the next test.
        engine::UrlOpener::SetLauncher(nullptr);
        engine::Application::ResetQuit();
        MetaTest::TearDown();
    }
    static std::shared_ptr<G2C_ServerInfo> Record(uint8_t opType, const std::string& url = "https://example.com/kivo") {
        auto record = std::make_shared<G2C_ServerInfo>();
        record->mOPType = opType;
        // The record carries both texts as Unicode bytes, as the message from the server does, so
        // they pass through the conversion on their way to the dialog.
        KivoUtility::StringEx::ToUnicodeByte(url, record->mUrl);
        KivoUtility::StringEx::ToUnicodeByte("A new version is out", record->mTipMsg);
        return record;
    }
    static LogicVerUpgrade& Upgrade() { return LogicVerUpgrade::instance(); }
    static UIPSysMsgDlg* Dialog() { return UISystem::instance().GetUIPage<UIPSysMsgDlg>(); }
    // Calls the dialog's handler directly. A result of true lets the dialog close, false keeps it
    // open.
    static bool Answer(int32_t button) { return Upgrade().OnSysMsgDlg(Dialog(), 0, button, Upgrade().pG2CData()); }

    std::vector<std::string> opened;
};

TEST_F(VerUpgradeTest, WithoutARecordNothingShowsEachTime) {
    for (int i = 0; i < 2; ++i) {
        Upgrade().ShowUpgradeDialogByG2CData(Upgrade().pG2CData());
        EXPECT_EQ(Dialog(), nullptr);
    }
    // A call without a record does not use up the one showing per run, so a record that comes
    // later can still appear.
    EXPECT_FALSE(Upgrade().bWasShow);
}

TEST_F(VerUpgradeTest, AnOptionalUpgradeOffersOkAndCancelOncePerRun) {
    Upgrade().ShowUpgradeDialogByG2CData(Record(LogicVerUpgrade::OP_OPTIONAL));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->pCreatedStyle(), ESysMsgDlg::OKCANCEL);
    EXPECT_EQ(Dialog()->pTextContain()->GetText(), "A new version is out");
    EXPECT_FALSE(Answer(ESysMsgDlgBtn::OK)) << "OK opens the address and stays";
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/kivo"});
    EXPECT_TRUE(Answer(ESysMsgDlgBtn::CANCEL));
    EXPECT_EQ(opened.size(), 1u);
    // The old dialog has to go first; otherwise the null check below would find it instead of
    // testing the second call.
    UISystem::instance().DeleteUIPage(Dialog());
    Upgrade().ShowUpgradeDialogByG2CData(Record(LogicVerUpgrade::OP_OPTIONAL));
    EXPECT_EQ(Dialog(), nullptr) << "once per run";
}

TEST_F(VerUpgradeTest, EachOperationShowsAndAnswersByItsType) {
    struct Case {
        uint8_t op;
        bool dialog;
        bool quits;
        bool opens;
    };
    // Operations 0 and 4 quit on OK, 3 opens the address, and 1 shows nothing at all.
    for (const Case& c : std::vector<Case>{{0, true, true, false}, {1, false, false, false}, {3, true, false, true},
                                           {4, true, true, false}}) {
        SCOPED_TRACE(int(c.op));
        // The dialog shows once per run, so without a new instance each case after the first one
        // shown would stay empty.
        LogicVerUpgrade::instance() = LogicVerUpgrade();
        opened.clear();
        Upgrade().ShowUpgradeDialogByG2CData(Record(c.op));
        ASSERT_EQ(Dialog() != nullptr, c.dialog);
        if (!c.dialog) continue;
        EXPECT_EQ(Dialog()->pCreatedStyle(), ESysMsgDlg::OK);
        EXPECT_FALSE(Answer(ESysMsgDlgBtn::OK)) << "the dialog stays";
        EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        // Quit request and dialog are cleared for each case, or the next one would see the results
        // of this one.
        engine::Application::ResetQuit();
        UISystem::instance().DeleteUIPage(Dialog());
    }
}

TEST_F(VerUpgradeTest, NeverDuringTheFirstGameAndNeverToAnAddressThatIsNotTheWeb) {
    Info().pIsFirstInGame(true);
    Upgrade().ShowUpgradeDialogByG2CData(Record(LogicVerUpgrade::OP_OPEN, "ftp://x"));
    EXPECT_EQ(Dialog(), nullptr);
    Info().pIsFirstInGame(false);
    // The record refused during the first game was still stored, and that attempt did not count as
    // the showing of this run, so it appears now.
    Upgrade().ShowUpgradeDialogByG2CData(Upgrade().pG2CData());
    ASSERT_NE(Dialog(), nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(Answer(ESysMsgDlgBtn::OK));
    // The address is checked when OK is pressed, not when the dialog is shown: the launcher is
    // never reached and the refusal is logged.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Has("Refused to open address: ftp://x"));
}
