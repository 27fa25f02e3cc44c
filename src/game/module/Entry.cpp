// Entry points of the game module, looked up by name by the launcher (platform/ModuleEntry.h).
#include <memory>

#include "Main.h"
#include "platform/ModuleEntry.h"
#include "utils/ModuleShutdown.h"

namespace {
// The module's root lives until the launcher releases it (or the module is unloaded).
std::shared_ptr<Main>& root() {
    static std::shared_ptr<Main> main;
    return main;
}
}  // namespace

extern "C" {

__attribute__((visibility("default"))) rt::DisplayObject* createRoot() {
    if (!root()) {
        root() = std::make_shared<Main>();
        root()->start();
    }
    return root().get();
}

__attribute__((visibility("default"))) void setLoadingPage(rt::DisplayObject* page) {
    if (!page || !root()) return;
    root()->setLoadingPage(page->shared_from_this());
}

__attribute__((visibility("default"))) void setLoadType(bool packagedFilesAreNewest) {
    if (root()) root()->setLoadType(packagedFilesAreNewest);
}

__attribute__((visibility("default"))) void releaseRoot() {
    std::shared_ptr<Main> main = std::move(root());
    if (!main) return;
    if (auto* p = main->parent()) p->removeChild(main);
    // The managers first: some of them still point at the root (its frame event, its handlers).
    utils::ModuleShutdown::run();
    main.reset();
}
}

// The launcher resolves the entry points by these names; keep the types in step.
static_assert(std::is_same_v<decltype(&createRoot), VelmarchCreateRootFn>);
static_assert(std::is_same_v<decltype(&setLoadingPage), VelmarchSetLoadingPageFn>);
static_assert(std::is_same_v<decltype(&setLoadType), VelmarchSetLoadTypeFn>);
static_assert(std::is_same_v<decltype(&releaseRoot), VelmarchReleaseRootFn>);
