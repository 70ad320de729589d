/*
 * Records ad requests and status uploads, then answers by script. Frames enter through Serve,
 * either from its own peer or from a directory, so it can run on threads of two peers at once;
 * mMutex guards the script and the request log.
 */
#include "netpeer/FakeAdServer.h"

namespace netpeer {

FakeAdServer::FakeAdServer(FakePeer::Options options) : mPeer(options)
{
    mPeer.SetHandler([this](FakePeer::Connection& connection, const Frame& frame) { Serve(connection, frame); });
}

void FakeAdServer::SetScript(Script script)
{
    std::lock_guard lock(mMutex);
    mScript = std::move(script);
}

std::string FakeAdServer::ServeFile(const std::string& path, const std::string& body, HttpResponder::Mode mode)
{
    HttpResponder::Route route;
    route.body = body;
    route.mode = mode;
    mHttp.SetRoute(path, route);
    return mHttp.Url(path);
}

std::vector<FakeAdServer::Request> FakeAdServer::Requests() const
{
    std::lock_guard lock(mMutex);
    return mRequests;
}

std::vector<FakeAdServer::Request> FakeAdServer::Requests(uint32_t msgId) const
{
    std::vector<Request> out;
    // Works on the copy from the other overload, which takes mMutex itself; holding the lock here
    // as well would deadlock.
    for (const Request& r : Requests())
        if (r.msgId == msgId) out.push_back(r);
    return out;
}

void FakeAdServer::Serve(FakePeer::Connection& connection, const Frame& frame)
{
    // Other ids return before the mode is looked at, so they are not logged and do not trigger
    // Close.
    if (frame.msgId != AdWire::GET_ADS && frame.msgId != AdWire::UPLOAD_ADS_STATUS) return;
    Request request;
    request.msgId = frame.msgId;
    request.playerId = frame.playerId;
    if (frame.msgId == AdWire::GET_ADS) {
        auto ads = AdWire::ReadAdsRequest(frame.payload);
        request.wellFormed = ads.has_value();
        if (ads) request.ads = *ads;
    } else {
        auto status = AdWire::ReadStatusUpload(frame.payload);
        request.wellFormed = status.has_value();
        if (status) {
            request.status = *status;
            request.ads = {status->spId, status->gameId, status->instanceId};
        }
    }
    Script script;
    {
        std::lock_guard lock(mMutex);
        // Logged before the mode is applied, so Silent and Close leave a record too, as does a
        // payload that failed to parse.
        mRequests.push_back(request);
        script = mScript;
    }
    if (script.mode == Mode::Silent) return;
    if (script.mode == Mode::Close) {
        connection.Close();
        return;
    }
    if (frame.msgId != AdWire::GET_ADS) return;
    Frame reply;
    reply.msgId = AdWire::GET_ADS;
    reply.playerId = frame.playerId;
    reply.payload = AdWire::AdsReply(script.instanceId != 0 ? script.instanceId : request.ads.instanceId, script.ads);
    connection.Send(reply);
}

}  // namespace netpeer
