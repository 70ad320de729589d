/*
 * Receives messages by registered name and passes them on: dialog answers to LogicRpcInvoker, SIM
 * data to SysParamMgr, SDK results to the floating tips, and the finish flag to the engine's quit
 * request. One live component does this: instance() creates it on demand, Awake records it in
 * mInstance, and OnDestroy clears that handle.
 */
#include "app/rpc/LogicRpcCollector.h"

#include <mutex>

#include "app/rpc/LogicRpcInvoker.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MessageRegistry.h"
#include "engine/resources/ComponentRegistry.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

KIVO_REGISTER_COMPONENT(LogicRpcCollector, "LogicRpcCollector") {}

namespace {

engine::Handle<LogicRpcCollector> mInstance;
std::mutex mSyncRoot;

// The constant exists for its initialiser, which makes the registrations during static
// initialisation. The strings are the names messages arrive under, so they must stay the same when
// a method is renamed.
const bool kMessagesRegistered = [] {
    using C = LogicRpcCollector;
    engine::MessageRegistry::Register<C>("AndroidOKBack", &C::AndroidOKBack);
    engine::MessageRegistry::Register<C>("AndroidCancelBack", &C::AndroidCancelBack);
    engine::MessageRegistry::Register<C>("OnProcessPause", &C::OnProcessPause);
    engine::MessageRegistry::Register<C>("OnProcessResume", &C::OnProcessResume);
    engine::MessageRegistry::Register<C>("AndroidSingleChoiceBack", &C::AndroidSingleChoiceBack);
    engine::MessageRegistry::Register<C>("AndroidEditBack", &C::AndroidEditBack);
    engine::MessageRegistry::Register<C>("SetIMSICode", &C::SetIMSICode);
    engine::MessageRegistry::Register<C>("SetSimCardProvince", &C::SetSimCardProvince);
    engine::MessageRegistry::Register<C>("RealFinish", &C::RealFinish);
    engine::MessageRegistry::Register<C>("OnSDKResult", &C::OnSDKResult);
    return true;
}();

}  // namespace

LogicRpcCollector& LogicRpcCollector::instance() {
    if (LogicRpcCollector* live = mInstance.Get()) return *live;
    std::lock_guard lock(mSyncRoot);
    // Tested again under the lock, since another thread may have created the object after the
    // first test.
    if (!mInstance) {
        engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
        // Awake has to run inside this call: it sets mInstance, which the return below
        // dereferences.
        go->AddComponent<LogicRpcCollector>();
    }
    return *mInstance.Get();
}

bool LogicRpcCollector::isInstanceExist() { return static_cast<bool>(mInstance); }

void LogicRpcCollector::Awake() {
    LogicRpcCollector* live = mInstance.Get();
    // A second copy takes its whole game object with it and leaves mInstance on the first.
    if (live && live != this) {
        SetEnabled(false);
        engine::GameObject::Destroy(gameObject());
        return;
    }
    mInstance = engine::Handle<LogicRpcCollector>(this);
    engine::GameObject* root = gameObject()->Root();
    engine::GameObject::KeepAcrossLoads(root);
}

void LogicRpcCollector::OnDestroy() {
    // A destroyed duplicate must not clear the handle of the live one.
    if (mInstance.Get() == this) mInstance.Reset();
}

void LogicRpcCollector::AndroidOKBack() { LogicRpcInvoker::instance().OnOKButtonCallBack(); }
void LogicRpcCollector::AndroidCancelBack() { LogicRpcInvoker::instance().OnCancelButtonCallBack(); }
void LogicRpcCollector::AndroidSingleChoiceBack(const std::string& choice) {
    LogicRpcInvoker::instance().OnSingleChoiceCallBack(choice);
}
void LogicRpcCollector::AndroidEditBack(const std::string& str) { LogicRpcInvoker::instance().OnEditChangeCallBack(str); }

void LogicRpcCollector::SetIMSICode(const std::string& imsi) {
    // An empty code is reported as a missing SIM and is not stored here.
    if (imsi.empty()) {
        LogicRpcInvoker::instance().NoSIM();
        return;
    }
    SysParamMgr::instance().pIMSICode(imsi);
}

void LogicRpcCollector::SetSimCardProvince(const std::string& province) {
    SysParamMgr::instance().pSimCardProvince(province);
}

void LogicRpcCollector::RealFinish(const std::string& flag) {
    // Only the exact text "1" quits; "0" or an empty flag does nothing.
    if (flag == "1") engine::Application::RequestQuit();
}

void LogicRpcCollector::OnSDKResult(const std::string& s) { UISystem::pFloatTips().Show(s); }
