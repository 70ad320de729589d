/*
 * Queues scene loads and carries them out from a hook at the start of a frame. LoadScene and
 * LoadSceneAsync both go through Queue, which refuses unknown names at once; OnFrameStart takes
 * the requests in order and Activate swaps or adds the scene, then calls the loaded handlers. An
 * asynchronous request shares its SceneLoadOperation with the caller, who reads progress from it
 * and can hold activation back.
 */
#include "engine/scene/SceneManager.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

std::string ScenePath(std::string_view name) { return "Scenes/" + std::string(name); }

}  // namespace

SceneManager::SceneManager(Runtime& runtime) : mRuntime(runtime) {
    // The hook captures this, so the destructor has to remove it.
    mHook = mRuntime.AddFrameStartHook([this] { OnFrameStart(); });
}

SceneManager::~SceneManager() { mRuntime.RemoveHook(mHook); }

SceneManager& SceneManager::Current() { return Runtime::Current()->Service<SceneManager>(); }

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { return Current().Queue(name, mode, nullptr); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>(std::string(name));
    return Current().Queue(name, mode, op) ? op : nullptr;
}

Scene* SceneManager::GetActiveScene() { return Runtime::Current()->ActiveScene(); }

int SceneManager::BuildIndexOf(std::string_view name) {
    auto list = Resources::Load<TextAsset>("Scenes/SceneList");
    if (!list) return -1;
    std::istringstream lines(list->text);
    std::string line;
    int index = 0;
    while (std::getline(lines, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Blank lines take no index: with "Menu", an empty line and "Level", Level has index 1.
        if (line.empty()) continue;
        if (line == name) return index;
        ++index;
    }
    return -1;
}

int SceneManager::AddSceneLoaded(LoadedHandler handler) {
    SceneManager& self = Current();
    self.mLoadedHandlers.emplace_back(self.mNextHandlerId, std::move(handler));
    return self.mNextHandlerId++;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(Current().mLoadedHandlers, [id](const auto& h) { return h.first == id; });
}

bool SceneManager::Queue(std::string_view name, LoadSceneMode mode, std::shared_ptr<SceneLoadOperation> operation) {
    if (!ResourcePath::IsSafe(ScenePath(name)) || name.empty() || !ResourcePath::Resolve(ScenePath(name), {".xml"})) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: there is no such scene");
        return false;
    }
    mRequests.push_back({std::string(name), mode, std::move(operation)});
    return true;
}

void SceneManager::OnFrameStart() {
    // Runs before the loop below adds this frame's activations to mFinishing, so an operation
    // reports done one frame after its scene came in.
    for (auto& op : mFinishing) op->mDone = true;
    mFinishing.clear();
    // In order; a load whose activation is held back keeps the later ones waiting.
    while (!mRequests.empty()) {
        Request& request = mRequests.front();
        if (request.operation) {
            SceneLoadOperation& op = *request.operation;
            if (!op.mRead) {
                Resources::Load<Template>(ScenePath(request.scene));
                op.mRead = true;
                op.mProgress = 0.9f;
            }
            if (!op.mAllowActivation) break;
        }
        // The request leaves the queue before Activate runs, because a loaded handler may queue
        // another load and so move the vector's elements.
        Request taken = std::move(request);
        mRequests.erase(mRequests.begin());
        Activate(taken);
    }
}

void SceneManager::Activate(const Request& request) {
    auto tpl = Resources::Load<Template>(ScenePath(request.scene));
    // Copied before CreateScene, so the new scene is not among those unloaded below.
    std::vector<Scene*> old = mRuntime.LoadedScenes();
    Scene* scene = mRuntime.CreateScene(request.scene, BuildIndexOf(request.scene));
    if (request.mode == LoadSceneMode::Single) {
        // The new scene becomes active before the old ones go, so the active scene is never one
        // being unloaded.
        mRuntime.SetActiveScene(scene);
        for (Scene* s : old) mRuntime.UnloadScene(s);
    }
    Scene* previous = mRuntime.ActiveScene();
    // InstantiateRoots builds into the active scene, so an additive load makes the new scene
    // active just for that step.
    mRuntime.SetActiveScene(scene);
    if (tpl) tpl->InstantiateRoots();
    if (request.mode == LoadSceneMode::Additive) mRuntime.SetActiveScene(previous);
    if (request.operation) {
        request.operation->mProgress = 1.0f;
        mFinishing.push_back(request.operation);
    }
    // A copy, since a handler may add or remove handlers while the loop runs; such changes count
    // from the next load.
    auto handlers = mLoadedHandlers;
    for (const auto& [id, handler] : handlers) handler(scene, request.mode);
}

}  // namespace engine
