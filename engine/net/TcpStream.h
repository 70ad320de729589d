#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace engine {

class NetWorker;

/// One TCP stream socket whose operations complete on the network worker. Not thread-safe: the caller
/// serialises every call on one stream (the game's network manager holds its socket lock).
class TcpStream {
public:
    enum class Family { IPv4, IPv6 };
    /// A finished connect: no error on success.
    using ConnectDone = std::function<void(const std::error_code& error)>;
    /// A finished send or receive with the bytes moved; a receive of 0 bytes without error never happens (end of
    /// stream comes as an error).
    using IoDone = std::function<void(const std::error_code& error, size_t bytes)>;

    explicit TcpStream(NetWorker& worker);
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    /// The family of an address literal; none when the text is not an address.
    static std::optional<Family> FamilyOf(const std::string& address);

    /// Opens the socket for the family; false with the error's text when it cannot.
    bool Open(Family family, std::string& error);
    /// Begins connecting to an address literal and port.
    bool BeginConnect(const std::string& address, uint16_t port, ConnectDone done, std::string& error);
    /// Begins connecting to a host name: looks it up (HostLookup) and tries its addresses of the socket's family
    /// in order; a name that does not resolve ends as a failed connect.
    bool BeginConnectHost(const std::string& host, uint16_t port, ConnectDone done, std::string& error);
    /// Begins one send of the bytes (it may write fewer); they must stay alive until done runs.
    bool BeginSend(std::span<const uint8_t> data, IoDone done, std::string& error);
    /// Begins one receive into the buffer (up to its size); it must stay alive until done runs.
    bool BeginReceive(std::span<uint8_t> buffer, IoDone done, std::string& error);
    /// Shuts both directions down.
    bool Shutdown(std::string& error);
    /// Closes the socket; pending operations complete with an error.
    void Close();
    /// Whether the socket is open and connected to a peer.
    bool IsConnected() const;

    /// Sets the size of the kernel's receive or send buffer (tests of slow readers and partial sends).
    void SetReceiveBufferSize(int32_t bytes);
    void SetSendBufferSize(int32_t bytes);

private:
    struct Impl;
    std::shared_ptr<Impl> mImpl;
};

}  // namespace engine
