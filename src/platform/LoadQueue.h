#pragma once
// A queue of file loads through one URL loader: one load at a time, in the order first asked for.
// Callers asking for a URL that is waiting or in flight share its load (their data format is
// ignored). When a load ends, the next one starts first; then every waiting callback runs, each in
// its own guard, with the data (a std::shared_ptr<ByteArray>, null after a failure) followed by its
// own arguments. Nothing is cached between loads.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ByteArray.h"
#include "platform/Callback.h"
#include "platform/UrlLoader.h"

namespace rt {

class LoadQueue {
public:
    // `name` labels the queue in the debug log.
    LoadQueue(std::unique_ptr<UrlLoader> loader, std::string name);
    virtual ~LoadQueue();
    LoadQueue(const LoadQueue&) = delete;
    LoadQueue& operator=(const LoadQueue&) = delete;

    void queueLoad(const std::string& url, const std::string& dataFormat, const Callback& callback,
                   std::optional<Args> params = std::nullopt);
    // URLs waiting, not counting the one in flight.
    size_t queueLength() const { return urlQueue_.size(); }
    bool isLoading() const { return queueIsLoading_; }
    // The URL of the load in flight (or of the last one).
    const std::string& currentUrl() const { return queueRequest_; }

    // The data argument a callback receives.
    static std::shared_ptr<ByteArray> dataOf(const Args& args);

protected:
    UrlLoader& queueLoader() { return *queueLoader_; }
    // Called just before the loader starts on `url`.
    virtual void willLoad(const std::string& url) {}

private:
    void loadNext();
    void onComplete(std::shared_ptr<ByteArray> data);

    std::unique_ptr<UrlLoader> queueLoader_;
    std::string name_;
    std::string queueRequest_;
    std::vector<std::string> urlQueue_;
    std::vector<std::string> formatQueue_;
    std::map<std::string, std::vector<Callback>> callbackQueue_;
    std::map<std::string, std::vector<std::optional<Args>>> callbackParamQueue_;
    std::map<std::string, std::string> cache_;  // the in-flight set: "loading" per waiting URL
    bool queueIsLoading_ = false;
};

}  // namespace rt
