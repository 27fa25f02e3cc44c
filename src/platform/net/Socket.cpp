/*
 * connect() starts either a non-blocking connection or a name lookup on a detached thread, and
 * pump() then carries the attempt from Resolving through Connecting to Connected. Once connected,
 * a pass reads, notifies, sends pending output and finally reports a lost connection. The worker
 * shares nothing with the socket but a Lookup guarded by its mutex. Listeners may close or
 * reconnect while being notified, so the pump compares generations before it goes on.
 */
#include "platform/net/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/Application.h"
#include "platform/Log.h"

namespace rt::net {

// The answer of one lookup, filled by its worker thread. The socket drops its share when it stops
// waiting; the worker's share keeps the object alive until it is done.
struct Socket::Lookup {
    std::mutex mutex;
    bool done = false;
    std::vector<Endpoint> endpoints;
};

namespace {
std::mutex& resolverMutex() {
    static std::mutex m;
    return m;
}
Socket::Resolver& resolverSlot() {
    static Socket::Resolver r;
    return r;
}
// The copy is made under the lock, so a worker keeps the resolver it started with even if another
// is set meanwhile.
Socket::Resolver currentResolver() {
    std::lock_guard<std::mutex> lock(resolverMutex());
    return resolverSlot() ? resolverSlot() : Socket::Resolver(&Socket::systemResolve);
}

std::vector<Socket::Endpoint> endpointsOf(const addrinfo* list) {
    std::vector<Socket::Endpoint> out;
    for (const addrinfo* a = list; a; a = a->ai_next) {
        // Addresses longer than sockaddr_storage are skipped, which keeps the copy below within
        // the endpoint.
        if (a->ai_socktype != SOCK_STREAM || a->ai_addrlen > sizeof(sockaddr_storage)) continue;
        Socket::Endpoint e;
        std::memcpy(&e.address, a->ai_addr, a->ai_addrlen);
        e.length = a->ai_addrlen;
        out.push_back(e);
    }
    return out;
}

// Any failure gives an empty list. With AI_NUMERICHOST a host name fails at once instead of
// starting a lookup that could block the caller.
std::vector<Socket::Endpoint> resolve(const std::string& host, int port, int flags) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* res = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &res) != 0 || !res) return {};
    std::vector<Socket::Endpoint> out = endpointsOf(res);
    ::freeaddrinfo(res);
    return out;
}
}  // namespace

Socket::Socket() : hookKey_{this, "rt::net::Socket.pump"} {}

Socket::~Socket() {
    // The hook's callback captures this object, so it must go before the members do. A worker
    // still running holds only its own share of the Lookup.
    Application::instance().removeFrameHook(FramePhase::IO, hookKey_);
    dropLookup();
    closeFd();
}

std::vector<Socket::Endpoint> Socket::systemResolve(const std::string& host, int port) {
    return resolve(host, port, 0);
}

void Socket::setResolverForTests(Resolver resolver) {
    std::lock_guard<std::mutex> lock(resolverMutex());
    resolverSlot() = std::move(resolver);
}

void Socket::closeFd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void Socket::dropLookup() { lookup_.reset(); }

void Socket::connect(const std::string& host, int port) {
    // (Re)joins the running application's IO phase; adding the same key again replaces it.
    Application::instance().addFrameHook(FramePhase::IO, hookKey_, [this] { pump(); });
    closeFd();
    dropLookup();
    dropBuffers();
    bumpGeneration();
    broken_ = false;
    endpoints_.clear();
    nextEndpoint_ = 0;
    state_ = State::Failed;  // until the attempt is under way; reported as IO_ERROR by the pump

    // Returning here leaves the state at Failed, so bad arguments are reported by the next pass
    // like any other failed attempt.
    if (port <= 0 || port > 65535 || host.empty()) return;
    // An address in numbers needs no lookup.
    endpoints_ = resolve(host, port, AI_NUMERICHOST);
    if (!endpoints_.empty()) {
        if (connectNext()) state_ = State::Connecting;
        return;
    }
    auto lookup = std::make_shared<Lookup>();
    lookup_ = lookup;
    state_ = State::Resolving;
    try {
        // Everything is captured by value and the socket itself is not, because the socket may be
        // destroyed while the resolver still blocks.
        std::thread([lookup, resolver = currentResolver(), host, port] {
            std::vector<Endpoint> found;
            try {
                found = resolver(host, port);
            } catch (...) {
                found.clear();  // no answer: the attempt fails as for an unknown name
            }
            // The lock is taken after the resolver has returned, so the pump never waits for a
            // lookup, just for this short hand-over.
            std::lock_guard<std::mutex> lock(lookup->mutex);
            lookup->endpoints = std::move(found);
            lookup->done = true;
        }).detach();
    } catch (const std::system_error& e) {
        rt::log::warn(std::string("socket: cannot start the name lookup: ") + e.what());
        lookup_.reset();
        state_ = State::Failed;
    }
}

