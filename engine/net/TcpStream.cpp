/*
 * Wraps one asio TCP socket whose completions run on the network worker. Open comes before any
 * connect, send or receive, since those fail on a socket that is not open. A Begin call that
 * returns false has not taken on the operation and does not call done; otherwise the outcome comes
 * later through done. Pending socket operations share ownership of the implementation, so it
 * outlives the stream until their handlers have run.
 */
#include "engine/net/TcpStream.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/net/HostLookup.h"
#include "engine/net/NetWorkerImpl.h"

namespace engine {

struct TcpStream::Impl {
    explicit Impl(asio::io_context& context) : socket(context) {}
    asio::ip::tcp::socket socket;
    // Kept from Open, because a host connect filters addresses by it and reopens the socket with
    // it.
    Family family = Family::IPv4;
    // Guards the socket: a host connect reaches it from the worker after its lookup, while the owner may
    // close it. Never held while a completion runs.
    std::mutex mutex;
    // Set by Close and never cleared. Without it, a host connect moving to its next address would
    // reopen the socket its owner has closed.
    bool closed = false;
};

namespace {

// Always returns false, so a caller can store the text and fail in one return.
bool Fail(std::string& error, const std::error_code& ec) {
    error = ec.message();
    return false;
}

}  // namespace

TcpStream::TcpStream(NetWorker& worker) : mImpl(std::make_shared<Impl>(worker.GetImpl().context)) {}

TcpStream::~TcpStream() { Close(); }

std::optional<TcpStream::Family> TcpStream::FamilyOf(const std::string& address) {
    std::error_code ec;
    asio::ip::address parsed = asio::ip::make_address(address, ec);
    if (ec) return std::nullopt;
    return parsed.is_v6() ? Family::IPv6 : Family::IPv4;
}

bool TcpStream::Open(Family family, std::string& error) {
    std::lock_guard lock(mImpl->mutex);
    std::error_code ec;
    mImpl->family = family;
    mImpl->socket.open(family == Family::IPv6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), ec);
    return ec ? Fail(error, ec) : true;
}

bool TcpStream::BeginConnect(const std::string& address, uint16_t port, ConnectDone done, std::string& error) {
    std::error_code ec;
    asio::ip::address parsed = asio::ip::make_address(address, ec);
    if (ec) return Fail(error, ec);
    std::lock_guard lock(mImpl->mutex);
    if (!mImpl->socket.is_open()) return Fail(error, asio::error::bad_descriptor);
    mImpl->socket.async_connect({parsed, port}, [impl = mImpl, done = std::move(done)](const std::error_code& result) {
        done(result);
    });
    return true;
}

