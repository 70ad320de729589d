#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

/// A finish event with one argument. Persistent listeners come with the object's data and stay (from a
/// template: a message by method name to an object, sent to all its components);
/// run-time listeners are added and removed by their owner key. A delivery goes to the listeners
/// registered when it began, so listeners may change the lists while it runs.
template <typename Arg>
class FinishEvent {
public:
    using Call = std::function<void(Arg*)>;

    /// A run-time listener: the call and the key it is known by (its owner, and a slot for owners with several).
    struct Callback {
        const void* owner = nullptr;
        Call call;
        int slot = 0;
        bool SameAs(const Callback& other) const { return owner == other.owner && slot == other.slot; }
    };

    /// Add a listener that stays for the object's life.
    void AddPersistentListener(Call call) {
        if (call) mPersistent.push_back(std::move(call));
    }
    /// Add a run-time listener.
    void AddListener(Callback callback) {
        if (callback.call) mListeners.push_back(std::move(callback));
    }
    /// Remove the run-time listeners with the callback's key.
    void RemoveListener(const Callback& callback) {
        std::erase_if(mListeners, [&](const Callback& c) { return c.SameAs(callback); });
    }
    /// Whether a run-time listener with the callback's key is registered.
    bool HasListener(const Callback& callback) const {
        return std::any_of(mListeners.begin(), mListeners.end(), [&](const Callback& c) { return c.SameAs(callback); });
    }
    /// Remove every run-time listener; the persistent ones stay.
    void RemoveAllListeners() { mListeners.clear(); }
    /// Number of run-time listeners.
    size_t ListenerCount() const { return mListeners.size(); }

    /// The persistent messages: the i-th target gets the i-th method (a missing method is skipped).
    const std::vector<engine::Handle<engine::GameObject>>& MessageTargets() const { return mMessageTargets; }
    void SetMessageTargets(std::vector<engine::Handle<engine::GameObject>> targets) { mMessageTargets = std::move(targets); }
    const std::vector<std::string>& MessageMethods() const { return mMessageMethods; }
    void SetMessageMethods(std::vector<std::string> methods) { mMessageMethods = std::move(methods); }

    /// Deliver to every listener registered now: the persistent messages and calls, then the run-time ones.
    void Invoke(Arg* arg) {
        std::vector<std::pair<engine::Handle<engine::GameObject>, std::string>> messages;
        for (size_t i = 0; i < mMessageTargets.size() && i < mMessageMethods.size(); ++i)
            messages.emplace_back(mMessageTargets[i], mMessageMethods[i]);
        std::vector<Call> calls = mPersistent;
        for (const auto& c : mListeners) calls.push_back(c.call);
        for (auto& [target, method] : messages)
            if (auto* object = target.Get(); object && !method.empty()) object->SendMessage(method);
        for (auto& call : calls) call(arg);
    }

private:
    std::vector<engine::Handle<engine::GameObject>> mMessageTargets;
    std::vector<std::string> mMessageMethods;
    std::vector<Call> mPersistent;
    std::vector<Callback> mListeners;
};
