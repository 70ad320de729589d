#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/SceneManager.h"

class UIPLoading;

/// Runs scene switches: shows the loading page, loads the scene "blank" (whose BlankObj loads the
/// destination while counting the progress) and enters the destination state from the frame pump.
class SceneMgr {
public:
    static constexpr const char* BLANK_SCENE_NAME = "blank";
    /// Where a failed scene switch goes back to, once.
    static constexpr const char* FALLBACK_SCENE_NAME = "UIMainScene";
    static constexpr const char* FALLBACK_STATE_NAME = "GSMainMenu";

    static SceneMgr& instance();
    static bool isInstanceExist();

    /// Listen for scene loads, once at start-up.
    void DoInit();
    /// Drop the listener and any switch in progress (tests start over with it).
    void DoTerminate();
    void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    void DoLevelWasLoaded(int /*level*/) {}

    /// Start a switch to the scene, entering the state once it is loaded.
    void ChangeToScene(const std::string& sceneName, const std::string& gsName);
    /// The loading count 0..100, passed to the loading page.
    void SetProgress(int progress);
    void SetDoneFlag();
    void DelLoadingPage();
    /// The frame step, with the scaled frame time.
    void DoUpdate(float deltaTime);
    /// The destination scene could not be loaded: back to the main menu once, then give up.
    void OnLoadFailed(const std::string& sceneName);

    /// Observes every count handed to the loading page (tests, benchmarks).
    void SetProgressListener(std::function<void(int)> listener) { mProgressListener = std::move(listener); }

    std::string m_DstScene;
    std::string m_DstGameState;
    engine::Handle<UIPLoading> m_LoadingPage;
    std::shared_ptr<engine::SceneLoadOperation> m_AsyncOp;
    bool m_IsLoadDone = false;
    int m_WaitFrameNum = 1;

private:
    int mLoadedHandler = 0;
    bool mFallingBack = false;
    std::function<void(int)> mProgressListener;
};
