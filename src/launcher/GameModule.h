#pragma once
// Loading the game module from its bytes and reaching its entry points (platform/ModuleEntry.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ModuleEntry.h"

namespace launcher {

// A loaded game module: its entry points.
class GameModule {
public:
    virtual ~GameModule() = default;
    virtual rt::DisplayObject* createRoot() = 0;
    virtual void setLoadingPage(rt::DisplayObject* page) = 0;
    virtual void setLoadType(bool packagedFilesAreNewest) = 0;
    // The end of the run: the module releases its root and everything it made.
    virtual void releaseRoot() {}
};

class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;
    // Loads the module from exactly these bytes; null with `error` set when it cannot be loaded or
    // lacks an entry point. `origin` names the file in messages.
    virtual std::unique_ptr<GameModule> load(const std::vector<uint8_t>& bytes, const std::string& origin,
                                             std::string& error) = 0;
};

// The real loader: the bytes go into an anonymous in-memory file that is opened with dlopen, so the
// code that runs is the code that was read (and, for a patched module, verified). The module stays
// loaded for the life of the process.
class DlopenModuleLoader : public ModuleLoader {
public:
    std::unique_ptr<GameModule> load(const std::vector<uint8_t>& bytes, const std::string& origin,
                                     std::string& error) override;
};

}  // namespace launcher