bool TcpStream::BeginConnectHost(const std::string& host, uint16_t port, ConnectDone done, std::string& error) {
    {
        // The lock covers only this check. A lookup function may complete on this very thread, and
        // its callback takes the same non-recursive mutex.
        std::lock_guard lock(mImpl->mutex);
        if (!mImpl->socket.is_open()) return Fail(error, asio::error::bad_descriptor);
    }
    // A weak reference, so a hanging lookup does not keep the socket alive. If the stream is gone
    // when the result arrives, the result is dropped without calling done.
    std::weak_ptr<Impl> weak = mImpl;
    HostLookup::Begin(host, [weak, port, done = std::move(done)](HostLookup::Result result) {
        auto impl = weak.lock();
        if (!impl) return;
        std::vector<asio::ip::tcp::endpoint> endpoints;
        if (result) {
            for (const std::string& text : *result) {
                std::error_code ec;
                asio::ip::address address = asio::ip::make_address(text, ec);
                if (!ec && address.is_v6() == (impl->family == Family::IPv6)) endpoints.emplace_back(address, port);
            }
        }
        // Shared, so that the handler of a failed connect can start the next attempt. The function
        // captures this pointer to itself, and setting it to null before done runs breaks that
        // circle.
        auto attempt = std::make_shared<std::function<void(size_t)>>();
        // Tries the addresses in order; runs with the socket's lock held.
        *attempt = [impl, endpoints = std::move(endpoints), done, attempt](size_t index) {
            if (impl->closed) {
                // Posted rather than called, because the lock is held here and done may call back
                // into the stream.
                asio::post(impl->socket.get_executor(), [done, attempt] {
                    *attempt = nullptr;
                    done(asio::error::operation_aborted);
                });
                return;
            }
            // Reached only when the list is empty, after a failed lookup or when no address fits
            // the family; otherwise the last attempt reports its own error.
            if (index >= endpoints.size()) {
                asio::post(impl->socket.get_executor(), [done, attempt] {
                    *attempt = nullptr;
                    done(asio::error::host_not_found);
                });
                return;
            }
            // A socket whose connect failed is replaced by a fresh one before the next address is
            // tried.
            if (index > 0) {
                std::error_code ignored;
                impl->socket.close(ignored);
                impl->socket.open(impl->family == Family::IPv6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), ignored);
            }
            impl->socket.async_connect(endpoints[index], [impl, done, attempt, index, last = index + 1 >= endpoints.size()](
                                                              const std::error_code& ec) {
                // An aborted connect means the socket was closed, so no further address is tried.
                // With three addresses, failures at index 0 and 1 move on, and the one at index 2
                // reaches done.
                if (ec && ec != asio::error::operation_aborted && !last) {
                    std::lock_guard lock(impl->mutex);
                    (*attempt)(index + 1);
                    return;
                }
                *attempt = nullptr;
                done(ec);
            });
        };
        // The lookup may complete on any thread, so the first attempt takes the lock that the
        // function expects to be held.
        std::lock_guard lock(impl->mutex);
        (*attempt)(0);
    });
    return true;
}

bool TcpStream::BeginSend(std::span<const uint8_t> data, IoDone done, std::string& error) {
    std::lock_guard lock(mImpl->mutex);
    if (!mImpl->socket.is_open()) return Fail(error, asio::error::bad_descriptor);
    mImpl->socket.async_write_some(asio::buffer(data.data(), data.size()),
                                   [impl = mImpl, done = std::move(done)](const std::error_code& ec, size_t n) { done(ec, n); });
    return true;
}

bool TcpStream::BeginReceive(std::span<uint8_t> buffer, IoDone done, std::string& error) {
    std::lock_guard lock(mImpl->mutex);
    if (!mImpl->socket.is_open()) return Fail(error, asio::error::bad_descriptor);
    // Completes as soon as some bytes have arrived; it does not wait to fill the buffer.
    mImpl->socket.async_read_some(asio::buffer(buffer.data(), buffer.size()),
                                  [impl = mImpl, done = std::move(done)](const std::error_code& ec, size_t n) { done(ec, n); });
    return true;
}

bool TcpStream::Shutdown(std::string& error) {
    std::lock_guard lock(mImpl->mutex);
    std::error_code ec;
    mImpl->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    return ec ? Fail(error, ec) : true;
}

// Handlers of cancelled operations run later on the worker, not inside this call. Closing twice
// does no harm, so the destructor can follow an explicit Close.
void TcpStream::Close() {
    std::lock_guard lock(mImpl->mutex);
    mImpl->closed = true;
    std::error_code ec;
    mImpl->socket.close(ec);
}

bool TcpStream::IsConnected() const {
    std::lock_guard lock(mImpl->mutex);
    if (!mImpl->socket.is_open()) return false;
    std::error_code ec;
    // Only asks the local socket for its peer and sends nothing, so a peer that vanished silently
    // still counts as connected.
    mImpl->socket.remote_endpoint(ec);
    return !ec;
}

// Needs an open socket to take effect; a failure is ignored.
void TcpStream::SetReceiveBufferSize(int32_t bytes) {
    std::lock_guard lock(mImpl->mutex);
    std::error_code ec;
    mImpl->socket.set_option(asio::socket_base::receive_buffer_size(bytes), ec);
}

void TcpStream::SetSendBufferSize(int32_t bytes) {
    std::lock_guard lock(mImpl->mutex);
    std::error_code ec;
    mImpl->socket.set_option(asio::socket_base::send_buffer_size(bytes), ec);
}

}  // namespace engine
