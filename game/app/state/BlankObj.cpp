/*
 * Runs the loading half of a scene switch as a routine, taking the destination from SceneMgr and
 * feeding the counted progress back to it until the scene may activate.
 */
#include "app/state/BlankObj.h"

#include "app/state/SceneMgr.h"
#include "engine/resources/ComponentRegistry.h"

KIVO_REGISTER_COMPONENT(BlankObj, "BlankObj") { type.Field("m_ProgressSpeed", &BlankObj::m_ProgressSpeed); }

void BlankObj::Start() {
    m_DisplayProgress = 0;
    m_ToProgress = 0;
    StartRoutine(LoadDstScene());
}

engine::Routine BlankObj::CountTo(int target) {
    m_ToProgress = target;
    // A speed of 0 would divide by zero in the remainder below.
    int speed = m_ProgressSpeed < 1 ? 1 : m_ProgressSpeed;
    while (m_DisplayProgress < m_ToProgress) {
        ++m_DisplayProgress;
        SceneMgr::instance().SetProgress(m_DisplayProgress);
        // At speed 3 the counts 1, 2 and 3 pass in one frame, then the routine yields.
        if (m_DisplayProgress % speed == 0) co_await engine::WaitNextFrame{};
    }
}

engine::Routine BlankObj::LoadDstScene() {
    co_await engine::WaitForEndOfFrame{};
    SceneMgr& mgr = SceneMgr::instance();
    std::string scene = mgr.m_DstScene;
    auto op = engine::SceneManager::LoadSceneAsync(scene);
    if (!op) {
        mgr.OnLoadFailed(scene);
        co_return;
    }
    op->SetAllowSceneActivation(false);
    mgr.m_AsyncOp = op;
    // The loop ends at 0.9, so the count stays below 90 here and the rest up to 100 runs before
    // activation is allowed.
    while (op->Progress() < 0.9f) {
        co_await CountTo(static_cast<int>(op->Progress() * 100.0f));
        co_await engine::WaitNextFrame{};
    }
    co_await CountTo(100);
    op->SetAllowSceneActivation(true);
    mgr.m_IsLoadDone = true;
    mgr.m_WaitFrameNum = 1;
    co_await engine::WaitFor{op};
}
