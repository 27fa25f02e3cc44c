#include "BinaryLoaderManager.h"

#include <exception>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/ProgressEvent.h"

namespace launcher {
namespace {
constexpr const char* LOADING = "loading";
BinaryLoaderManager* liveInstance = nullptr;
std::unique_ptr<BinaryLoaderManager>& slot() {
    static std::unique_ptr<BinaryLoaderManager> s;
    return s;
}
}  // namespace

BinaryLoaderManager::BinaryLoaderManager() {
    if (liveInstance) throw std::logic_error("BinaryLoaderManager is a singleton: use getInstance()");
    liveInstance = this;
    queueLoader_ = std::make_unique<URLLoaderVo>();
    queueLoader_->addEventListener(rt::Event::COMPLETE, this, "onComplete",
                                   [this](rt::Event&) { onComplete(queueLoader_->data()); });
    queueLoader_->addEventListener(rt::Event::IO_ERROR, this, "onError", [this](rt::Event& e) {
        rt::log::warn("launcher: loading " + queueRequest_ + " failed: " + queueLoader_->errorText());
        onComplete(nullptr);
    });
    queueLoader_->addEventListener(rt::Event::PROGRESS, this, "onProgress", [this](rt::Event& e) {
        if (!onProgress) return;
        auto hook = onProgress;
        hook(static_cast<double>(queueLoader_->bytesLoaded()), static_cast<double>(queueLoader_->bytesTotal()));
    });
}

BinaryLoaderManager::~BinaryLoaderManager() {
    if (liveInstance == this) liveInstance = nullptr;
}

BinaryLoaderManager& BinaryLoaderManager::getInstance() {
    if (!slot()) slot() = std::make_unique<BinaryLoaderManager>();
    return *slot();
}

void BinaryLoaderManager::resetForTests() { slot().reset(); }

void BinaryLoaderManager::queueLoad(const std::string& url, const std::string& dataFormat,
                                    const rt::Callback& callback, std::optional<rt::Args> params) {
    if (url.empty()) return;
    if (cache_.count(url)) {
        callbackQueue_[url].push_back(callback);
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

void BinaryLoaderManager::loadNext() {
    if (urlQueue_.empty()) {
        queueIsLoading_ = false;
        return;
    }
    queueRequest_ = urlQueue_.front();
    urlQueue_.erase(urlQueue_.begin());
    std::string format = formatQueue_.front();
    formatQueue_.erase(formatQueue_.begin());
    queueLoader_->setDataFormat(format);
    queueLoader_->url = queueRequest_;
    queueLoader_->load(queueRequest_);
}

void BinaryLoaderManager::onComplete(std::shared_ptr<rt::ByteArray> data) {
    const std::string url = queueRequest_;
    cache_.erase(url);
    std::vector<rt::Callback> callbacks = std::move(callbackQueue_[url]);
    std::vector<std::optional<rt::Args>> params = std::move(callbackParamQueue_[url]);
    callbackQueue_.erase(url);
    callbackParamQueue_.erase(url);

    loadNext();

    for (size_t i = 0; i < callbacks.size(); ++i) {
        const rt::Callback& cb = callbacks[i];
        if (!cb) continue;
        rt::Args args;
        args.emplace_back(data);
        if (i < params.size() && params[i]) args.insert(args.end(), params[i]->begin(), params[i]->end());
        try {
            cb(args);
        } catch (const std::exception& e) {
            rt::log::debug(std::string("launcher loader callback threw: ") + e.what());
        } catch (...) {
            rt::log::debug("launcher loader callback threw");
        }
    }
}

std::shared_ptr<rt::ByteArray> BinaryLoaderManager::dataOf(const rt::Args& args) {
    return rt::arg<std::shared_ptr<rt::ByteArray>>(args, 0);
}

}  // namespace launcher
