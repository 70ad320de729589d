// The connection manager's completions: they run on the network worker, only change connections under the
// socket lock and queue events.
#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "net/FrameCutter.h"
#include "net/NetMessageBuilder.h"
#include "net/NetMgr.h"

using KivoUtility::PDTable;

// Starts the connection's one receive; the socket lock must be held and the connection must be in
// the map, or the lookup by id throws. With 100000 bytes already in the 131072-byte reassembly
// buffer, room is 31072 instead of the full 65536.
bool NetMgr::BeginReceive(Conn& conn, std::string& error)
{
    // Never more than the free part of the reassembly buffer, so a legal stream always fits.
    const int32_t room = std::min(conn.mReceiveBuffSize, conn.mPacketBuffSize - conn.mPacketBuffOffset);
    ReceiveParam param{room, conn.mId, conn.mSocket};
    // The completion shares ownership of the connection, so mReceiveBuff stays alive for the
    // running receive even if the entry is erased meanwhile.
    std::shared_ptr<Conn> keep = m_ConnDic.at(conn.mId);
    return conn.mSocket->BeginReceive(std::span<uint8_t>(conn.mReceiveBuff.data(), static_cast<size_t>(room)),
                                      [this, param, keep](const std::error_code& ec, size_t n) {
                                          OnRecvCallback(param, ec, n);
                                      },
                                      error);
}

bool NetMgr::BeginSend(Conn& conn, std::string& error)
{
    // Needs a list that is not empty. The block stays at the front until its completion, and
    // appending to a deque leaves references to its elements valid, so SendTcp may queue more
    // frames during the send.
    const SendBlock& block = conn.mSendBufferList.front();
    SendParam param{static_cast<int32_t>(block.mData.size()), conn.mId, conn.mSocket};
    std::shared_ptr<Conn> keep = m_ConnDic.at(conn.mId);
    return conn.mSocket->BeginSend(block.mData, [this, param, keep](const std::error_code& ec, size_t n) {
        OnSendCallback(param, ec, n);
    },
                                   error);
}

void NetMgr::OnConnectCallback(const ConnectParam& param, const std::error_code& error)
{
    std::lock_guard socket(m_MutexObjectSocket);
    auto it = m_ConnDic.find(param.mConnId);
    // Finding the id is not enough: DoInit starts the ids again at 1, so a late completion could
    // meet a newer connection under its old id. The socket tells them apart.
    if (it == m_ConnDic.end() || it->second->mSocket != param.mSocket) {
        if (error) engine::Log::Debug("OnConnectCallback connIns gone" + error.message());
        return;
    }
    Conn& conn = *it->second;
    if (conn.mState != ConnState::CONNNECTING) return;
    if (error) engine::Log::Warning("OnConnectCallback EndConnect " + error.message());
    bool success = false;
    if (!error && conn.mSocket->IsConnected()) {
        // A connection becomes CONNECTED only here, before its first receive starts. If that
        // receive cannot start, the connect still counts as failed.
        conn.mState = ConnState::CONNECTED;
        std::string beginError;
        if (BeginReceive(conn, beginError)) {
            success = true;
        } else {
            engine::Log::Warning("OnConnectCallback BeginReceive " + beginError);
        }
    }
    // A failed connect is removed without Drop, so listeners get OnConnect with false and no
    // OnDiscon.
    if (!success) {
        conn.mSocket->Close();
        m_ConnDic.erase(it);
    }
    // Queued before the socket lock is released, so a receive completing on another thread cannot
    // put its OnRecv ahead of this. The id comes from param because the entry may be gone.
    QueueConnect(param.mConnId, success);
}

