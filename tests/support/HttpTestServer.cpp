/*
 * Answers HTTP requests from a loopback listener on one background thread, which runs serve() from
 * the constructor until the destructor joins it. Each accepted connection goes to handle(), which
 * reads one request, records it, asks the handler for a response and writes that out whole or in
 * paced pieces; the connection is closed before the next is accepted. The accept loop, the reads
 * and the pauses all poll stop_, so these waits end soon after the destructor sets it. The handler
 * runs on the server's thread, so state it shares with the test needs its own locking.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace testsupport {
namespace {

// send() may take only part of the buffer, so the loop goes on from where it stopped. MSG_NOSIGNAL
// makes a write to a connection the client has closed return an error instead of raising SIGPIPE,
// which would end the test program.
bool sendAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

HttpTestServer::HttpTestServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket failed");
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname() below reads back which one it was.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("bind/listen on 127.0.0.1 failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, when the socket listens and port_ is set, so a throw above leaves no thread to
    // join.
    thread_ = std::thread([this] { serve(); });
}

HttpTestServer::~HttpTestServer() {
    // The listener is closed only after the join, since serve() may still be polling it until
    // then.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(listenFd_);
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<HttpTestRequest> HttpTestServer::requests() const {
    // The copy is made under the lock because the server's thread may be appending at the same
    // moment.
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool HttpTestServer::pause(int ms) const {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        if (stop_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !stop_;
}

void HttpTestServer::serve() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms timeout bounds how long a set stop_ goes unnoticed while no client connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        handle(fd);
        ::close(fd);
    }
}

void HttpTestServer::handle(int fd) {
    std::string in;
    char buf[4096];
    size_t headerEnd = std::string::npos;
    // Waits up to 5000 ms, counted in 20 ms polls, for one recv() and appends what came. False on
    // a closed connection, an error, a timeout or a stop; handle() then gives the request up
    // without recording it.
    auto readMore = [&]() {
        pollfd p{fd, POLLIN, 0};
        for (int waited = 0; !stop_ && waited < 5000; waited += 20) {
            if (::poll(&p, 1, 20) > 0) {
                ssize_t r = ::recv(fd, buf, sizeof buf, 0);
                if (r <= 0) return false;
                in.append(buf, static_cast<size_t>(r));
                return true;
            }
        }
        return false;
    };
    while ((headerEnd = in.find("\r\n\r\n")) == std::string::npos)
        if (!readMore()) return;

    HttpTestRequest req;
    std::string head = in.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the method is the first 3
    // characters and the target the 6 from position 4.
    size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
    req.method = requestLine.substr(0, sp1);
    req.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
    // The head was cut before the blank line, so a request without headers has no line end in it;
    // pos then starts at the end and the loop is skipped.
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t e = head.find("\r\n", pos);
        if (e == std::string::npos) e = head.size();
        std::string line = head.substr(pos, e - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string name = line.substr(0, colon);
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            size_t v = line.find_first_not_of(' ', colon + 1);
            req.headers[name] = v == std::string::npos ? "" : line.substr(v);
        }
        pos = e + 2;
    }
    size_t contentLength = 0;
    if (auto it = req.headers.find("content-length"); it != req.headers.end())
        contentLength = static_cast<size_t>(std::stoull(it->second));
    // Part of the body may have arrived together with the head, so only the rest is waited for:
    // with 10 of 16 bytes already in the buffer, reading goes on until 6 more are there.
    while (in.size() - (headerEnd + 4) < contentLength)
        if (!readMore()) return;
    req.body = in.substr(headerEnd + 4, contentLength);
    {
        // Recorded before the handler runs, so a request shows in requests() even when its reply
        // is withheld. The lock is released first, so a handler may call requests() itself.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(req);
    }

    HttpTestResponse res = handler_(req);
    if (res.silenceMs > 0) {
        pause(res.silenceMs);
        return;
    }
    long long length = res.contentLength >= 0 ? res.contentLength : static_cast<long long>(res.body.size());
    std::string header = "HTTP/1.1 " + std::to_string(res.status) + " " + reason(res.status) +
                         "\r\nContent-Type: " + res.contentType + "\r\nContent-Length: " + std::to_string(length) +
                         "\r\nConnection: close\r\n\r\n";
    if (!sendAll(fd, header.data(), header.size())) return;
    // A 10-byte body with chunkSize 4 goes out as 4, 4 and 2 bytes, with a pause after the first
    // two pieces only. For an empty body the step may be 0, but then the loop does not run at all.
    size_t chunk = res.chunkSize ? res.chunkSize : res.body.size();
    for (size_t off = 0; off < res.body.size(); off += chunk) {
        size_t n = std::min(chunk, res.body.size() - off);
        if (!sendAll(fd, res.body.data() + off, n)) return;
        if (res.chunkPauseMs > 0 && off + n < res.body.size() && !pause(res.chunkPauseMs)) return;
    }
    ::shutdown(fd, SHUT_WR);
}

}  // namespace testsupport
