#pragma once
// One non-blocking TCP connection, pumped in the IO phase of every frame: the outcome of a
// connection attempt, received bytes, a close by the peer and pending output are all handled
// there, so no notification ever runs from inside connect(), close() or flush().
//
// An IP address connects at once. A host name is looked up on a worker thread while frames go on;
// the pump connects when the answer is in, trying each address in turn. A name that does not
// resolve fails like a refused connection (IO_ERROR). A lookup still running when the socket is
// closed or connects elsewhere is dropped: its answer is never used.
#include <sys/socket.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/ISocket.h"

namespace rt::net {

class Socket : public ISocket {
public:
    // One address to try.
    struct Endpoint {
        sockaddr_storage address{};
        socklen_t length = 0;
    };
    // Turns a host name and port into addresses (empty: the name does not resolve). It runs on a
    // worker thread and may block.
    using Resolver = std::function<std::vector<Endpoint>(const std::string& host, int port)>;

    Socket();
    ~Socket() override;

    // The system's resolver (getaddrinfo).
    static std::vector<Endpoint> systemResolve(const std::string& host, int port);
    // Test-only: replaces the resolver of host names for sockets that connect afterwards (an
    // empty function puts the system's back).
    static void setResolverForTests(Resolver resolver);

    void connect(const std::string& host, int port) override;
    void close() override;
    bool connected() const override { return state_ == State::Connected; }
    void flush() override;

    // One pass of the pump (the IO frame hook calls this; tests may too).
    void pump();

    // Upper bound of bytes taken from the kernel per pass, so one flood cannot stall a frame.
    static constexpr size_t MAX_READ_PER_PASS = 4u * 1024u * 1024u;

private:
    enum class State { Closed, Resolving, Connecting, Connected, Failed };
    struct Lookup;
    void closeFd();
    // Starts a connection to the next address left; false when none could be started.
    bool connectNext();
    void dropLookup();
    void sendPending();
    // The connection broke while open: CLOSE at the next pass.
    void markBroken();

    int fd_ = -1;
    State state_ = State::Closed;
    bool broken_ = false;
    CallbackKey hookKey_;
    std::shared_ptr<Lookup> lookup_;  // shared with the worker thread while it runs
    std::vector<Endpoint> endpoints_;
    size_t nextEndpoint_ = 0;
};

}  // namespace rt::net
