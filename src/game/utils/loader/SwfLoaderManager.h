#pragma once
// Loads effect movies one at a time in request order, turns each into a frame table and keeps the
// table under its URL for the whole run. Requests for one URL share one load; the movie comes from
// the bytes given with the first request, else from the URL itself.
//
// Callbacks get the request's own argument list and nothing else, each inside its own guard. A load
// that fails runs no callback but the requests' failure callbacks, if any.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/swf/SwfDataVo.h"
#include "platform/Callback.h"
#include "utils/Singleton.h"
#include "utils/loader/LoaderVo.h"

namespace utils::loader {

class SwfLoaderManager : public utils::Singleton<SwfLoaderManager> {
public:
    SwfLoaderManager();
    ~SwfLoaderManager() override;

    void queueLoad(const std::string& url, const rt::Callback& callback = {}, std::optional<rt::Args> params = std::nullopt,
                   std::shared_ptr<const std::vector<uint8_t>> bytes = nullptr, const rt::Callback& onFailed = {});
    // The table stored for a URL; null while absent or still loading.
    std::shared_ptr<model::swf::SwfDataVo> getSwf(const std::string& url) const;
    const LoaderContext& loaderContext() const { return _loaderContext; }
    size_t queueLength() const { return urlQueue.size(); }
    bool isLoading() const { return queueIsLoading; }
    // Drops every finished table; URLs waiting or loading stay.
    void clearCache();

private:
    void loadNext();
    void onQueueLoaded();
    void onQueueLoadError();
    struct Waiting {
        std::vector<rt::Callback> callbacks;
        std::vector<std::optional<rt::Args>> params;
        std::vector<rt::Callback> failures;
    };
    Waiting takeCallbacks(const std::string& url);
    static void runGuarded(const rt::Callback& cb, const std::optional<rt::Args>& params);

    // A null table marks a URL that waits or loads.
    std::map<std::string, std::shared_ptr<model::swf::SwfDataVo>> cache;
    std::vector<std::string> urlQueue;
    std::vector<std::shared_ptr<const std::vector<uint8_t>>> bytesQueue;
    std::map<std::string, std::vector<rt::Callback>> callbackQueue;
    std::map<std::string, std::vector<std::optional<rt::Args>>> callbackParamQueue;
    std::map<std::string, std::vector<rt::Callback>> failureQueue;
    bool queueIsLoading = false;
    std::unique_ptr<LoaderVo> queueLoader;
    std::string queueRequest;
    LoaderContext _loaderContext;
};

}  // namespace utils::loader
