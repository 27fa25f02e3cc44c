#pragma once
// An in-memory connection for unit tests and fuzzing. The test plays the peer: it completes or
// fails connection attempts, delivers bytes in chunks of its choice, closes from the far end and
// reads what the client flushed. Every notification is dispatched synchronously from these calls.
#include <string>
#include <vector>

#include "platform/net/ISocket.h"

namespace rt::net {

class FakeSocket : public ISocket {
public:
    enum class State { Closed, Connecting, Connected };

    void connect(const std::string& host, int port) override;
    void close() override;
    bool connected() const override { return state_ == State::Connected; }
    void flush() override;

    // --- the peer's side ---
    State state() const { return state_; }
    // Connection attempts so far and the address of the last one.
    int attempts() const { return attempts_; }
    const std::string& lastHost() const { return host_; }
    int lastPort() const { return port_; }
    // Ends the pending attempt: CONNECT, or IO_ERROR.
    void acceptConnect();
    void failConnect();
    // The peer closes an open connection: CLOSE.
    void peerClose();
    // Delivers bytes as one SOCKET_DATA notification (ignored unless connected).
    void receive(const std::vector<uint8_t>& bytes);
    void receive(const uint8_t* p, size_t n);
    // Every byte flushed since the last takeWritten().
    std::vector<uint8_t> takeWritten();
    const std::vector<uint8_t>& written() const { return written_; }
    // Times close() was called by the client.
    int closes() const { return closes_; }

private:
    State state_ = State::Closed;
    std::string host_;
    int port_ = 0;
    int attempts_ = 0;
    int closes_ = 0;
    std::vector<uint8_t> written_;
};

}  // namespace rt::net
