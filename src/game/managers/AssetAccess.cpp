#include "managers/AssetAccess.h"

#include "platform/Application.h"
#include "utils/loader/BinaryLoaderManager.h"

namespace managers {

void AssetAccess::loadBinary(const std::string& url, Done done) {
    if (loader_) {
        loader_(url, std::move(done));
        return;
    }
    using utils::loader::BinaryLoaderManager;
    BinaryLoaderManager::getInstance()->queueLoad(
        BinaryLoaderManager::checkUpdataFile(url), BinaryLoaderManager::BINARY,
        rt::Callback::anonymous([done = std::move(done)](const rt::Args& args) {
            done(BinaryLoaderManager::dataOf(args));
        }));
}

void AssetAccess::callNextFrame(std::function<void()> fn) {
    if (scheduler_) {
        scheduler_(std::move(fn));
        return;
    }
    // Posted work runs at the start of the next frame, wherever in this frame it was asked for.
    rt::Application::instance().post(std::move(fn));
}

void AssetAccess::resetForTests() {
    loader_ = nullptr;
    scheduler_ = nullptr;
}

}  // namespace managers
