#pragma once
// The launcher's file loader: one load at a time in the order first requested; callers waiting for
// the same URL share one load; each callback gets the data first (std::shared_ptr<rt::ByteArray>,
// null after a failed load), then its own arguments; a failure goes on with the next URL.
// While `onProgress` is set it hears every progress report of the load in flight.
#include <functional>
#include <string>

#include "URLLoaderVo.h"
#include "platform/LoadQueue.h"

namespace launcher {

class BinaryLoaderManager : public rt::LoadQueue {
public:
    static constexpr const char* BINARY = "binary";
    static constexpr const char* TEXT = "text";

    // A second construction throws std::logic_error.
    BinaryLoaderManager();
    ~BinaryLoaderManager() override;

    static BinaryLoaderManager& getInstance();
    // Test-only: drops the instance (and its load in flight).
    static void resetForTests();

    // The loader every load goes through (tests raise its size cap for large files).
    URLLoaderVo& loader() { return static_cast<URLLoaderVo&>(queueLoader()); }

    std::function<void(double bytesLoaded, double bytesTotal)> onProgress;

protected:
    void willLoad(const std::string& url) override { loader().url = url; }
};

}  // namespace launcher
