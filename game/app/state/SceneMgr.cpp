/*
 * Carries a scene switch from request to the entered state. ChangeToScene records the destination,
 * puts up the loading page and loads the blank scene. While the destination loads, progress, the
 * load operation and the done flag are supplied from outside; DoUpdate waits for them, removes the
 * page and enters the state. A failure goes to OnLoadFailed, which tries the main menu once.
 */
#include "app/state/SceneMgr.h"

#include "app/state/GameStateMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/Singleton.h"
#include "ui/UISystem.h"
#include "ui_shop/UIPLoading.h"

SceneMgr& SceneMgr::instance() { return Singleton<SceneMgr>::Instance(); }

bool SceneMgr::isInstanceExist() { return Singleton<SceneMgr>::IsLoadInstance(); }

void SceneMgr::DoInit() {
    // A handler that is not zero means the listener is in place, so a second call adds no other.
    if (mLoadedHandler) return;
    mLoadedHandler = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene* scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void SceneMgr::DoTerminate() {
    mLoadedHandler = 0;  // the handler goes with the runtime's scene service
    m_DstScene.clear();
    m_DstGameState.clear();
    m_LoadingPage.Reset();
    m_AsyncOp.reset();
    m_IsLoadDone = false;
    m_WaitFrameNum = 1;
    mFallingBack = false;
    mProgressListener = nullptr;
}

void SceneMgr::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    if (scene) DoLevelWasLoaded(scene->BuildIndex());
}

void SceneMgr::ChangeToScene(const std::string& sceneName, const std::string& gsName) {
    m_DstScene = sceneName;
    m_DstGameState = gsName;
    m_IsLoadDone = false;
    m_LoadingPage = engine::Handle<UIPLoading>(UISystem::instance().CreateAndGetUIPage<UIPLoading>("QyxUI/Page/"));
    // Without a loading page the switch still goes on, only unseen.
    if (UIPLoading* page = m_LoadingPage.Get()) {
        page->SetSceneArt(sceneName);
        page->SetProgress(0.0f);
        page->Show();
    }
    if (!engine::SceneManager::LoadScene(BLANK_SCENE_NAME)) OnLoadFailed(BLANK_SCENE_NAME);
}

void SceneMgr::SetProgress(int progress) {
    // The page's bar runs from 0 to its maximum; the count runs to 100.
    if (UIPLoading* page = m_LoadingPage.Get()) page->SetProgress(static_cast<float>(progress) / 100.0f);
    if (mProgressListener) mProgressListener(progress);
}

void SceneMgr::SetDoneFlag() {
    m_IsLoadDone = true;
    m_WaitFrameNum = 1;
}

void SceneMgr::DelLoadingPage() {
    if (UIPLoading* page = m_LoadingPage.Get()) UISystem::instance().DeleteUIPage(page);
    m_LoadingPage.Reset();
}

void SceneMgr::DoUpdate(float) {
    // SetDoneFlag sets the wait to 1, so the next update only counts it down to 0 and the one
    // after may finish, provided the load operation is set and done.
    if (m_IsLoadDone && m_WaitFrameNum <= 0 && m_AsyncOp && m_AsyncOp->IsDone()) {
        m_IsLoadDone = false;
        m_AsyncOp.reset();
        DelLoadingPage();
        m_DstScene.clear();
        mFallingBack = false;
        // Cleared first: the state entered may start the next switch at once.
        std::string state = std::move(m_DstGameState);
        m_DstGameState.clear();
        if (!state.empty()) GameStateMgr::instance().ChangeToGameState(state);
    }
    // Kept from running down without end while nothing loads.
    if (m_WaitFrameNum > -1) --m_WaitFrameNum;
}

void SceneMgr::OnLoadFailed(const std::string& sceneName) {
    // Logged before the clearing below, which would empty the name if the caller passed m_DstScene
    // itself.
    engine::Log::Error("SceneMgr: the scene \"" + sceneName + "\" could not be loaded");
    DelLoadingPage();
    m_IsLoadDone = false;
    m_AsyncOp.reset();
    m_DstScene.clear();
    m_DstGameState.clear();
    if (mFallingBack) {
        mFallingBack = false;
        engine::Log::Error("SceneMgr: the main menu cannot be loaded either; giving up");
        return;
    }
    // Set before the switch, because ChangeToScene can call back here directly when the blank
    // scene fails; that nested call must see the flag to give up instead of trying forever.
    mFallingBack = true;
    GameStateMgr::instance().ChangeToGameState(FALLBACK_STATE_NAME, FALLBACK_SCENE_NAME);
}
