#pragma once
// Loads the bytes behind a URL and reports the result as events on this dispatcher:
//   Event::PROGRESS (ProgressEvent), then Event::COMPLETE, or Event::IO_ERROR (IOErrorEvent).
//
// "app:/..." and "app-storage:/..." are read through the application's Storage (so its path
// confinement applies); http:// and https:// go through libcurl, pumped in the IO phase of each
// frame. Results are never delivered inside load() or post(): always in a later frame's IO phase.
// A loader carries one load at a time; a new load() or close() drops the one in flight silently.
//
// Downloads are capped in size (setting "http.maxBytes") and time (settings "http.connectTimeoutMs",
// "http.timeoutMs", and a stall of "http.stallTimeoutMs" without a byte).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ByteArray.h"
#include "platform/Event.h"

namespace rt {

class UrlLoader : public EventDispatcher {
public:
    static constexpr const char* BINARY = "binary";
    static constexpr const char* TEXT = "text";

    static constexpr size_t DEFAULT_MAX_BYTES = size_t{256} << 20;
    static constexpr int DEFAULT_CONNECT_TIMEOUT_MS = 15000;
    static constexpr int DEFAULT_TIMEOUT_MS = 600000;
    static constexpr int DEFAULT_STALL_TIMEOUT_MS = 60000;

    using FormFields = std::vector<std::pair<std::string, std::string>>;

    UrlLoader();
    ~UrlLoader() override;

    // The format a caller asked for ("binary" or "text"); both accessors below work either way.
    const std::string& dataFormat() const { return dataFormat_; }
    void setDataFormat(std::string f) { dataFormat_ = std::move(f); }

    // GET of raw bytes (or a file read for the two storage prefixes).
    void load(const std::string& url);
    // URL-encoded form POST of text fields; http:// and https:// only.
    void post(const std::string& url, const FormFields& fields);
    // Drops the load in flight; no event follows for it.
    void close();

    bool loading() const { return loading_; }
    const std::string& requestUrl() const { return url_; }
    // The loaded bytes (null before a completion and after an error).
    std::shared_ptr<ByteArray> data() const { return data_; }
    // The loaded bytes as UTF-8 text (malformed sequences replaced).
    std::string text() const;
    uint64_t bytesLoaded() const { return bytesLoaded_; }
    uint64_t bytesTotal() const { return bytesTotal_; }
    // HTTP status of the last reply (0 for files and before a reply).
    int status() const { return status_; }
    // Why the last load failed; empty after a success.
    const std::string& errorText() const { return errorText_; }

    // Per-loader overrides of the settings (tests, the launcher's large files).
    void setMaxBytes(size_t n) { maxBytes_ = n; }
    size_t maxBytes() const { return maxBytes_; }
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    void setConnectTimeoutMs(int ms) { connectTimeoutMs_ = ms; }

private:
    struct Http;
    void start(const std::string& url, const FormFields* fields);
    void deliverFile(uint64_t generation);
    void fail(std::string text, int errorID = 0);
    void succeed(std::vector<uint8_t> bytes);
    bool startHttp(const FormFields* fields);
    void pump();
    void finishHttp(int curlResult);
    void stopHttp();

    std::string dataFormat_ = BINARY;
    std::string url_;
    bool loading_ = false;
    std::shared_ptr<ByteArray> data_;
    uint64_t bytesLoaded_ = 0;
    uint64_t bytesTotal_ = 0;
    int status_ = 0;
    std::string errorText_;
    size_t maxBytes_;
    int timeoutMs_;
    int connectTimeoutMs_;
    int stallTimeoutMs_;
    // Identifies the load in flight; a deferred completion of an older one is dropped.
    uint64_t generation_ = 0;
    // Expires with the loader, so deferred work can tell it is gone.
    std::shared_ptr<char> alive_;
    std::unique_ptr<Http> http_;
};

}  // namespace rt
