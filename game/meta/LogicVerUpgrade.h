#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "ui/ISysMsgDlg.h"

class G2C_ServerInfo;

/// The version-upgrade dialog of a server-information record, once per run and never during the first
/// game. Nothing supplies the record at present, so the dialog never shows.
class LogicVerUpgrade : public ISysMsgDlg {
public:
    /// What the record's mOPType asks.
    static constexpr uint8_t OP_QUIT = 0;
    static constexpr uint8_t OP_NONE = 1;
    static constexpr uint8_t OP_OPTIONAL = 2;
    static constexpr uint8_t OP_OPEN = 3;
    static constexpr uint8_t OP_QUIT_TOO = 4;

    static LogicVerUpgrade& instance();
    static bool isInstanceExist();

    /// Keeps the record and shows its dialog: none for mOPType 1, OK and Cancel for 2, OK otherwise.
    /// Called each time the main menu becomes active.
    void ShowUpgradeDialogByG2CData(std::shared_ptr<G2C_ServerInfo> g2cData);
    /// The dialog's answer: 0 and 4 quit; 2 closes on any button but OK, and OK opens the upgrade address; 3
    /// opens it. Only the closing answer lets the dialog go.
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;

    const std::shared_ptr<G2C_ServerInfo>& pG2CData() const { return mG2CData; }

    std::shared_ptr<G2C_ServerInfo> mG2CData;
    /// The dialog was shown in this run.
    bool bWasShow = false;
};
