#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 (ephemeral port) for tests of HTTP clients. It serves one
// connection at a time on its own thread, answers through a handler and records every request.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct HttpTestRequest {
    std::string method;
    std::string target;  // path and query, as sent
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

struct HttpTestResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    // Sends the body in pieces of this size with a pause between them (0: all at once).
    size_t chunkSize = 0;
    int chunkPauseMs = 0;
    // Sends no reply at all for this long before closing (for timeouts).
    int silenceMs = 0;
    // Claims a Content-Length other than the body's (negative: the real length).
    long long contentLength = -1;
};

class HttpTestServer {
public:
    using Handler = std::function<HttpTestResponse(const HttpTestRequest&)>;
    explicit HttpTestServer(Handler handler);
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>" + path
    std::string url(const std::string& path) const;
    std::vector<HttpTestRequest> requests() const;

private:
    void serve();
    void handle(int fd);
    bool pause(int ms) const;

    Handler handler_;
    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<HttpTestRequest> requests_;
    std::thread thread_;
};

}  // namespace testsupport
