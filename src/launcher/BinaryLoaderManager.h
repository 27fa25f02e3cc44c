#pragma once
// The launcher's file loader: one load at a time in the order first requested; callers waiting for
// the same URL share one load; each callback gets the data first (std::shared_ptr<rt::ByteArray>,
// null after a failed load), then its own arguments; a failure goes on with the next URL.
// While `onProgress` is set it hears every progress report of the load in flight.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ByteArray.h"
#include "platform/Callback.h"
#include "URLLoaderVo.h"

namespace launcher {

class BinaryLoaderManager {
public:
    static constexpr const char* BINARY = "binary";
    static constexpr const char* TEXT = "text";

    // A second construction throws std::logic_error.
    BinaryLoaderManager();
    ~BinaryLoaderManager();
    BinaryLoaderManager(const BinaryLoaderManager&) = delete;
    BinaryLoaderManager& operator=(const BinaryLoaderManager&) = delete;

    static BinaryLoaderManager& getInstance();
    // Test-only: drops the instance (and its load in flight).
    static void resetForTests();

    void queueLoad(const std::string& url, const std::string& dataFormat, const rt::Callback& callback,
                   std::optional<rt::Args> params = std::nullopt);
    size_t queueLength() const { return urlQueue_.size(); }
    bool isLoading() const { return queueIsLoading_; }
    // The loader every load goes through (tests raise its size cap for large files).
    URLLoaderVo& loader() { return *queueLoader_; }

    std::function<void(double bytesLoaded, double bytesTotal)> onProgress;

    static std::shared_ptr<rt::ByteArray> dataOf(const rt::Args& args);

private:
    void loadNext();
    void onComplete(std::shared_ptr<rt::ByteArray> data);

    std::unique_ptr<URLLoaderVo> queueLoader_;
    std::string queueRequest_;
    std::vector<std::string> urlQueue_;
    std::vector<std::string> formatQueue_;
    std::map<std::string, std::vector<rt::Callback>> callbackQueue_;
    std::map<std::string, std::vector<std::optional<rt::Args>>> callbackParamQueue_;
    std::map<std::string, std::string> cache_;
    bool queueIsLoading_ = false;
};

}  // namespace launcher
