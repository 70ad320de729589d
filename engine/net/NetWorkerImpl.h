#pragma once

#include <asio.hpp>

#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/NetWorker.h"

namespace engine {

// Inside the network layer only: the io_context the sockets and resolvers run on.
struct NetWorker::Impl {
    asio::io_context context;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard;
    std::thread thread;
    mutable std::mutex mutex;
};

}  // namespace engine