void NetMgr::OnSendCallback(const SendParam& param, const std::error_code& error, size_t sent)
{
    std::lock_guard socket(m_MutexObjectSocket);
    auto it = m_ConnDic.find(param.mConnId);
    if (it == m_ConnDic.end() || it->second->mSocket != param.mSocket) {
        if (error) engine::Log::Debug("OnSendCallback EndSend connIns already gone " + error.message());
        engine::Log::Debug("OnSendCallback EndSend connIns already gone");
        return;
    }
    Conn& conn = *it->second;
    // A closing connection ends through its disconnect completion alone.
    if (conn.mState == ConnState::DISCONNECTING) return;
    if (!conn.mSocket->IsConnected()) {
        if (error) engine::Log::Warning("OnSendCallback EndSend not connected " + error.message());
        engine::Log::Warning("OnSendCallback already disconnect");
        return;
    }
    if (error) {
        engine::Log::Warning("OnSendCallback EndSend " + error.message());
        return;
    }
    if (conn.mSendBufferList.empty()) return;
    // The block leaves the list and the byte count as a whole; whatever was not sent is put back
    // below. That keeps mSendBufferBytes equal to the bytes in the list.
    SendBlock block = std::move(conn.mSendBufferList.front());
    conn.mSendBufferList.pop_front();
    conn.mSendBufferBytes -= block.mData.size();
    const uint32_t sendId = block.mID;
    std::string beginError;
    bool started = true;
    const char* failure = nullptr;
    if (sent >= block.mData.size()) {
        if (!conn.mSendBufferList.empty()) {
            started = BeginSend(conn, beginError);
            failure = "OnSendCallback BeginSend 2 ";
        }
    } else {
        // Of a 1000-byte block with 600 sent, the 400-byte tail returns to the front, ahead of
        // later frames so the stream keeps its order, and the count has dropped by 600. The tail
        // keeps its id, so listeners get OnSend again for the same sendid.
        block.mData.erase(block.mData.begin(), block.mData.begin() + static_cast<std::ptrdiff_t>(sent));
        conn.mSendBufferBytes += block.mData.size();
        conn.mSendBufferList.push_front(std::move(block));
        started = BeginSend(conn, beginError);
        failure = "OnSendCallback BeginSend 1 ";
    }
    PDTable event;
    event.SetUInt("id", param.mConnId);
    event.SetUInt("sendid", sendId);
    // The bytes of this completion, not the size of the frame.
    event.SetInt("size", static_cast<int32_t>(sent));
    // Queued before a possible Drop, so listeners hear of the sent bytes before they hear of the
    // loss.
    AddEvent(EEventType::OnSend, std::move(event));
    if (!started) {
        // Frames would wait with nothing in flight: the connection cannot go on.
        engine::Log::Warning(failure + beginError);
        Drop(param.mConnId, "SendTcp");
    }
}

void NetMgr::OnRecvCallback(const ReceiveParam& param, const std::error_code& error, size_t received)
{
    std::lock_guard socket(m_MutexObjectSocket);
    auto it = m_ConnDic.find(param.mConnId);
    if (it == m_ConnDic.end() || it->second->mSocket != param.mSocket) {
        if (error) engine::Log::Debug("OnRecv connIns gone " + error.message());
        return;
    }
    Conn& conn = *it->second;
    // After our shutdown the end of the stream arrives here; the disconnect completion ends the connection.
    if (conn.mState == ConnState::DISCONNECTING) return;
    // Receiving 0 bytes without an error means that the peer has closed its side.
    if (error || received == 0) {
        Drop(param.mConnId, "OnRecv");
        return;
    }
    // The bytes go behind the incomplete frame left from earlier: with an offset of 100, 500
    // received bytes fill 100 to 599 and the offset becomes 600. BeginReceive asked for no more
    // than the free room, so the copy cannot run past the end.
    std::memcpy(conn.mPacketBuff.data() + conn.mPacketBuffOffset, conn.mReceiveBuff.data(), received);
    conn.mPacketBuffOffset += static_cast<int32_t>(received);
    std::string protocolError;
    // Messages queued before the error stay queued and reach the listeners ahead of OnDiscon.
    if (!CutFrames(conn, protocolError)) {
        engine::Log::Warning("protocol error on connection " + std::to_string(param.mConnId) + ": " + protocolError);
        Drop(param.mConnId, "OnRecv");
        return;
    }
    std::string beginError;
    // Only now is the next receive started: this one's bytes have left mReceiveBuff, which the
    // next will overwrite, and the room is measured after the cutting.
    if (!BeginReceive(conn, beginError)) {
        engine::Log::Warning("OnRecv BeginReceive " + beginError);
        Drop(param.mConnId, "OnRecv");
    }
}

bool NetMgr::CutFrames(Conn& conn, std::string& protocolError)
{
    return FrameCutter::Cut(conn.mPacketBuff, conn.mPacketBuffOffset,
                            [this, &conn](std::shared_ptr<NetMessage> msg) {
                                PDTable event;
                                event.SetUInt("id", conn.mId);
                                // The head has to be read before msg is moved into the event,
                                // since the move leaves msg empty. If there is no head to read,
                                // the message is still queued, with an empty head.
                                event.SetObject("msg_head", NetMessageBuilder::instance().GetPacketHead(msg));
                                event.SetObject("msg", std::move(msg));
                                AddEvent(EEventType::OnRecv, std::move(event));
                            },
                            protocolError);
}

void NetMgr::OnDisconCallback(const DisconnectParam& param)
{
    std::lock_guard socket(m_MutexObjectSocket);
    auto it = m_ConnDic.find(param.mConnId);
    // A send after DisConn may already have dropped the connection; then nothing is left to do,
    // and OnDiscon is not queued a second time.
    if (it == m_ConnDic.end() || it->second->mState != ConnState::DISCONNECTING) return;
    Drop(param.mConnId, "DisConn");
}
