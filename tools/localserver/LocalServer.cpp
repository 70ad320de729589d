#include "localserver/LocalServer.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace localserver {

LocalServer::~LocalServer()
{
    // The peers stop their threads before the services they call go.
    mListeners.clear();
}

std::optional<std::string> LocalServer::Listen(const std::string& name, uint16_t port, LocalService& service)
{
    netpeer::FakePeer::Options options;
    options.port = port;
    options.mask = mMask;
    options.record = false;
    std::unique_ptr<netpeer::FakePeer> peer;
    try {
        peer = std::make_unique<netpeer::FakePeer>(options);
    } catch (const std::runtime_error& error) {
        return "the " + name + " cannot listen on 127.0.0.1:" + std::to_string(port) + " (" + error.what() + ")";
    }
    peer->SetHandler([this, name, &service](netpeer::FakePeer::Connection& connection, const netpeer::Frame& frame) {
        LocalService::Answer answer;
        {
            std::lock_guard lock(mServing);
            answer = service.Serve(connection.Number(), frame);
        }
        engine::Log::Info("local-server: " + name + ": " + answer.log);
        if (answer.reply) connection.Send(*answer.reply);
    });
    mListeners.push_back({name, std::move(peer)});
    return std::nullopt;
}

uint16_t LocalServer::Port(const std::string& name) const
{
    for (const Listener& listener : mListeners)
        if (listener.name == name) return listener.peer->Port();
    return 0;
}

}  // namespace localserver
