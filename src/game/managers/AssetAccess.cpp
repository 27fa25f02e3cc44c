#include "managers/AssetAccess.h"

#include "platform/Application.h"

namespace managers {

void AssetAccess::loadBinary(const std::string& url, Done done) {
    if (loader_) {
        loader_(url, std::move(done));
        return;
    }
    rt::Application& app = rt::Application::instance();
    std::shared_ptr<rt::ByteArray> data;
    if (auto bytes = app.storage().read(url)) data = std::make_shared<rt::ByteArray>(std::move(*bytes));
    app.post([done = std::move(done), data] { done(data); });
}

void AssetAccess::callNextFrame(std::function<void()> fn) {
    if (scheduler_) {
        scheduler_(std::move(fn));
        return;
    }
    rt::Application::instance().post(std::move(fn));
}

void AssetAccess::resetForTests() {
    loader_ = nullptr;
    scheduler_ = nullptr;
}

}  // namespace managers
