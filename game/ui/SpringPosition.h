#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}

/// Glides its object towards a target position with spring smoothing and reports the arrival.
class SpringPosition : public engine::Component {
public:
    using OnFinished = std::function<void()>;

    /// The object's spring, added when missing, aimed at pos; a resting spring starts a new glide.
    static SpringPosition* Begin(engine::GameObject* go, engine::Vector3 pos, float strength);
    /// Run the arrival callbacks (current names this spring meanwhile).
    void NotifyListeners();

    /// Position to reach, world or local by worldSpace.
    engine::Vector3 target;
    /// Per millisecond the object covers strength / 1000 of the remaining way.
    float strength = 10.0f;
    bool worldSpace = false;
    bool ignoreTimeScale = false;
    /// Run on arrival.
    OnFinished onFinished;
    /// Object whose components are sent callWhenFinished on arrival.
    engine::Handle<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

    /// The spring whose arrival is being reported, or none.
    static SpringPosition* current;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Transform* mTrans = nullptr;
    float mThreshold = 0.0f;
};
