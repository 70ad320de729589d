/*
 * Shows the upgrade dialog for a server-information record and carries out the player's answer.
 * The record travels with the dialog as its user data, so OnSysMsgDlg acts on the record that was
 * shown, even if mG2CData has been replaced since.
 */
#include "meta/LogicVerUpgrade.h"

#include <utility>

#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Application.h"
#include "engine/device/UrlOpener.h"
#include "foundation/Singleton.h"
#include "net/messages/G2C_ServerInfo.h"
#include "ui/UIPSysMsgDlg.h"

LogicVerUpgrade& LogicVerUpgrade::instance() { return Singleton<LogicVerUpgrade>::Instance(); }

bool LogicVerUpgrade::isInstanceExist() { return Singleton<LogicVerUpgrade>::IsLoadInstance(); }

void LogicVerUpgrade::ShowUpgradeDialogByG2CData(std::shared_ptr<G2C_ServerInfo> g2cData) {
    // Stored before the checks, so pG2CData gives the latest record even when no dialog follows.
    mG2CData = std::move(g2cData);
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    if (bWasShow || !mG2CData || (info && info->pIsFirstInGame())) return;
    if (mG2CData->mOPType == OP_NONE) return;
    const ESysMsgDlg style = mG2CData->mOPType == OP_OPTIONAL ? ESysMsgDlg::OKCANCEL : ESysMsgDlg::OK;
    UIPSysMsgDlg::Show(this, "", mG2CData->GetTipMsg(), 0, style, mG2CData);
    // Set only after a dialog was really shown; a call turned away above does not use up the one
    // showing.
    bWasShow = true;
}

bool LogicVerUpgrade::OnSysMsgDlg(UIPageCore*, int32_t, int32_t btnID, const std::any& userData) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* record = std::any_cast<std::shared_ptr<G2C_ServerInfo>>(&userData);
    if (!record || !*record) return true;
    const G2C_ServerInfo& info = **record;
    switch (info.mOPType) {
        case OP_QUIT:
        case OP_QUIT_TOO: engine::Application::RequestQuit(); break;
        case OP_OPTIONAL:
            if (btnID != ESysMsgDlgBtn::OK) return true;
            engine::UrlOpener::Open(info.GetUpgradeUrl());
            break;
        case OP_OPEN: engine::UrlOpener::Open(info.GetUpgradeUrl()); break;
        default: break;
    }
    return false;
}
