#pragma once
// Queued loading of packaged files, one at a time in the order first requested. Callers waiting
// for the same URL share one load. `checkUpdataFile` picks the patched copy in private storage.
//
// The callback gets the loaded data first (a std::shared_ptr<rt::ByteArray>, null on failure),
// then the elements of its own argument list.
#include <string>

#include "platform/LoadQueue.h"
#include "utils/Singleton.h"

namespace utils::loader {

class BinaryLoaderManager : public utils::Singleton<BinaryLoaderManager>, public rt::LoadQueue {
public:
    static constexpr const char* BINARY = "binary";
    static constexpr const char* TEXT = "text";

    BinaryLoaderManager();
    ~BinaryLoaderManager() override;

    static std::string checkUpdataFile(const std::string& path);
};

}  // namespace utils::loader
