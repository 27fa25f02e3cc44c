#include "utils/loader/BinaryLoaderManager.h"

#include <exception>

#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/UrlLoader.h"

namespace utils::loader {
namespace {
constexpr const char* LOADING = "loading";
}

BinaryLoaderManager::BinaryLoaderManager() : queueLoader_(std::make_unique<rt::UrlLoader>()) {
    queueLoader_->addEventListener(rt::Event::COMPLETE, this, "onComplete",
                                   [this](rt::Event&) { onComplete(queueLoader_->data()); });
    queueLoader_->addEventListener(rt::Event::IO_ERROR, this, "onError", [this](rt::Event&) { onComplete(nullptr); });
}

BinaryLoaderManager::~BinaryLoaderManager() = default;

void BinaryLoaderManager::queueLoad(const std::string& url, const std::string& dataFormat,
                                    const rt::Callback& callback, std::optional<rt::Args> params) {
    if (url.empty()) return;
    if (cache_.count(url)) {
        // Waiting or in flight: share that load; this call's data format is ignored.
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
    queueLoader_->load(queueRequest_);
}

void BinaryLoaderManager::onComplete(std::shared_ptr<rt::ByteArray> data) {
    const std::string url = queueRequest_;
    cache_.erase(url);
    std::vector<rt::Callback> callbacks = std::move(callbackQueue_[url]);
    std::vector<std::optional<rt::Args>> params = std::move(callbackParamQueue_[url]);
    callbackQueue_.erase(url);
    callbackParamQueue_.erase(url);

    // The next load starts before any callback runs, so files a callback asks for queue behind it.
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
            rt::log::debug(std::string("file loader callback threw: ") + e.what());
        } catch (...) {
            rt::log::debug("file loader callback threw");
        }
    }
}

std::string BinaryLoaderManager::checkUpdataFile(const std::string& path) {
    if (model::global::GameConst::loadLocalFiles) return path;
    if (!rt::Storage::isAppUrl(path)) return path;
    const std::string rel = path.substr(rt::Storage::APP_PREFIX.size());
    // The relative path is joined under private storage: it must stay there.
    if (!rt::Storage::isSafeRelativePath(rel)) return path;
    const std::string storageUrl = std::string(rt::Storage::STORAGE_PREFIX) + rel;
    const rt::Storage& storage = rt::Application::instance().storage();
    if (storage.exists(storageUrl) && !storage.isDirectory(storageUrl)) return storageUrl;
    return path;
}

std::shared_ptr<rt::ByteArray> BinaryLoaderManager::dataOf(const rt::Args& args) {
    return rt::arg<std::shared_ptr<rt::ByteArray>>(args, 0);
}

}  // namespace utils::loader
