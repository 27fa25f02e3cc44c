#pragma once
// The local update server: HTTP/1.1 on 127.0.0.1, served from a folder, on a thread of its own.
//
//   POST /<channel>/checkVersion.php   form field localVersion
//        -> <versions> with every `version` element of <folder>/<channel>/versions.xml whose `num`
//           is greater than localVersion (as integers), newest first; <versions/> when none is.
//   GET  /<channel>/patches/<path>     -> the bytes of <folder>/<channel>/patches/<path>
//
// versions.xml has the reply's own shape:
//   <versions><version num="20150109"><fileList>config/config.cfg|Velmarch.so</fileList>
//             <log>note</log></version>...</versions>
// Request paths are confined to the folder (no "..", ".", empty segment, backslash or NUL after
// percent-decoding); anything else is 404, other methods 405, oversized requests 413.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace localserver {

class UpdateServer {
public:
    static constexpr size_t MAX_HEAD_BYTES = 16 * 1024;
    static constexpr size_t MAX_BODY_BYTES = 64 * 1024;

    // port 0 picks a free port.
    UpdateServer(std::filesystem::path folder, int port);
    ~UpdateServer();
    UpdateServer(const UpdateServer&) = delete;
    UpdateServer& operator=(const UpdateServer&) = delete;

    // Listens and starts serving; false when the port cannot be opened.
    bool start();
    void stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string baseUrl() const;

    // One line per request served: "check <channel> <localVersion> <count of versions>",
    // "get <channel> <path> <status>"; also passed to `onReport` (from the server's thread).
    std::vector<std::string> reports() const;
    std::function<void(const std::string&)> onReport;

    // The reply to a version check (exposed for tests of the filtering).
    static std::string versionReply(const std::filesystem::path& versionsFile, const std::string& localVersion,
                                    int* count = nullptr);

private:
    struct Response {
        int status = 200;
        std::string contentType = "text/plain";
        std::string body;
    };
    void serve();
    void handle(int fd);
    Response route(const std::string& method, const std::string& target, const std::string& body);
    void report(const std::string& line);

    std::filesystem::path folder_;
    int port_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> reports_;
};

}  // namespace localserver
