#include "GameModule.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace launcher {
namespace {

class DlopenedModule : public GameModule {
public:
    DlopenedModule(VelmarchCreateRootFn c, VelmarchSetLoadingPageFn p, VelmarchSetLoadTypeFn t, VelmarchReleaseRootFn r)
        : createRoot_(c), setLoadingPage_(p), setLoadType_(t), releaseRoot_(r) {}
    rt::DisplayObject* createRoot() override { return createRoot_(); }
    void setLoadingPage(rt::DisplayObject* page) override { setLoadingPage_(page); }
    void setLoadType(bool newest) override { setLoadType_(newest); }
    void releaseRoot() override {
        if (releaseRoot_) releaseRoot_();
    }

private:
    VelmarchCreateRootFn createRoot_;
    VelmarchSetLoadingPageFn setLoadingPage_;
    VelmarchSetLoadTypeFn setLoadType_;
    VelmarchReleaseRootFn releaseRoot_;  // optional
};

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::unique_ptr<GameModule> DlopenModuleLoader::load(const std::vector<uint8_t>& bytes, const std::string& origin,
                                                     std::string& error) {
    if (bytes.empty()) {
        error = origin + " is empty";
        return nullptr;
    }
    int fd = ::memfd_create("Velmarch.so", MFD_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot hold the game module in memory: ") + std::strerror(errno);
        return nullptr;
    }
    if (!writeAll(fd, bytes)) {
        error = std::string("cannot hold the game module in memory: ") + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ::close(fd);
    if (!handle) {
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
