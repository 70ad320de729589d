#pragma once

#include <memory>
#include <string>

#include "app/rpc/CallRpcDialog.h"

/// The game's calls to the Android host. On the desktop the host shows nothing, so every outward call
/// is empty but the request to end the game, which the desktop answers with the orderly quit; the answers
/// of an awaited dialog are still routed to its callbacks.
class LogicRpcInvoker {
public:
    static LogicRpcInvoker& instance();
    static bool isInstanceExist();

    /// Ask the host to end the game: on the desktop the orderly quit, which saves the store.
    void RequestExitApplication();
    void RequestCallPhone(const std::string& /*phoneNum*/) {}
    void NoSIM() {}
    void RequestPackageName() {}
    void RequestIMSICode() {}
    void RequestDeviceId() {}
    void onResume() {}
    void RequestSDKPause() {}
    void RequestOpenWebSite(const std::string& /*url*/) {}
    void CreateEditDialog(std::shared_ptr<CallRpcDialog> /*callSD*/) {}
    void CreateEditDialog(std::shared_ptr<CallRpcDialog> /*callSD*/, int /*textLength*/) {}
    void CreateNumEditDialog(std::shared_ptr<CallRpcDialog> /*callSD*/, int /*textLength*/) {}
    void CreateSingleChoiceDialog(std::shared_ptr<CallRpcDialog> /*callSD*/) {}
    /// Forget the awaited dialog.
    void ClearDialog() { mCallRpcDialog.reset(); }

    // The host's answers to the awaited dialog; a callback returning true ends the wait.
    void OnOKButtonCallBack();
    void OnCancelButtonCallBack();
    void OnSingleChoiceCallBack(const std::string& choice);
    void OnEditChangeCallBack(const std::string& text);

    /// The dialog whose answer is awaited (none on the desktop).
    std::shared_ptr<CallRpcDialog> mCallRpcDialog;
};
