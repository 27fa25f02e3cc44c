/*
 * Runs a queue of effect movies through one LoaderVo. queueLoad registers a URL and starts the
 * loader if it is idle; the loader's COMPLETE or IO_ERROR then stores the table or drops the
 * entry, starts the next URL and finally runs the waiting callbacks. The cache entry tells the
 * three states apart: absent, null while waiting or loading, and set when finished. URLs and bytes
 * sit in parallel queues, as do the callbacks and parameters of each URL, so they must be pushed
 * and popped together.
 */
#include "utils/loader/SwfLoaderManager.h"

#include <exception>

#include "platform/Log.h"

namespace utils::loader {

using model::swf::SwfDataVo;

SwfLoaderManager::SwfLoaderManager() : queueLoader(std::make_unique<LoaderVo>()) {
    queueLoader->addEventListener(rt::Event::COMPLETE, this, "onQueueLoaded", [this](rt::Event&) { onQueueLoaded(); });
    queueLoader->addEventListener(rt::Event::IO_ERROR, this, "onQueueLoadError",
                                  [this](rt::Event&) { onQueueLoadError(); });
}

SwfLoaderManager::~SwfLoaderManager() = default;

// An exception stops here, so one failing callback does not keep the others waiting for the same
// URL from running.
void SwfLoaderManager::runGuarded(const rt::Callback& cb, const std::optional<rt::Args>& params) {
    if (!cb) return;
    try {
        cb(params ? *params : rt::Args{});
    } catch (const std::exception& e) {
        rt::log::debug(std::string("effect movie callback failed: ") + e.what());
    } catch (...) {
        rt::log::debug("effect movie callback failed");
    }
}

void SwfLoaderManager::queueLoad(const std::string& url, const rt::Callback& callback, std::optional<rt::Args> params,
                                 std::shared_ptr<const std::vector<uint8_t>> bytes, const rt::Callback& onFailed) {
    if (url.empty()) return;
    auto it = cache.find(url);
    if (it == cache.end()) {
        // The null entry goes in before loading starts, so a second request for this URL joins the
        // waiting lists instead of queueing it again.
        cache.emplace(url, nullptr);
        urlQueue.push_back(url);
        bytesQueue.push_back(std::move(bytes));
        callbackQueue[url] = {callback};
        callbackParamQueue[url] = {std::move(params)};
        if (onFailed) failureQueue[url].push_back(onFailed);
        if (!queueIsLoading) {
            queueIsLoading = true;
            loadNext();
        }
    } else if (!it->second) {
        // An empty callback is pushed too, to keep the indexes in step with the parameters. Bytes
        // given with this later request are not used.
        callbackQueue[url].push_back(callback);
        callbackParamQueue[url].push_back(std::move(params));
        if (onFailed) failureQueue[url].push_back(onFailed);
    } else {
        runGuarded(callback, params);
    }
}

std::shared_ptr<SwfDataVo> SwfLoaderManager::getSwf(const std::string& url) const {
    auto it = cache.find(url);
    return it == cache.end() ? nullptr : it->second;
}

void SwfLoaderManager::clearCache() {
    for (auto it = cache.begin(); it != cache.end();) {
        // A null entry must survive: without it a new request for a URL still under way would load
        // it twice and overwrite its waiting callbacks.
        if (it->second)
            it = cache.erase(it);
        else
            ++it;
    }
}

void SwfLoaderManager::loadNext() {
    if (urlQueue.empty()) {
        queueIsLoading = false;
        return;
    }
    queueRequest = urlQueue.front();
    auto bytes = bytesQueue.front();
    urlQueue.erase(urlQueue.begin());
    bytesQueue.erase(bytesQueue.begin());
    queueLoader->url = queueRequest;
    if (bytes)
        queueLoader->loadBytes(std::move(bytes), _loaderContext);
    else
        queueLoader->load(queueRequest, _loaderContext);
}

SwfLoaderManager::Waiting SwfLoaderManager::takeCallbacks(const std::string& url) {
    Waiting w;
    if (auto c = callbackQueue.find(url); c != callbackQueue.end()) {
        w.callbacks = std::move(c->second);
        callbackQueue.erase(c);
    }
    if (auto p = callbackParamQueue.find(url); p != callbackParamQueue.end()) {
        w.params = std::move(p->second);
        callbackParamQueue.erase(p);
    }
    w.params.resize(w.callbacks.size());
    if (auto f = failureQueue.find(url); f != failureQueue.end()) {
        w.failures = std::move(f->second);
        failureQueue.erase(f);
    }
    return w;
}

void SwfLoaderManager::onQueueLoaded() {
    // Copied because loadNext overwrites queueRequest before the callbacks run.
    const std::string url = queueRequest;
    auto table = std::make_shared<SwfDataVo>(queueLoader->content());
    cache[url] = table;
    Waiting w = takeCallbacks(url);
    // The table is built from content() before this call drops it, and the unload must precede
    // loadNext, since it would cancel the load started there.
    queueLoader->unload();
    loadNext();
    // By now the table is cached and the waiting lists are detached, so a callback may call getSwf
    // or queueLoad, even for the same URL.
    for (size_t i = 0; i < w.callbacks.size(); ++i) runGuarded(w.callbacks[i], w.params[i]);
}

void SwfLoaderManager::onQueueLoadError() {
    const std::string url = queueRequest;
    rt::log::warn("effect movie " + url + " not loaded: " + queueLoader->lastError());
    // Erasing the entry lets the URL be requested again, including from a failure callback; a
    // leftover null would make later requests wait for a load that never comes.
    cache.erase(url);
    Waiting w = takeCallbacks(url);
    loadNext();
    for (const auto& failed : w.failures) runGuarded(failed, std::nullopt);
}

}  // namespace utils::loader
