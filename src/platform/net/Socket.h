#pragma once
// One non-blocking TCP connection, pumped in the IO phase of every frame: the outcome of a
// connection attempt, received bytes, a close by the peer and pending output are all handled
// there, so no notification ever runs from inside connect(), close() or flush().
#include <string>

#include "platform/net/ISocket.h"

namespace rt::net {

class Socket : public ISocket {
public:
    Socket();
    ~Socket() override;

    void connect(const std::string& host, int port) override;
    void close() override;
    bool connected() const override { return state_ == State::Connected; }
    void flush() override;

    // One pass of the pump (the IO frame hook calls this; tests may too).
    void pump();

    // Upper bound of bytes taken from the kernel per pass, so one flood cannot stall a frame.
    static constexpr size_t MAX_READ_PER_PASS = 4u * 1024u * 1024u;

private:
    enum class State { Closed, Connecting, Connected, Failed };
    void closeFd();
    void sendPending();
    // The connection broke while open: CLOSE at the next pass.
    void markBroken();

    int fd_ = -1;
    State state_ = State::Closed;
    bool broken_ = false;
    CallbackKey hookKey_;
};

}  // namespace rt::net
