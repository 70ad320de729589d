#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace engine {

/// An asynchronous scene load. Progress rises to 0.9 when the scene's data is read and stays there
/// while activation is held back; once allowed, the scene replaces the loaded ones at the start of a
/// frame, and the operation reports done from the start of the frame after that.
class SceneLoadOperation : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string scene) : mScene(std::move(scene)) {}

    bool IsDone() const override { return mDone; }
    float Progress() const override { return mProgress; }
    /// Whether the scene may activate once it is read (true unless held back).
    bool AllowSceneActivation() const { return mAllowActivation; }
    void SetAllowSceneActivation(bool allow) { mAllowActivation = allow; }
    /// The scene's name.
    const std::string& SceneName() const { return mScene; }

private:
    friend class SceneManager;
    std::string mScene;
    float mProgress = 0.0f;
    bool mAllowActivation = true;
    bool mRead = false;
    bool mDone = false;
};

}  // namespace engine
