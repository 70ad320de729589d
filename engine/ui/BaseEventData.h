#pragma once

namespace engine {

class EventSystem;
class GameObject;

/// What every UI event carries: the event system, and whether a handler used the event.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    /// Mark the event as consumed.
    void Use() { used = true; }
    /// The currently selected object.
    GameObject* SelectedObject() const;

    EventSystem* eventSystem = nullptr;
    bool used = false;
};

}  // namespace engine
