/*
 * Runs an asio io_context on one thread that Start creates and Stop joins, with a mutex guarding
 * the thread and its work guard.
 */
#include "engine/net/NetWorker.h"

#include "engine/core/Log.h"
#include "engine/net/NetWorkerImpl.h"

namespace engine {

NetWorker::NetWorker() : mImpl(std::make_unique<Impl>()) {}

NetWorker::~NetWorker() { Stop(); }

NetWorker& NetWorker::Instance() {
    static NetWorker worker;
    return worker;
}

void NetWorker::Start() {
    std::lock_guard lock(mImpl->mutex);
    if (mImpl->thread.joinable()) return;
    // A stopped context makes run return at once until it is restarted.
    mImpl->context.restart();
    // The guard keeps run from returning while there is no work.
    mImpl->guard.emplace(mImpl->context.get_executor());
    mImpl->thread = std::thread([impl = mImpl.get()] {
        for (;;) {
            try {
                impl->context.run();
                return;
            } catch (const std::exception& e) {
                // A completion must not end the worker.
                Log::Error(std::string("network worker: ") + e.what());
            }
        }
    });
}

void NetWorker::Stop() {
    std::thread thread;
    {
        std::lock_guard lock(mImpl->mutex);
        if (!mImpl->thread.joinable()) return;
        mImpl->guard.reset();
        mImpl->context.stop();
        thread = std::move(mImpl->thread);
    }
    // Joined outside the lock, so a completion calling IsRunning can still finish. Stop must come
    // from another thread, since a thread cannot join itself.
    thread.join();
}

bool NetWorker::IsRunning() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->thread.joinable();
}

void NetWorker::Post(std::function<void()> call) { asio::post(mImpl->context, std::move(call)); }

}  // namespace engine
