#pragma once

#include <functional>
#include <memory>

namespace engine {

/// The network's one worker thread: every socket and host-lookup completion runs on it. Started by the
/// game's network manager, stopped and joined on the quit path.
class NetWorker {
public:
    NetWorker();
    ~NetWorker();
    NetWorker(const NetWorker&) = delete;
    NetWorker& operator=(const NetWorker&) = delete;

    /// The process's worker.
    static NetWorker& Instance();

    /// Starts the thread; nothing when it runs already.
    void Start();
    /// Stops the thread after the completion in hand and joins it; pending operations are dropped.
    void Stop();
    /// Whether the thread runs.
    bool IsRunning() const;
    /// Runs the call on the worker thread later.
    void Post(std::function<void()> call);

    /// The implementation (the sockets reach their io_context through it).
    struct Impl;
    Impl& GetImpl() { return *mImpl; }

private:
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
