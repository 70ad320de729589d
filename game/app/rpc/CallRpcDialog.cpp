/*
 * Looks up the title and button labels once, at construction; callers may overwrite these strings
 * afterwards.
 */
#include "app/rpc/CallRpcDialog.h"

#include "foundation/TextSystem.h"

CallRpcDialog::CallRpcDialog()
    : mTitle(TextSystem::instance().pGameText().GetData("RPC.Dialog.Title")),
      mOKText(TextSystem::instance().pGameText().GetData("RPC.Dialog.Button.OK")),
      mCancelText(TextSystem::instance().pGameText().GetData("RPC.Dialog.Button.Cancel")) {}
