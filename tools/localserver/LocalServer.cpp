/*
 * Serves several loopback ports from one io_context run by a fixed set of threads. Listen opens a
 * port and starts its accept chain: Accept waits for a client, OnAccept wraps the socket in a
 * FrameConnection and calls Accept again. The connection hands its requests to Serve and its end
 * to Closed, which pass them to the port's service. mServing guards the service calls; mTable
 * guards mConnections and mStopping. The destructor stops the connections, closes the acceptors
 * and joins the threads while the listeners still exist.
 */
#include "localserver/LocalServer.h"

#include <exception>

#include "engine/core/Log.h"
#include "netpeer/FakePeer.h"

namespace localserver {

using asio::ip::tcp;

// The acceptor and the timer are built on the strand, so their handlers do not overlap and
// accepted needs no lock. The header must declare the strand before both, since members are built
// in that order.
LocalServer::Listener::Listener(asio::io_context& context, std::string name, LocalService& service)
    : name(std::move(name)), service(service), strand(asio::make_strand(context)), acceptor(strand), retry(strand)
{
}

LocalServer::LocalServer(uint8_t mask, Limits limits) : mMask(mask), mLimits(limits)
{
    // Without this guard run() would return for lack of work, and the threads would end before the
    // first Listen.
    mWork.emplace(mContext.get_executor());
    const size_t threads = mLimits.threads == 0 ? 1 : mLimits.threads;
    for (size_t i = 0; i < threads; ++i) mThreads.emplace_back([this] { mContext.run(); });
}

LocalServer::~LocalServer()
{
    {
        // OnAccept takes the same lock: a connection is either in the table by now and stopped
        // here, or OnAccept sees the flag and drops it. Stop must not call Closed before it
        // returns, as Closed locks mTable again.
        std::lock_guard lock(mTable);
        mStopping = true;
        for (auto& [raw, connection] : mConnections) connection->Stop();
    }
    for (Listener& listener : mListeners) {
        asio::post(listener.strand, [&listener] {
            asio::error_code ignored;
            listener.acceptor.close(ignored);
            listener.retry.cancel();
        });
    }
    // The threads end once every completion has run; the services are called no more after that.
    mWork.reset();
    for (std::thread& thread : mThreads) thread.join();
}

std::optional<std::string> LocalServer::Listen(const std::string& name, uint16_t port, LocalService& service)
{
    Listener& listener = mListeners.emplace_back(mContext, name, service);
    // No handler refers to the listener until the post at the end of Listen, so it can be
    // destroyed here; the reference is dead afterwards.
    auto fail = [&](const asio::error_code& error) {
        mListeners.pop_back();
        return "the " + name + " cannot listen on 127.0.0.1:" + std::to_string(port) + " (" + error.message() + ")";
    };
    asio::error_code error;
    // A fixed port goes through once. With port 0 the system picks one, and a pick that IsGamePort
    // claims is closed and another asked for.
    do {
        if (listener.acceptor.is_open()) listener.acceptor.close(error);
        listener.acceptor.open(tcp::v4(), error);
        if (error) return fail(error);
        listener.acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        listener.acceptor.bind(tcp::endpoint(asio::ip::address_v4::loopback(), port), error);
        if (error) return fail(error);
        listener.port = listener.acceptor.local_endpoint(error).port();
    } while (port == 0 && netpeer::FakePeer::IsGamePort(listener.port));
    listener.acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (error) return fail(error);
    asio::post(listener.strand, [this, &listener] { Accept(listener); });
    return std::nullopt;
}

uint16_t LocalServer::Port(const std::string& name) const
{
    for (const Listener& listener : mListeners)
        if (listener.name == name) return listener.port;
    return 0;
}

size_t LocalServer::OpenConnections() const
{
    std::lock_guard lock(mTable);
    return mConnections.size();
}

void LocalServer::Accept(Listener& listener)
{
    listener.acceptor.async_accept(asio::make_strand(mContext), [this, &listener](const asio::error_code& error, tcp::socket socket) {
        OnAccept(listener, error, std::move(socket));
    });
}

void LocalServer::OnAccept(Listener& listener, const asio::error_code& error, tcp::socket socket)
{
    // is_open also catches an accept that had succeeded just before the destructor's close ran.
    if (error == asio::error::operation_aborted || !listener.acceptor.is_open()) return;
    if (error) {
        // Out of descriptors, say: the waiting client stays in the backlog until one is free again.
        engine::Log::Error("local-server: " + listener.name + ": accept failed (" + error.message() + "), trying again in " +
                           std::to_string(mLimits.acceptRetry.count()) + " ms");
        listener.retry.expires_after(mLimits.acceptRetry);
        listener.retry.async_wait([this, &listener](const asio::error_code& waited) {
            if (!waited && listener.acceptor.is_open()) Accept(listener);
        });
        return;
    }
    const uint32_t number = ++listener.accepted;
    {
        std::lock_guard lock(mTable);
        if (mStopping) return;
        // The count spans the ports: with a limit of 512 and 512 open, the next client is closed,
        // and accepting goes on.
        if (mConnections.size() >= mLimits.maxConnections) {
            engine::Log::Warning("local-server: " + listener.name + ": connection " + std::to_string(number) + " refused, " +
                                 std::to_string(mConnections.size()) + " open already");
            asio::error_code ignored;
            socket.close(ignored);
        } else {
            FrameConnection::Timeouts timeouts{mLimits.idle, mLimits.wholeFrame};
            auto connection = std::make_shared<FrameConnection>(
                std::move(socket), number, mMask, timeouts,
                [this, &listener](FrameConnection& c, const netpeer::Frame& request) { return Serve(listener, c, request); },
                [this, &listener](FrameConnection& c, const std::string& why) { Closed(listener, c, why); });
            // Entered before Start, so that Closed finds the entry to erase.
            mConnections.emplace(connection.get(), connection);
            connection->Start();
        }
    }
    Accept(listener);
}

std::optional<netpeer::Frame> LocalServer::Serve(Listener& listener, FrameConnection& connection, const netpeer::Frame& request)
{
    LocalService::Answer answer;
    try {
        // The lock ends with the try block, so neither log line is written while other requests
        // wait for the services.
        std::lock_guard lock(mServing);
        answer = listener.service.Serve(connection.Number(), request);
    } catch (const std::exception& error) {
        engine::Log::Error("local-server: " + listener.name + ": " + std::to_string(request.msgId) + " failed (" + error.what() +
                           "), no answer");
        return std::nullopt;
    }
    engine::Log::Info("local-server: " + listener.name + ": " + answer.log);
    return std::move(answer.reply);
}

// The two locks are taken one after the other, not nested, so their order cannot cause a deadlock.
// The erase comes last because it may drop the last reference to the connection.
void LocalServer::Closed(Listener& listener, FrameConnection& connection, const std::string& why)
{
    if (!why.empty())
        engine::Log::Warning("local-server: " + listener.name + ": connection " + std::to_string(connection.Number()) +
                             " closed: " + why);
    {
        std::lock_guard lock(mServing);
        listener.service.Closed(connection.Number());
    }
    std::lock_guard lock(mTable);
    mConnections.erase(&connection);
}

}  // namespace localserver
