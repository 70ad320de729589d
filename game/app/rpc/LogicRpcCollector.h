#pragma once

#include <string>

#include "engine/core/Component.h"

/// Receives the host's calls by method name on the main thread. The first collector of the run keeps
/// itself across loads; a later one removes itself.
class LogicRpcCollector : public engine::Component {
public:
    /// The name of the object that receives the host's calls.
    static constexpr const char* OBJECT_NAME = "[LogicRpcCollector]";

    /// The registered collector, created when there is none.
    static LogicRpcCollector& instance();
    static bool isInstanceExist();
    void DoInitialize() {}

    void AndroidOKBack();
    void AndroidCancelBack();
    void OnProcessPause() {}
    void OnProcessResume() {}
    void AndroidSingleChoiceBack(const std::string& choice);
    void AndroidEditBack(const std::string& str);
    /// An empty code means no SIM card.
    void SetIMSICode(const std::string& imsi);
    void SetSimCardProvince(const std::string& province);
    /// Quits on exactly "1".
    void RealFinish(const std::string& flag);
    /// The host's result text, shown to the player.
    void OnSDKResult(const std::string& s);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCallbacks() const override { return false; }
};
