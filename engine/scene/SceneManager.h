#pragma once

// Scenes are template files with any number of roots, at "Scenes/<name>" under the resource root; their
// build indices are the line numbers (from 0) of their names in "Scenes/SceneList". Loads take effect
// at the start of a frame, never inside the caller's stack. A replacing load destroys everything of the
// loaded scenes; objects kept across loads survive.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneLoadOperation.h"

namespace engine {

class Runtime;
class Scene;

/// How a load treats the scenes already loaded.
enum class LoadSceneMode { Single = 0, Additive = 1 };

/// The scene service of one runtime (Runtime::Service<SceneManager>()); the statics work on the current runtime.
class SceneManager {
public:
    using LoadedHandler = std::function<void(Scene*, LoadSceneMode)>;

    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// The scene service of the current runtime.
    static SceneManager& Current();

    /// Load the scene at the start of the next frame. False (logged) when there is no such scene.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Start loading the scene over the next frames; none (logged) when there is no such scene.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// The scene new objects go to.
    static Scene* GetActiveScene();
    /// The build index of a scene name, -1 when it is not in the scene list.
    static int BuildIndexOf(std::string_view name);
    /// Call the handler after each load with the new scene. Returns an id for RemoveSceneLoaded.
    static int AddSceneLoaded(LoadedHandler handler);
    static void RemoveSceneLoaded(int id);

private:
    struct Request {
        std::string scene;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<SceneLoadOperation> operation;  // none for a plain load
    };

    bool Queue(std::string_view name, LoadSceneMode mode, std::shared_ptr<SceneLoadOperation> operation);
    void OnFrameStart();
    void Activate(const Request& request);

    Runtime& mRuntime;
    int mHook = 0;
    std::vector<Request> mRequests;
    std::vector<std::shared_ptr<SceneLoadOperation>> mFinishing;  // activated; done at the next frame start
    std::vector<std::pair<int, LoadedHandler>> mLoadedHandlers;
    int mNextHandlerId = 1;
};

}  // namespace engine
