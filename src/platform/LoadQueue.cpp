/*
 * Runs file loads one after another through a single loader and hands each result to everyone who
 * asked for that URL. queueLoad() either joins a pending load or appends a new one, and starts the
 * chain when it is idle. From then on the loader's events drive it: each end of a load calls
 * onComplete(), which calls loadNext() until the queue is empty.
 */
#include "platform/LoadQueue.h"

#include <exception>

#include "platform/Log.h"

namespace rt {
namespace {
constexpr const char* LOADING = "loading";
}

LoadQueue::LoadQueue(std::unique_ptr<UrlLoader> loader, std::string name)
    : queueLoader_(std::move(loader)), name_(std::move(name)) {
    // Success and failure share one path, so an error also releases its callbacks and moves the
    // queue on.
    queueLoader_->addEventListener(Event::COMPLETE, this, "LoadQueue.onComplete",
                                   [this](Event&) { onComplete(queueLoader_->data()); });
    queueLoader_->addEventListener(Event::IO_ERROR, this, "LoadQueue.onError", [this](Event&) { onComplete(nullptr); });
}

LoadQueue::~LoadQueue() = default;

void LoadQueue::queueLoad(const std::string& url, const std::string& dataFormat, const Callback& callback,
                          std::optional<Args> params) {
    if (url.empty()) return;
    if (cache_.count(url)) {
        // Waiting or in flight: share that load; this call's data format is ignored.
        callbackQueue_[url].push_back(callback);
        // Pushed even when nullopt, so that both lists keep the same index for the same caller.
        callbackParamQueue_[url].push_back(std::move(params));
        return;
    }
    cache_[url] = LOADING;
    urlQueue_.push_back(url);
    formatQueue_.push_back(dataFormat);
    callbackQueue_[url] = {callback};
    callbackParamQueue_[url] = {std::move(params)};
    if (!queueIsLoading_) {
        queueIsLoading_ = true;
        loadNext();
    }
}

void LoadQueue::loadNext() {
    if (urlQueue_.empty()) {
        queueIsLoading_ = false;
        return;
    }
    // Set before the load starts, because onComplete() reads it to learn which URL has ended.
    queueRequest_ = urlQueue_.front();
    urlQueue_.erase(urlQueue_.begin());
    std::string format = formatQueue_.front();
    formatQueue_.erase(formatQueue_.begin());
    queueLoader_->setDataFormat(format);
    willLoad(queueRequest_);
    queueLoader_->load(queueRequest_);
}

void LoadQueue::onComplete(std::shared_ptr<ByteArray> data) {
    // A copy, since loadNext() below overwrites queueRequest_ with the next URL.
    const std::string url = queueRequest_;
    // Forgotten before the callbacks run, so a callback that asks for the same URL again gets a
    // new load.
    cache_.erase(url);
    std::vector<Callback> callbacks = std::move(callbackQueue_[url]);
    std::vector<std::optional<Args>> params = std::move(callbackParamQueue_[url]);
    callbackQueue_.erase(url);
    callbackParamQueue_.erase(url);

    // The next load starts before any callback runs, so files a callback asks for queue behind it.
    loadNext();

    for (size_t i = 0; i < callbacks.size(); ++i) {
        const Callback& cb = callbacks[i];
        if (!cb) continue;
        Args args;
        args.emplace_back(data);
        // Caller arguments follow the data: params (7, 8) arrive as (data, 7, 8), and nullopt as
        // (data).
        if (i < params.size() && params[i]) args.insert(args.end(), params[i]->begin(), params[i]->end());
        try {
            cb(args);
        } catch (const std::exception& e) {
            log::debug(name_ + " callback threw: " + e.what());
        } catch (...) {
            log::debug(name_ + " callback threw");
        }
    }
}

std::shared_ptr<ByteArray> LoadQueue::dataOf(const Args& args) {
    return arg<std::shared_ptr<ByteArray>>(args, 0);
}

}  // namespace rt