// Expects fd_ to be closed already, since a success overwrites it. Success means the connection is
// under way or done; the pump learns the outcome later. Addresses that fail at once are passed
// over.
bool Socket::connectNext() {
    while (nextEndpoint_ < endpoints_.size()) {
        const Endpoint& e = endpoints_[nextEndpoint_++];
        int fd = ::socket(e.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) continue;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&e.address), e.length);
        if (rc != 0 && errno != EINPROGRESS) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        return true;
    }
    return false;
}

void Socket::close() {
    closeFd();
    dropLookup();
    endpoints_.clear();
    dropBuffers();
    bumpGeneration();
    broken_ = false;
    state_ = State::Closed;
}

void Socket::flush() {
    if (state_ != State::Connected) return;
    sendPending();
}

void Socket::sendPending() {
    ByteArray& out = output();
    while (out.length() > 0 && fd_ >= 0) {
        // MSG_NOSIGNAL makes a send to a closed connection return an error instead of raising
        // SIGPIPE, which would end the process by default.
        ssize_t n = ::send(fd_, out.data(), out.length(), MSG_NOSIGNAL);
        if (n > 0) {
            auto& b = out.bytes();
            b.erase(b.begin(), b.begin() + n);
            // If 4 of 10 bytes were taken, 6 remain, and the position moves to 6 so that the next
            // write appends to them.
            out.setPosition(b.size());
            continue;
        }
        // The kernel's buffer is full. The rest stays in the output and the pump tries again on
        // its next pass.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n < 0 && errno == EINTR) continue;
        markBroken();
        return;
    }
}

// State and descriptor are left alone, so the pump can still read what has arrived before it
// raises CLOSE.
void Socket::markBroken() {
    broken_ = true;
    output().clear();
}

void Socket::pump() {
    const uint64_t gen = generation();
    if (state_ == State::Resolving) {
        {
            // The inner scope releases the mutex before lookup_ is reset, as that may destroy the
            // Lookup and the mutex in it.
            std::lock_guard<std::mutex> lock(lookup_->mutex);
            if (!lookup_->done) return;
            endpoints_ = std::move(lookup_->endpoints);
        }
        lookup_.reset();
        nextEndpoint_ = 0;
        state_ = connectNext() ? State::Connecting : State::Failed;
    }
    if (state_ == State::Failed) {
        // The state is settled before the notification and nothing is touched after it, so a
        // listener may call connect() again right away.
        state_ = State::Closed;
        notify(Event::IO_ERROR);
        return;
    }
    if (state_ == State::Connecting) {
        pollfd p{fd_, POLLOUT, 0};
        // A zero timeout makes this a mere check: while the connection is still pending the frame
        // goes on.
        if (::poll(&p, 1, 0) <= 0) return;
        int err = 0;
        socklen_t len = sizeof err;
        // A socket becomes writable on failure as well as on success; SO_ERROR tells which.
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        if (err != 0) {
            closeFd();
            // The next address of the name, if any; the attempt fails when none is left.
            if (connectNext()) return;
            state_ = State::Closed;
            notify(Event::IO_ERROR);
            return;
        }
        state_ = State::Connected;
        notify(Event::CONNECT);
        if (gen != generation() || state_ != State::Connected) return;
    }
    if (state_ != State::Connected) return;

    // Input first, so that bytes sent just before a close still reach the reader.
    bool peerGone = broken_;
    size_t taken = 0;
    uint8_t buf[65536];
    while (taken < MAX_READ_PER_PASS) {
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n > 0) {
            appendInput(buf, static_cast<size_t>(n));
            taken += static_cast<size_t>(n);
            continue;
        }
        if (n == 0) {
            peerGone = true;
            break;
        }
        if (errno == EINTR) continue;
        // Other errors, such as a reset, count as a close by the peer, but bytes read earlier in
        // this pass are still delivered first.
        if (errno != EAGAIN && errno != EWOULDBLOCK) peerGone = true;
        break;
    }
    if (taken > 0) {
        notify(Event::SOCKET_DATA);
        if (gen != generation()) return;  // the reader closed or reconnected
        compactInput();
    }
    if (!peerGone && output().length() > 0) {
        sendPending();
        peerGone = broken_;
    }
    // The generation is bumped and the state is Closed before CLOSE goes out, so a listener can
    // reconnect from its handler without this pass undoing it.
    if (peerGone) {
        closeFd();
        dropBuffers();
        bumpGeneration();
        broken_ = false;
        state_ = State::Closed;
        notify(Event::CLOSE);
    }
}

}  // namespace rt::net
