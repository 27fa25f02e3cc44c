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

#include "platform/Application.h"
#include "platform/Log.h"

namespace rt::net {

Socket::Socket() : hookKey_{this, "rt::net::Socket.pump"} {}

Socket::~Socket() {
    Application::instance().removeFrameHook(FramePhase::IO, hookKey_);
    closeFd();
}

void Socket::closeFd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void Socket::connect(const std::string& host, int port) {
    // (Re)joins the running application's IO phase; adding the same key again replaces it.
    Application::instance().addFrameHook(FramePhase::IO, hookKey_, [this] { pump(); });
    closeFd();
    dropBuffers();
    bumpGeneration();
    broken_ = false;
    state_ = State::Failed;  // until the attempt is under way; reported as IO_ERROR by the pump

    if (port <= 0 || port > 65535) return;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &res) != 0 || !res) return;

    int fd = ::socket(res->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        ::freeaddrinfo(res);
        return;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    int rc = ::connect(fd, res->ai_addr, res->ai_addrlen);
    ::freeaddrinfo(res);
    if (rc != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    state_ = State::Connecting;
}

void Socket::close() {
    closeFd();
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
        ssize_t n = ::send(fd_, out.data(), out.length(), MSG_NOSIGNAL);
        if (n > 0) {
            auto& b = out.bytes();
            b.erase(b.begin(), b.begin() + n);
            out.setPosition(b.size());
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n < 0 && errno == EINTR) continue;
        markBroken();
        return;
    }
}

void Socket::markBroken() {
    broken_ = true;
    output().clear();
}

void Socket::pump() {
    const uint64_t gen = generation();
    if (state_ == State::Failed) {
        state_ = State::Closed;
        notify(Event::IO_ERROR);
        return;
    }
    if (state_ == State::Connecting) {
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, 0) <= 0) return;
        int err = 0;
        socklen_t len = sizeof err;
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        if (err != 0) {
            closeFd();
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
