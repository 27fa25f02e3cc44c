#pragma once
// How the language pack and the configuration archive reach their bytes and their next frame.
// Both go through this one seam so the parsing can be driven from tests without a loader:
//   loadBinary   the packaged file loader with the patched-file rule (raw bytes, delivered in a
//                later frame; null on failure)
//   callNextFrame  a call at the start of the next frame (one configuration entry per frame)
#include <functional>
#include <memory>
#include <string>

#include "platform/ByteArray.h"

namespace managers {

class AssetAccess {
public:
    using Done = std::function<void(std::shared_ptr<rt::ByteArray>)>;
    using Loader = std::function<void(const std::string& url, Done done)>;
    using Scheduler = std::function<void(std::function<void()>)>;

    static void loadBinary(const std::string& url, Done done);
    static void callNextFrame(std::function<void()> fn);

    // Test seams: replace the loader or the scheduler (an empty function restores the default).
    static void setLoader(Loader loader) { loader_ = std::move(loader); }
    static void setScheduler(Scheduler scheduler) { scheduler_ = std::move(scheduler); }
    static void resetForTests();

private:
    static inline Loader loader_;
    static inline Scheduler scheduler_;
};

}  // namespace managers
