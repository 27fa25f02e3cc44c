/*
 * Opens a shared library through its descriptor's path, looks up its entry points by name and
 * wraps them in an object that forwards the calls. Three entry points are required and the release
 * one is optional. The handle is never closed, so the function pointers stay valid after load
 * returns.
 */
#include "GameModule.h"

#include <dlfcn.h>

namespace launcher {
namespace {

class DlopenedModule : public GameModule {
public:
    DlopenedModule(VelmarchCreateRootFn c, VelmarchSetLoadingPageFn p, VelmarchSetLoadTypeFn t, VelmarchReleaseRootFn r)
        : createRoot_(c), setLoadingPage_(p), setLoadType_(t), releaseRoot_(r) {}
    rt::DisplayObject* createRoot() override { return createRoot_(); }
    void setLoadingPage(rt::DisplayObject* page) override { setLoadingPage_(page); }
    void setLoadType(bool newest) override { setLoadType_(newest); }
    // Does nothing for a module without the release entry point.
    void releaseRoot() override {
        if (releaseRoot_) releaseRoot_();
    }

private:
    VelmarchCreateRootFn createRoot_;
    VelmarchSetLoadingPageFn setLoadingPage_;
    VelmarchSetLoadTypeFn setLoadType_;
    VelmarchReleaseRootFn releaseRoot_;  // optional
};

}  // namespace

std::unique_ptr<GameModule> DlopenModuleLoader::load(const ModuleFile& file, const std::string& origin,
                                                     std::string& error) {
    const std::string path = file.procPath();
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
    // with a message instead of stopping the game at its first call. RTLD_LOCAL keeps its symbols
    // out of the lookups of libraries loaded later.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Read once and kept: dlerror clears its message when called, so a second call would
        // return null.
        const char* why = ::dlerror();
        error = origin + " cannot be loaded: " + (why ? why : "unknown error");
        return nullptr;
    }
    auto createRoot = reinterpret_cast<VelmarchCreateRootFn>(::dlsym(handle, rt::module_entry::CREATE_ROOT));
    auto setPage = reinterpret_cast<VelmarchSetLoadingPageFn>(::dlsym(handle, rt::module_entry::SET_LOADING_PAGE));
    auto setType = reinterpret_cast<VelmarchSetLoadTypeFn>(::dlsym(handle, rt::module_entry::SET_LOAD_TYPE));
    if (!createRoot || !setPage || !setType) {
        error = origin + " lacks an entry point (" + rt::module_entry::CREATE_ROOT + ", " +
                rt::module_entry::SET_LOADING_PAGE + ", " + rt::module_entry::SET_LOAD_TYPE + ")";
        // Its static constructors have run; it stays loaded, unused.
        return nullptr;
    }
    auto release = reinterpret_cast<VelmarchReleaseRootFn>(::dlsym(handle, rt::module_entry::RELEASE_ROOT));
    return std::make_unique<DlopenedModule>(createRoot, setPage, setType, release);
}

}  // namespace launcher
