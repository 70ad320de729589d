#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

/// What every pointer-event listener shares: the callback shapes and the static Get on an object.
template <typename Derived>
class EventListener : public engine::Component {
public:
    /// The event data and the object that carries the listener.
    using VoidPointerDelegate = std::function<void(engine::PointerEventData&, engine::GameObject*)>;
    using VoidBaseDelegate = std::function<void(engine::BaseEventData&, engine::GameObject*)>;
    using VoidAxisDelegate = std::function<void(engine::AxisEventData&, engine::GameObject*)>;

    /// The object's listener of this class, added when missing; none for no object.
    static Derived* Get(engine::GameObject* go) {
        if (!go) return nullptr;
        auto* listener = go->GetComponentExact<Derived>();
        return listener ? listener : go->AddComponent<Derived>();
    }

protected:
    template <typename Delegate, typename Data>
    void Fire(const Delegate& callback, Data& data) {
        if (callback) callback(data, gameObject());
    }
    /// A click is dropped while more than one finger touches the screen.
    static bool ClickAllowed() { return engine::Input::TouchCount() <= 1; }
    bool WantsFrameCallbacks() const override { return false; }
};
