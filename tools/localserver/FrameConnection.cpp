#include "localserver/FrameConnection.h"

#include <utility>

#include "netpeer/WireReader.h"

namespace localserver {
namespace {

constexpr size_t kChunk = 65536;
// Replies held for a client before its next requests wait: a client that asks much and never reads costs
// this much, not more.
constexpr size_t kOutboxLimit = 1 << 20;

std::string Span(std::chrono::milliseconds span)
{
    const auto ms = span.count();
    return ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
}

}  // namespace

FrameConnection::FrameConnection(asio::ip::tcp::socket socket, uint32_t number, uint8_t mask, Timeouts timeouts, Serve serve,
                                 Closed closed)
    : mSocket(std::move(socket)),
      mTimer(mSocket.get_executor()),
      mNumber(number),
      mMask(mask),
      mTimeouts(timeouts),
      mServe(std::move(serve)),
      mClosed(std::move(closed)),
      mChunk(kChunk)
{
}

void FrameConnection::Start()
{
    asio::dispatch(mSocket.get_executor(), [self = shared_from_this()] { self->Pump(); });
}

void FrameConnection::Stop()
{
    asio::post(mSocket.get_executor(), [self = shared_from_this()] { self->Close(""); });
}

void FrameConnection::Read()
{
    mSocket.async_read_some(asio::buffer(mChunk), [self = shared_from_this()](const asio::error_code& error, size_t bytes) {
        self->OnRead(error, bytes);
    });
}

void FrameConnection::OnRead(const asio::error_code& error, size_t bytes)
{
    if (mDone) return;
    if (error) {
        Close(error == asio::error::eof || error == asio::error::connection_reset ? "" : "read failed: " + error.message());
        return;
    }
    if (mStream.empty()) mFrameBegan = Clock::now();
    mStream.insert(mStream.end(), mChunk.begin(), mChunk.begin() + static_cast<std::ptrdiff_t>(bytes));
    Pump();
}

void FrameConnection::Pump()
{
    while (mOutboxBytes < kOutboxLimit) {
        const std::optional<uint32_t> length = netpeer::WireReader::LengthField(mStream);
        if (!length) break;
        if (netpeer::WireReader::IsBadLength(*length)) {
            Close("frame length " + std::to_string(*length) + " breaks the frame rules (4, or 16 to 131072)");
            return;
        }
        std::optional<netpeer::Frame> frame = netpeer::WireReader::CutFrame(mStream, mMask);
        if (!frame) break;
        // Bytes behind a whole frame begin the next one.
        if (!mStream.empty()) mFrameBegan = Clock::now();
        // A frame of its length field alone has no head: nothing to serve.
        if (*length == 4) continue;
        std::optional<netpeer::Frame> reply = mServe(*this, *frame);
        if (mDone) return;
        if (!reply) continue;
        mOutbox.push_back(netpeer::WireWriter::FrameBytes(*reply, mMask));
        mOutboxBytes += mOutbox.back().size();
    }
    if (!mOutbox.empty()) {
        // Nothing more is read until the replies are out.
        Arm(Wait::Reply, Clock::now() + mTimeouts.idle);
        Write();
        return;
    }
    // The clock of a frame runs from its first byte.
    if (mStream.empty())
        Arm(Wait::Idle, Clock::now() + mTimeouts.idle);
    else
        Arm(Wait::Frame, mFrameBegan + mTimeouts.wholeFrame);
    Read();
}

void FrameConnection::Write()
{
    asio::async_write(mSocket, asio::buffer(mOutbox.front()),
                      [self = shared_from_this()](const asio::error_code& error, size_t) { self->OnWritten(error); });
}

void FrameConnection::OnWritten(const asio::error_code& error)
{
    if (mDone) return;
    if (error) {
        Close(error == asio::error::broken_pipe || error == asio::error::connection_reset ? "" : "write failed: " + error.message());
        return;
    }
    mOutboxBytes -= mOutbox.front().size();
    mOutbox.pop_front();
    if (!mOutbox.empty())
        Write();
    else
        Pump();
}

void FrameConnection::Arm(Wait wait, Clock::time_point deadline)
{
    // A wait that expired already may have its completion queued: only the latest wait counts.
    const uint64_t armed = ++mArmed;
    mTimer.expires_at(deadline);
    mTimer.async_wait([self = shared_from_this(), wait, armed](const asio::error_code& error) {
        if (error || self->mDone || armed != self->mArmed) return;
        const Timeouts& t = self->mTimeouts;
        self->Close(wait == Wait::Idle    ? "idle for " + Span(t.idle)
                    : wait == Wait::Frame ? "no whole frame within " + Span(t.wholeFrame)
                                          : "reply not taken within " + Span(t.idle));
    });
}

void FrameConnection::Close(const std::string& why)
{
    if (mDone) return;
    mDone = true;
    asio::error_code ignored;
    mSocket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    mSocket.close(ignored);
    mTimer.cancel();
    mStream = {};
    mChunk = {};
    mOutbox.clear();
    mOutboxBytes = 0;
    // The server's table holds this connection and the services it calls: neither is needed any more.
    Closed closed = std::move(mClosed);
    mServe = nullptr;
    if (closed) closed(*this, why);
}

}  // namespace localserver
