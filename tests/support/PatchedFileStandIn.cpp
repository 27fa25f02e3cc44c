// A weak stand-in for the packaged file loader's patch rule, used only while the loader's own
// definition is not linked into a test program (the real definition, when linked, takes its place).
#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/Storage.h"
#include "utils/loader/BinaryLoaderManager.h"

__attribute__((weak)) std::string utils::loader::BinaryLoaderManager::checkUpdataFile(const std::string& path) {
    if (model::global::GameConst::loadLocalFiles) return path;
    if (!rt::Storage::isAppUrl(path)) return path;
    std::string storageUrl = std::string(rt::Storage::STORAGE_PREFIX) + path.substr(rt::Storage::APP_PREFIX.size());
    if (rt::Application::instance().storage().exists(storageUrl)) return storageUrl;
    return path;
}
