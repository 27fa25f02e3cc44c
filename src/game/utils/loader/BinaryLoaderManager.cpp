/*
 * Supplies the queue base with its UrlLoader and maps a packaged URL to its counterpart in private
 * storage. Each check that fails hands the path back unchanged, so the result can be used without
 * testing it.
 */
#include "utils/loader/BinaryLoaderManager.h"

#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/Storage.h"
#include "platform/UrlLoader.h"

namespace utils::loader {

BinaryLoaderManager::BinaryLoaderManager() : rt::LoadQueue(std::make_unique<rt::UrlLoader>(), "file loader") {}

BinaryLoaderManager::~BinaryLoaderManager() = default;

std::string BinaryLoaderManager::checkUpdataFile(const std::string& path) {
    if (model::global::GameConst::loadLocalFiles) return path;
    if (!rt::Storage::isAppUrl(path)) return path;
    const std::string rel = path.substr(rt::Storage::APP_PREFIX.size());
    // The relative path is joined under private storage: it must stay there.
    if (!rt::Storage::isSafeRelativePath(rel)) return path;
    const std::string storageUrl = std::string(rt::Storage::STORAGE_PREFIX) + rel;
    const rt::Storage& storage = rt::Application::instance().storage();
    // A directory of that name would also pass exists(), so it is ruled out before the storage URL
    // replaces the packaged one.
    if (storage.exists(storageUrl) && !storage.isDirectory(storageUrl)) return storageUrl;
    return path;
}

}  // namespace utils::loader
