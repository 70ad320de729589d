#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: a named set of root objects. Objects kept across loads live in the runtime's kept scene.
class Scene {
public:
    Scene(std::string name, int buildIndex) : mName(std::move(name)), mBuildIndex(buildIndex) {}

    const std::string& Name() const { return mName; }
    /// The scene's index in the scene list (-1 for scenes made at run time).
    int BuildIndex() const { return mBuildIndex; }
    /// The root objects in order.
    std::vector<GameObject*> RootObjects() const;
    size_t RootCount() const { return mRoots.size(); }

private:
    friend class GameObject;
    friend class Runtime;
    std::string mName;
    int mBuildIndex = -1;
    std::vector<std::shared_ptr<GameObject>> mRoots;
};

}  // namespace engine
