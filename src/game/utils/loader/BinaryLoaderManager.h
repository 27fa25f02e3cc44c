#pragma once
// Queued loading of packaged files, one at a time in the order first requested. Callers waiting
// for the same URL share one load. `checkUpdataFile` picks the patched copy in private storage.
//
// The callback gets the loaded data first (a std::shared_ptr<rt::ByteArray>, null on failure),
// then the elements of its own argument list.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ByteArray.h"
#include "platform/Callback.h"
#include "utils/Singleton.h"

namespace rt {
class UrlLoader;
}

namespace utils::loader {

class BinaryLoaderManager : public utils::Singleton<BinaryLoaderManager> {
public:
    static constexpr const char* BINARY = "binary";
    static constexpr const char* TEXT = "text";

    BinaryLoaderManager();
    ~BinaryLoaderManager() override;

    void queueLoad(const std::string& url, const std::string& dataFormat, const rt::Callback& callback,
                   std::optional<rt::Args> params = std::nullopt);
    static std::string checkUpdataFile(const std::string& path);
    size_t queueLength() const { return urlQueue_.size(); }
    bool isLoading() const { return queueIsLoading_; }

    // The data argument a callback receives.
    static std::shared_ptr<rt::ByteArray> dataOf(const rt::Args& args);

private:
    void loadNext();
    void onComplete(std::shared_ptr<rt::ByteArray> data);

    std::unique_ptr<rt::UrlLoader> queueLoader_;
    std::string queueRequest_;
    std::vector<std::string> urlQueue_;
    std::vector<std::string> formatQueue_;
    std::map<std::string, std::vector<rt::Callback>> callbackQueue_;
    std::map<std::string, std::vector<std::optional<rt::Args>>> callbackParamQueue_;
    std::map<std::string, std::string> cache_;
    bool queueIsLoading_ = false;
};

}  // namespace utils::loader
