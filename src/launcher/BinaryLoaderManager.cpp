/*
 * Gives the launcher one shared load queue and puts two listeners on its loader: one logs failed
 * loads, the other passes progress to the hook. The live-instance pointer refuses a second object
 * even when the first was built directly, and the destructor clears it so that a new one can
 * follow a reset.
 */
#include "BinaryLoaderManager.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/ProgressEvent.h"

namespace launcher {
namespace {
BinaryLoaderManager* liveInstance = nullptr;
std::unique_ptr<BinaryLoaderManager>& slot() {
    static std::unique_ptr<BinaryLoaderManager> s;
    return s;
}
}  // namespace

BinaryLoaderManager::BinaryLoaderManager() : rt::LoadQueue(std::make_unique<URLLoaderVo>(), "launcher loader") {
    if (liveInstance) throw std::logic_error("BinaryLoaderManager is a singleton: use getInstance()");
    liveInstance = this;
    URLLoaderVo& queueLoader = loader();
    // Before the queue's own handler moves on to the next URL.
    queueLoader.addEventListener(
        rt::Event::IO_ERROR, this, "onError",
        [this](rt::Event&) { rt::log::warn("launcher: loading " + currentUrl() + " failed: " + loader().errorText()); },
        false, 1);
    queueLoader.addEventListener(rt::Event::PROGRESS, this, "onProgress", [this](rt::Event& e) {
        if (!onProgress) return;
        // Calls a copy, because the hook may replace or clear onProgress while it runs, which
        // would destroy the function being executed.
        auto hook = onProgress;
        hook(static_cast<double>(loader().bytesLoaded()), static_cast<double>(loader().bytesTotal()));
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

}  // namespace launcher
