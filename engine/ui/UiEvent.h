#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of listeners called in the order added; a listener may remove itself while being called.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    /// Add a listener; returns an id for RemoveListener.
    int AddListener(Listener fn) {
        mListeners.push_back({++mNextId, std::move(fn)});
        return mNextId;
    }
    void RemoveListener(int id) { std::erase_if(mListeners, [id](const Entry& e) { return e.id == id; }); }
    void RemoveAllListeners() { mListeners.clear(); }
    size_t ListenerCount() const { return mListeners.size(); }
    void Invoke(Args... args) const {
        auto copy = mListeners;
        for (const auto& e : copy) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> mListeners;
    int mNextId = 0;
};

}  // namespace engine
