/*
 * Routes the host's answers to the dialog held in mCallRpcDialog and turns the request to end the
 * game into an engine quit. Each answer handler runs its matching callback, and the dialog stays
 * awaited until one returns true.
 */
#include "app/rpc/LogicRpcInvoker.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/Singleton.h"

LogicRpcInvoker& LogicRpcInvoker::instance() { return Singleton<LogicRpcInvoker>::Instance(); }

void LogicRpcInvoker::RequestExitApplication() {
    engine::Log::Info("LogicRpcInvoker: the host is asked to end the game");
    engine::Application::RequestQuit();
}

bool LogicRpcInvoker::isInstanceExist() { return Singleton<LogicRpcInvoker>::IsLoadInstance(); }

void LogicRpcInvoker::OnOKButtonCallBack() {
    // The local copy shares ownership, so the dialog outlives its own callback even when that
    // callback calls ClearDialog. A missing dialog or an unset callback leaves the answer unused.
    auto dialog = mCallRpcDialog;
    if (dialog && dialog->mOKCallBack && dialog->mOKCallBack(dialog->mObject)) mCallRpcDialog.reset();
}

void LogicRpcInvoker::OnCancelButtonCallBack() {
    auto dialog = mCallRpcDialog;
    if (dialog && dialog->mCancelCallBack && dialog->mCancelCallBack(dialog->mObject)) mCallRpcDialog.reset();
}

void LogicRpcInvoker::OnSingleChoiceCallBack(const std::string& choice) {
    auto dialog = mCallRpcDialog;
    if (dialog && dialog->mSingleChoiceCallBack && dialog->mSingleChoiceCallBack(choice, dialog->mObject))
        mCallRpcDialog.reset();
}

void LogicRpcInvoker::OnEditChangeCallBack(const std::string& text) {
    auto dialog = mCallRpcDialog;
    if (dialog && dialog->mEditChangeCallBack && dialog->mEditChangeCallBack(text)) mCallRpcDialog.reset();
}
